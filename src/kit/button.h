// The game's buttons: a glossy body in a tone, a white label that shrinks to fit, and what may go beside it (an
// icon before it, a price with a coin after it, the play mark of a video). A click plays the button sound. The
// toolkit's Button underneath gives the dip while held, the grey when it cannot be used and a touch target of
// at least kMinTouchSize even where the picture is smaller.
//
//   Kit::Button(popup.body, Kit::Green, "Continue", Kit::Price(100))->onClick.Add(this, [this] { Buy(); });
//   Kit::Button(popup.body, Kit::Blue, "Free", Kit::Video());
//   Kit::IconButton(bar, Kit::Violet, Sprite("icons/gear"));
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_driver.h"
#include "kit/palette.h"

namespace popcomb::Kit {

inline constexpr Vec2 kButtonSize{660, 140};
inline constexpr Vec2 kIconButtonSize{124, 112};

// What a button shows besides its label.
struct Extras {
  // Before the label.
  Sprite icon;
  // After the label, with its own icon before it: a price.
  std::string value;
  Sprite valueIcon;
};
Extras Price(int coins);
// The play mark of a video before the label; the button should be Blue.
Extras Video();
Extras WithIcon(Sprite icon);

// The parts of a kit button. `->` reaches the toolkit's Button: `continueButton->onClick.Add(...)`.
struct ButtonParts {
  Ref<popcomb::Button> button;
  Ref<Node> node;
  Ref<Image> body;
  Ref<Label> label;
  // Empty unless the extras hold a value.
  Ref<Label> value;

  popcomb::Button* operator->() const { return button.operator->(); }
};

// The node is named after the label, so the playtest driver finds the button by what it says. `size` is the
// body's; the lip and the shadow hang below it.
ButtonParts Button(Ref<Node> parent, Tone tone, std::string label, const Extras& extras = {}, Vec2 size = kButtonSize);
// A body in a tone that shows only an icon, such as the settings gear. Its node is named `name`.
ButtonParts IconButton(Ref<Node> parent, Tone tone, Sprite icon, std::string name = "Settings",
                       Vec2 size = kIconButtonSize);
// Changes the label or the value and fits the line again.
void SetLabel(const ButtonParts& button, std::string text);
void SetValue(const ButtonParts& button, std::string text);
// The same for a behaviour that keeps only the button's label or value.
void SetButtonText(Ref<Label> labelOrValue, std::string text);

// Lays out a button's line (icon, label, value icon, value) centred on its body. The label gets what room the
// others leave, and shrinks into it.
class ButtonFace final : public Component, public LayoutDriver {
 public:
  Ref<Image> icon;
  Ref<Label> label;
  Ref<Image> valueIcon;
  Ref<Label> value;

  void Arrange(const Rect& ownRect) override;
};

}  // namespace popcomb::Kit
