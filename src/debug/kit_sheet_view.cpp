/*
 * Lays out samples of the kit's pieces on one screen. BuildKitSheet puts a backdrop on the layer
 * and a column over it, then calls the Add functions in the order in which their pieces should
 * appear. Each of them adds its own rows or area to the column and keeps no state. The samples are
 * fixed texts and numbers, and no press handlers are attached to the buttons.
 */
#include "debug/kit_sheet_view.h"

#include <array>
#include <string>

#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/safe_area.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

constexpr float kSheetSpacing = 22;
// The popup gets an area of fixed height, so it takes its place in the column like any other row.
constexpr float kPopupAreaHeight = 1010;
constexpr Vec2 kSmallButton{196, 120};
constexpr float kBubbleSize = 100;
constexpr float kIconSize = 72;
constexpr Vec2 kListRowSize{960, 140};

// The row sets its own height and leaves its width to the parent, hence the 0. Children are
// centred side by side with `spacing` between them.
Ref<Node> NewRow(Ref<Node> parent, float height, float spacing, std::string name) {
  const Ref<Node> row = NewPanel(parent, Anchors::StretchMiddle(), {0, height}, Vec2(0), std::move(name));
  const Ref<Row> layout = row->Add<Row>();
  layout->spacing = spacing;
  layout->alignment = Align::kCenter;
  return row;
}

void AddCounters(Ref<Node> sheet) {
  const Ref<Node> row = NewRow(sheet, Kit::kPillSize.y, 70, "Counters");
  Kit::Pill(row, Sprite("icons/heart"), "Full", Kit::WithPlus, {250, 80}, "Lives");
  Kit::Pill(row, Sprite("icons/coin"), "1250", Kit::WithPlus, {270, 80}, "Coins");
  Kit::Pill(row, Sprite("icons/star"), "86", Kit::WithoutPlus, {190, 80}, "Stars");
}

// The prize: a big blue bubble that says +5 before two others, in a glow with sunbeams.
void AddPrize(Ref<Node> body) {
  const Ref<Node> prize = NewPanel(body, Anchors::Center(), {0, 240}, Vec2(0), "Prize");
  // The order of creation sets what covers what: rays at the back, then the side bubbles, the blue
  // one and the text in front.
  NewImage(prize, Sprite("kit/rays"), Anchors::Center(), Vec2(340));
  // The side bubbles stand 92 to either side. The right one spans 40 to 144 and the blue one
  // reaches 90, so 50 units of it lie behind the blue bubble.
  NewImage(prize, Sprite("bubbles/red"), Anchors::Center(), Vec2(104), {-92, -22});
  NewImage(prize, Sprite("bubbles/green"), Anchors::Center(), Vec2(104), {92, -22});
  NewImage(prize, Sprite("bubbles/blue"), Anchors::Center(), Vec2(180), {0, 4});
  Kit::Text(prize, "+5", Kit::OnColour(104, Kit::Palette::kInk), {200, 150}, Anchors::Center(), {0, 4});
}

void AddPopup(Ref<Node> sheet) {
  const Ref<Node> area = NewPanel(sheet, Anchors::StretchMiddle(), {0, kPopupAreaHeight}, Vec2(0), "Popup Area");
  const Kit::PopupParts popup = Kit::Popup(area, "Out of Moves");
  RectOf(popup.window)->SetAnchoredPosition({0, -30});
  // Content goes into the popup's body, not into the area, and is added from top to bottom.
  AddPrize(popup.body);
  Kit::Text(popup.body, "Keep going with 5 more moves!", Kit::Body());
  Kit::Button(popup.body, Kit::Green, "Continue", Kit::Price(100));
  Kit::Button(popup.body, Kit::Blue, "Free", Kit::Video(), {660, 130});
}

void AddButtons(Ref<Node> sheet) {
  // Five buttons of 196 with four gaps of 12 take 1028 units of width. A further tone would add
  // 208.
  const Ref<Node> tones = NewRow(sheet, kSmallButton.y, 12, "Tones");
  Kit::Button(tones, Kit::Green, "Play", {}, kSmallButton);
  Kit::Button(tones, Kit::Gold, "Build", {}, kSmallButton);
  Kit::Button(tones, Kit::Blue, "Free", {}, kSmallButton);
  Kit::Button(tones, Kit::Red, "Quit", {}, kSmallButton);
  Kit::Button(tones, Kit::Violet, "More", {}, kSmallButton);

  const Ref<Node> others = NewRow(sheet, Kit::kIconButtonSize.y, 30, "Others");
  // The disabled sample: the same button as the others, but switched off after it is built.
  Kit::Button(others, Kit::Gold, "Buy", Kit::Price(900), {350, 112})->SetInteractable(false);
  Kit::IconButton(others, Kit::Violet, Sprite("icons/gear"));
  Kit::Button(others, Kit::Green, "Boosters", Kit::WithIcon(Sprite("icons/lightning")), {400, 112});
}

void AddBubbles(Ref<Node> sheet) {
  const Ref<Node> row = NewRow(sheet, kBubbleSize, 12, "Bubbles");
  // Each name completes a sprite path, as "red" does to "bubbles/red", so a name added here needs
  // a picture of that name.
  for (const char* name : {"red", "yellow", "green", "cyan", "blue", "black"}) {
    NewImage(row, Sprite(std::string("bubbles/") + name), Anchors::Center(), Vec2(kBubbleSize));
  }
  const Ref<Node> icons = NewRow(sheet, kIconSize, 26, "Icons");
  for (const char* name : {"coin", "star", "heart", "lightning", "bomb", "rocket", "lock", "check", "plus"}) {
    const Ref<Image> icon = NewImage(icons, Sprite(std::string("icons/") + name), Anchors::Center(), Vec2(kIconSize));
    // The icons are given a square box; this keeps one that is not square from being stretched to
    // fill it.
    icon->preserveAspect = true;
  }
}

void AddRow(Ref<Node> sheet) {
  const Ref<Node> holder = NewRow(sheet, kListRowSize.y, 0, "List");
  const Kit::ListRowParts row = Kit::ListRow(holder, Sprite("icons/star"), "Collect 30 stars", kListRowSize);
  // The button belongs to the list row's end slot, not to the holder around the row.
  Kit::Button(row.end, Kit::Gold, "Claim", {}, {240, 100});
}

}  // namespace

void BuildKitSheet(Ref<Node> layer) {
  // The backdrop hangs on the layer and not on the sheet, so the safe area does not shrink it and
  // it still fills the whole layer.
  const Ref<Image> backdrop = NewImage(layer, Sprite("kit/backdrop"), Anchors::Stretch());
  backdrop->node->SetName("Backdrop");
  const Ref<Node> sheet = NewPanel(layer, Anchors::Stretch(), Vec2(0), Vec2(0), "Kit Sheet");
  sheet->Add<SafeArea>();
  const Ref<Column> column = sheet->Add<Column>();
  column->spacing = kSheetSpacing;
  // The rows ask for a width of 0 and rely on the column to stretch them.
  column->stretchesChildren = true;
  column->alignment = Align::kCenter;
  column->padding = {0, 14, 0, 14};

  AddCounters(sheet);
  Kit::ProgressBar(NewRow(sheet, Kit::kProgressBarSize.y, 0, "Progress"))->Set(3, 5);
  AddPopup(sheet);
  AddButtons(sheet);
  AddBubbles(sheet);
  AddRow(sheet);
}

}  // namespace popcomb
