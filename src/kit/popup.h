// The popup frame: the game dimmed behind it, a violet frame, a cream sheet that holds the content in a column,
// a gold title plate on the frame's top edge and a red close button at its corner. It springs in with the
// toolkit's Show and a whoosh, and its frame grows to fit what the sheet holds.
//
//   auto popup = Kit::Popup(layer, "Out of Moves");
//   Kit::Text(popup.body, "Keep going with 5 more moves!", Kit::Body());
//   Kit::Button(popup.body, Kit::Green, "Continue", Kit::Price(100));
//   popup.close->onClick.Add(this, [popup] { Kit::ClosePopup(popup); });
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_driver.h"
#include "engine/ui/layout_group.h"

namespace popcomb::Kit {

inline constexpr float kPopupWidth = 900;

struct PopupParts {
  // Covers the layer: the dimmed backdrop, which also keeps touches from the game below. Named "Popup" and
  // marked as a screen for the playtest driver; rename it after the feature ("More Moves").
  Ref<Node> node;
  // The frame, which springs in.
  Ref<Node> window;
  // The sheet's column: its children stretch across it, one under another.
  Ref<Node> body;
  Ref<Label> title;
  // Named "Close".
  Ref<popcomb::Button> close;
};

// Over the whole of `layer` (a canvas or a panel that covers the screen).
PopupParts Popup(Ref<Node> layer, std::string title, float width = kPopupWidth);
// Springs it out, then destroys it and runs `done`.
void ClosePopup(const PopupParts& popup, Action done = {});

// Sizes a frame to the one child it holds, plus its padding, and leaves its other children where their anchors
// put them: so the title plate and the close button stay on the frame's edge however tall the content grows.
class FrameLayout final : public Component, public LayoutDriver {
 public:
  Ref<Node> content;
  Padding padding;

  bool FitsContent() const override { return true; }
  void Fit(RectTransform& own) override;
  void Arrange(const Rect& ownRect) override;
};

}  // namespace popcomb::Kit
