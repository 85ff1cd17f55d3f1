/*
 * Builds the widgets of the debug panels out of the game's own kit. Strip makes the folding sheet
 * and its handle, Column puts a scrolling list on that sheet, and the other functions add one row
 * each to the node that Column returns. A switch comes back with its parts connected but no state
 * chosen, so its user still has to call Init on it.
 */
#include "debug/cheat_canvas_view.h"

#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace popcomb::CheatView {
namespace {

constexpr Color kStripColour{0.07F, 0.04F, 0.16F, 0.78F};
constexpr float kRowSpacing = 12;
constexpr float kPadding = 20;
constexpr Vec2 kSwitchSize{150, 72};
constexpr float kCaptionHeight = 56;
constexpr float kCaptionSize = 34;
constexpr float kFaceTextSize = 34;
constexpr float kSwitchGap = 16;
constexpr Vec2 kHandleSize{190, 84};
constexpr float kHandleInset = 20;

}  // namespace

StripParts Strip(Ref<Node> parent, const char* name, float top, float bottom, float handleLift) {
  const Ref<Node> strip = NewPanel(parent, Anchors::StretchLeft(), {kColumnWidth, 0}, Vec2(0), name);
  // The offsets run from the lower left to the upper right corner with y pointing up, hence the
  // minus. With a top of 100 and a bottom of 50 in a parent 1000 high, the strip spans y 50 to
  // 900.
  RectOf(strip)->SetOffsets({0, bottom}, {kColumnWidth, -top});
  const Ref<Image> back = NewBox(strip, kStripColour, Anchors::Stretch());
  back->node->SetName("Sheet");
  back->node->SetActive(false);
  const Kit::ButtonParts handle = Kit::Button(strip, Kit::Violet, "Cheats", {}, kHandleSize);
  RectOf(handle.node)->SetAnchors(Anchors::BottomLeft());
  // Folded, the handle stands at the screen's edge; unfolded, beside the sheet, so that it covers none of its rows.
  const Vec2 folded{kHandleInset + kHandleSize.x / 2, handleLift + kHandleSize.y / 2};
  // Positions are those of the handle's centre: folded, x is 20 + 95 = 115; unfolded, 430 + 20 +
  // 95 = 545. The height stays the same.
  const Vec2 unfolded{kColumnWidth + kHandleInset + kHandleSize.x / 2, folded.y};
  const Ref<RectTransform> place = RectOf(handle.node);
  place->SetAnchoredPosition(folded);
  const Ref<Node> sheet = back->node;
  // The sheet's active flag is the only record of the fold. The click flips it first and then
  // reads the new value to place the handle.
  handle->onClick.Add(handle.button, [sheet, place, folded, unfolded] {
    sheet->SetActive(!sheet->IsActiveSelf());
    place->SetAnchoredPosition(sheet->IsActiveSelf() ? unfolded : folded);
  });
  return {strip, sheet};
}

Ref<Node> Column(Ref<Node> sheet) {
  const Ref<ScrollView> scroll = NewScrollView(sheet, Anchors::Stretch(), Vec2(0), true);
  scroll->node->SetName("Scroll");
  const Ref<Node> content = scroll->content->node;
  // The namespace has to be spelled out, since plain Column here means this very function.
  const Ref<popcomb::Column> column = content->Add<popcomb::Column>();
  column->spacing = kRowSpacing;
  // Padding of 20 on both sides of the 430 wide column leaves 390, exactly a button's width.
  column->padding = {kPadding, kPadding, kPadding, kPadding};
  column->fitsContent = true;
  return content;
}

Kit::ButtonParts Button(Ref<Node> column, std::string label, Kit::Tone tone) {
  return Kit::Button(column, tone, std::move(label), {}, kButtonSize);
}

Ref<Label> Caption(Ref<Node> column, std::string text) {
  return Kit::Text(column, std::move(text), Kit::OnColour(kCaptionSize, Kit::Palette::kInk),
                   {kButtonSize.x, kCaptionHeight});
}

Ref<SettingsToggle> Toggle(Ref<Node> column, const std::string& label, Vec2 rowSize) {
  const Ref<Node> row = NewPanel(column, Anchors::Top(), rowSize, Vec2(0), label);
  // The caption takes the row's width left of the switch, however wide the column makes the row.
  TextStyle style = Kit::OnColour(kCaptionSize, Kit::Palette::kInk);
  style.align = TextAlign::Left;
  const Ref<Label> caption = Kit::Text(row, label, style, Vec2(0), Anchors::Stretch());
  // The right edge stops 150 + 16 = 166 short of the row's end, so a 390 wide row leaves 224 for
  // the caption.
  RectOf(caption->node)->SetOffsets({0, 0}, {-(kSwitchSize.x + kSwitchGap), 0});
  const Ref<popcomb::Button> button = NewButton(row, label, Anchors::Right(), kSwitchSize, {-kSwitchSize.x / 2, 0});
  const auto face = [&button](const char* name, Kit::Tone tone) {
    const Ref<Image> body = NewImage(button->node, Kit::BodyOf(tone), Anchors::Stretch());
    body->node->SetName(name);
    // Lets a press on the face reach the button beneath it.
    body->raycastTarget = false;
    Kit::Text(body->node, name, Kit::OnColour(kFaceTextSize, Kit::LipOf(tone)), Vec2(0), Anchors::Stretch());
    return body->node;
  };
  const Ref<SettingsToggle> toggle = row->Add<SettingsToggle>();
  toggle->button = button;
  toggle->on = face("On", Kit::Green);
  toggle->off = face("Off", Kit::Violet);
  return toggle;
}

Ref<TextInput> Field(Ref<Node> column, const char* name, const char* placeholder) {
  const Ref<Image> back = NewImage(column, Sprite("kit/list_row"), Anchors::Top(), {kButtonSize.x, 80});
  back->type = ImageType::Sliced;
  back->node->SetName(name);
  const Ref<TextInput> input = back->node->Add<TextInput>();
  TextStyle style = Kit::Body();
  // Typed characters must show as they are, not be read as markup.
  style.isRich = false;
  input->textLabel = Kit::Text(back->node, "", style, Vec2(0), Anchors::Stretch());
  input->placeholder = Kit::Text(back->node, placeholder, Kit::Small(), Vec2(0), Anchors::Stretch());
  input->caret = NewBox(input->textLabel->node, Kit::Palette::kInk, Anchors::Center(), {4, 44})->node;
  input->characterLimit = 6;
  return input;
}

}  // namespace popcomb::CheatView
