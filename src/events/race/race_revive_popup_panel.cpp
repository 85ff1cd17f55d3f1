/*
 * Shows the race's prize, title and levels left. BuildRaceProgressPanel makes the labels and the
 * component that holds them, and Refresh reads a new RaceView whenever the component is enabled or
 * another caller asks. A label that is null is skipped.
 */
#include "events/race/race_revive_popup_panel.h"

#include <string>

#include "engine/ui/build.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

constexpr float kPanelHeight = 250;
constexpr Vec2 kPrizeSize{340, 96};

}  // namespace

void BRRaceReviveManager::OnEnable() { Refresh(); }

void BRRaceReviveManager::Refresh() {
  const RaceView view = RaceView::Now();
  if (grandPriceCurrencyText) grandPriceCurrencyText->text = std::to_string(view.grandPrizeCoins);
  if (eventTitleText) eventTitleText->text = LoseProgressText(view.eventTitle);
  if (!levelsremaining) return;
  const std::string left = LevelsLeftText(view.raceDistance, view.levelInRace);
  // An empty text hides the whole line rather than leaving a blank one.
  levelsremaining->node->SetActive(!left.empty());
  levelsremaining->text = left;
}

Ref<BRRaceReviveManager> BuildRaceProgressPanel(Ref<Node> parent) {
  const Ref<Node> panel = NewPanel(parent, Anchors::Top(), {0, kPanelHeight}, Vec2(0), "RaceProgress");
  panel->Add<Column>()->stretchesChildren = true;
  // The labels are assigned after this, so Refresh has to accept null ones if it runs in between.
  const Ref<BRRaceReviveManager> manager = panel->Add<BRRaceReviveManager>();
  manager->eventTitleText = Kit::Text(panel, "", Kit::Body());
  const Ref<Node> row = NewPanel(panel, Anchors::Top(), {0, kPrizeSize.y + 10}, Vec2(0), "Prize");
  const Kit::PillParts prize = Kit::Pill(row, Sprite("icons/coin"), "0", Kit::WithoutPlus, kPrizeSize, "GrandPrize");
  manager->grandPriceCurrencyText = prize.label;
  manager->levelsremaining = Kit::Text(panel, "", Kit::Body());
  return manager;
}

}  // namespace popcomb
