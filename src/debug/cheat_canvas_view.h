// The pieces of the debug panels: a scrolling column of compact buttons on a dark strip, with captions, switches
// and typed fields. Plain on purpose, but sized and spaced like the rest of the game.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "kit/kit.h"
#include "services/settings/settings_toggle.h"

namespace popcomb::CheatView {

inline constexpr float kColumnWidth = 430;
inline constexpr Vec2 kButtonSize{390, 84};

// A strip at the left edge of `parent`, between `top` and `bottom` insets. Its sheet of rows starts folded, so that
// the screen below stays in view, and the "Cheats" handle, `handleLift` above its foot, unfolds and folds it again.
struct StripParts {
  Ref<Node> node;
  Ref<Node> sheet;
};
StripParts Strip(Ref<Node> parent, const char* name, float top, float bottom, float handleLift = 0);
// The scrolling column of a strip's sheet, where its rows go.
Ref<Node> Column(Ref<Node> sheet);
Kit::ButtonParts Button(Ref<Node> column, std::string label, Kit::Tone tone = Kit::Violet);
Ref<Label> Caption(Ref<Node> column, std::string text);
// A labelled on-off switch; its button is named after the label.
Ref<SettingsToggle> Toggle(Ref<Node> column, const std::string& label, Vec2 rowSize = {kButtonSize.x, 84});
Ref<TextInput> Field(Ref<Node> column, const char* name, const char* placeholder);

}  // namespace popcomb::CheatView
