/*
 * Builds the level's cheat canvas in code and returns its manager. The manager sits on the canvas
 * node, while the buttons and the A/B panel belong to a strip below it, so hiding the strip leaves
 * the manager active. Presses go to the manager's handlers, and the panel receives its widgets
 * through its public fields.
 */
#include "debug/in_game_cheats_manager_view.h"

#include <functional>
#include <string>

#include <fmt/format.h>

#include "debug/cheat_canvas_view.h"
#include "debug/game_attributes_manager.h"
#include "debug/in_game_cheats_manager.h"
#include "engine/ui/build.h"
#include "framework/injection/installer.h"

namespace popcomb {
namespace {

// Below the level's top bar, above the booster bar.
constexpr float kTopInset = 330;
constexpr float kBottomInset = 420;
// Over the level's interface and its banner, under the popups.
constexpr int kCanvasOrder = 8;

// Indexed by the control entry, so the order must match ControlIndex and OnControlChanged, and
// there must be one name for each of kControlEntries.
const char* const kControlNames[] = {"Aim + Hybrid", "Tap", "Placement"};

// A drop-down shown as a button that steps to its next entry on each press.
Ref<CheatDropDown> DropDown(Ref<Node> column, const char* name, int entries, std::function<std::string(int)> caption) {
  // Caption 0 fits the drop-down's initial value of 0.
  const Kit::ButtonParts button = CheatView::Button(column, caption(0), Kit::Blue);
  button.node->SetName(name);
  const Ref<CheatDropDown> dropDown = button.node->Add<CheatDropDown>();
  // Must be above zero, because each press divides by it.
  dropDown->optionCount = entries;
  // A press changes the label by way of Choose, which raises this event.
  dropDown->onValueChanged.Add(dropDown, [button, caption](int index) { Kit::SetLabel(button, caption(index)); });
  CheatDropDown* raw = dropDown.Get();
  // The remainder wraps the step: with three entries the presses give 1, 2, 0 and then 1 again.
  button->onClick.Add(dropDown, [raw] { raw->Choose((raw->value + 1) % raw->optionCount); });
  return dropDown;
}

}  // namespace

Ref<InGameCheatsManager> BuildInGameCheatsManager() {
  const Ref<Canvas> canvas = NewCanvas("InGameCheatsManager", kCanvasOrder);
  canvas->node->Add<Ombrelix::AutoInjector>();
  const Ref<InGameCheatsManager> manager = canvas->node->Add<InGameCheatsManager>();
  const CheatView::StripParts strip = CheatView::Strip(canvas->node, "Cheats", kTopInset, kBottomInset);
  // ShowCanvas switches this node, which takes the buttons and the A/B panel with it.
  manager->cheatsCanvas = strip.node;
  const Ref<Node> column = CheatView::Column(strip.sheet);
  InGameCheatsManager* cheats = manager.Get();
  CheatView::Button(column, "Win Level", Kit::Green)->onClick.Add(manager, [cheats] { cheats->OnClickWinLevel(); });
  CheatView::Button(column, "Lose Level", Kit::Red)->onClick.Add(manager, [cheats] { cheats->OnClickLoseLevel(); });
  CheatView::Button(column, "+3000 Coins", Kit::Gold)->onClick.Add(manager, [cheats] {
    cheats->OnClickGet3000Coins();
  });
  CheatView::Button(column, "Flat / Perspective", Kit::Violet)->onClick.Add(manager, [cheats] {
    cheats->OnClickToggleCameraOrthographic();
  });

  CheatView::Caption(column, "A/B");
  // The panel reads its widgets in OnFirstFrame, so the fields below have to be filled before that
  // runs. A field left empty is skipped there.
  const Ref<GameAttributesManager> panel = strip.node->Add<GameAttributesManager>();
  panel->cameraDropDown = DropDown(column, "Camera", GameAttributesManager::kCameraEntries,
                                   [](int index) { return fmt::format("Camera {}", index); });
  // The caption looks its index up in kControlNames without a check; the count given here keeps it
  // within the array.
  panel->controlDropDown = DropDown(column, "Control", GameAttributesManager::kControlEntries,
                                    [](int index) { return std::string(kControlNames[index]); });
  panel->extarRuleToggle = CheatView::Toggle(column, "Extra Rule");
  panel->miniWallToggle = CheatView::Toggle(column, "Side Walls");
  panel->camerastretchToggle = CheatView::Toggle(column, "Stretch");
  panel->bubbleCollectorToggle = CheatView::Toggle(column, "Collector");
  panel->multiplierToggle = CheatView::Toggle(column, "Multipliers");
  panel->zoningToggle = CheatView::Toggle(column, "Zoning");
  panel->difficultyToggle = CheatView::Toggle(column, "Difficulty");
  panel->difficultySuperHardToggle = CheatView::Toggle(column, "Super Hard");
  return manager;
}

}  // namespace popcomb
