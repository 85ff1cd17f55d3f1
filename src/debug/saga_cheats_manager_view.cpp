/*
 * Builds the cheat canvas in code and returns the component that carries out its buttons. The
 * manager sits on the canvas node, and the strip built on that node holds a column of captions,
 * buttons and two text inputs. A click runs a small lambda that calls one method of the manager,
 * with a fixed amount where the method takes one. Building changes no game progress; it only fills
 * the manager's view fields, and the cheats wait for clicks. Captions and buttons are added in
 * call order, so a button belongs to the caption added last before it.
 */
#include "debug/saga_cheats_manager_view.h"

#include <functional>
#include <string>

#include "debug/cheat_canvas_view.h"
#include "debug/saga_cheats_manager.h"
#include "engine/ui/build.h"
#include "framework/injection/installer.h"
#include "rewards/quests_utils.h"

namespace popcomb {
namespace {

// Clear of the top bar and of the nav bar; the folded handle stands above the play button.
constexpr float kTopInset = 300;
constexpr float kBottomInset = 300;
constexpr float kHandleLift = 230;
// Over the tab pages, under the bars' popups.
constexpr int kCanvasOrder = 9000;

// The values the time and amount buttons pass.
constexpr int kHourSeconds = 3600;
constexpr int kFiveMinutes = 300;
// Passed by "Next Life in 5s" and "Infinite Ends in 5s" where their methods otherwise take a
// number of seconds to skip, such as 300 or 3600. It is a marker, not a duration, so it must stay
// outside the range of real amounts.
constexpr int kSoon = -1;
// The button labels spell out this amount and the next one as plain text ("Spend 10 Energy",
// "Diorama +100"), so a changed constant needs its labels changed with it.
constexpr int kEnergyAmount = 10;
constexpr int kDioramaStars = 100;

}  // namespace

// The caller receives a manager whose view fields are already filled, so nothing has to be wired
// afterwards.
Ref<SagaCheatsManager> BuildSagaCheatsManager() {
  const Ref<Canvas> canvas = NewCanvas("SagaCheatsManager", kCanvasOrder);
  canvas->node->Add<Ombrelix::AutoInjector>();
  const Ref<SagaCheatsManager> manager = canvas->node->Add<SagaCheatsManager>();
  // The strip gives two nodes: its own node becomes cheatsCanvas, the part that is shown or
  // hidden, while the sheet takes the column with the buttons.
  const CheatView::StripParts strip = CheatView::Strip(canvas->node, "Cheats", kTopInset, kBottomInset, kHandleLift);
  manager->cheatsCanvas = strip.node;
  const QuestLists& quests = ShippedQuestLists();
  // Both lists are copied, so changes to the manager's quests do not reach the shipped lists.
  manager->WeeklyQuests = quests.WeeklyQuests;
  manager->WeeklyQuestsZoning = quests.WeeklyQuestsZoning;

  const Ref<Node> column = CheatView::Column(strip.sheet);
  SagaCheatsManager* cheats = manager.Get();
  // Makes one button and ties its click to the manager. The helper captures column and manager by
  // reference, which holds because it is used only inside this function. The actions outlive the
  // call, so they capture the plain pointer `cheats` by value and are valid only while the manager
  // exists.
  const auto add = [&column, &manager](std::string label, Kit::Tone tone, std::function<void()> action) {
    CheatView::Button(column, std::move(label), tone)->onClick.Add(manager, std::move(action));
  };
  CheatView::Caption(column, "Saga");
  add("Skip Level", Kit::Green, [cheats] { cheats->OnClickSkipLevel(); });
  add("Skip 10 Levels", Kit::Green, [cheats] { cheats->OnClickSkipTenLevels(); });
  add("+3000 Coins", Kit::Gold, [cheats] { cheats->OnClickGet3000Coins(); });
  add("Show/Hide FPS", Kit::Blue, [cheats] { cheats->OnClickShowHideFPS(); });
  add("Piggy Coins", Kit::Gold, [cheats] { cheats->OnClickAddPiggycoins(); });
  add("Paint Gallery", Kit::Violet, [cheats] { cheats->OnClickAddColorBubbles(); });
  add("Diorama +100", Kit::Gold, [cheats] { cheats->OnClickAddDioramaStars(kDioramaStars); });
  add("Finish Building", Kit::Gold, [cheats] { cheats->OnClickSkipDioramaBuilding(); });

  CheatView::Caption(column, "Quests");
  // Unlike the section captions, this one is kept in WeekText so that its text can follow the
  // week. "Week 1" fits the starting WeekIndex of 0, and the node gets a name that does not depend
  // on the text.
  manager->WeekText = CheatView::Caption(column, "Week 1");
  manager->WeekText->node->SetName("Week");
  add("Finish Next Quest", Kit::Green, [cheats] { cheats->FinishNextQuest(); });
  add("Skip Week", Kit::Violet, [cheats] { cheats->SkipWeek(); });

  CheatView::Caption(column, "Events");
  add("+40 XP", Kit::Green, [cheats] { cheats->OnClickAdd40XPPoints(); });
  add("+50 XP", Kit::Green, [cheats] { cheats->OnClickAdd50XPPoints(); });
  add("XP Level Up", Kit::Green, [cheats] { cheats->OnClickXPLevelUP(); });
  add("Skip Episode Race", Kit::Violet, [cheats] { cheats->SkipRace(); });
  add("Win Race", Kit::Green, [cheats] { cheats->OnClickWinBRRace(); });
  add("Lose Race", Kit::Red, [cheats] { cheats->OnClickLoseBRRace(); });
  add("Race Time in 5s", Kit::Violet, [cheats] { cheats->OnClickSkipBRRaceTime(); });
  add("Reset Race", Kit::Violet, [cheats] { cheats->OnClickResetBRRaceEvent(); });
  add("Pool Next Day", Kit::Violet, [cheats] { cheats->OnClickSkipPvPDay(); });
  add("+1000 Tickets", Kit::Gold, [cheats] { cheats->OnClickGetTickets(); });

  CheatView::Caption(column, "Daily");
  add("Finish Challenge", Kit::Green, [cheats] { cheats->OnClickCompleteDailyChallenge(); });
  add("Challenge -1h", Kit::Violet, [cheats] { cheats->OnClickSkipDailyChallengeSeconds(kHourSeconds); });
  add("Finish Gift", Kit::Green, [cheats] { cheats->OnClickCompleteDailyGift(); });
  add("Gift -1h", Kit::Violet, [cheats] { cheats->OnClickSkipDailyGiftSeconds(kHourSeconds); });
  add("Finish Special", Kit::Green, [cheats] { cheats->OnClickCompleteSpecialLevel(); });
  add("Special -1h", Kit::Violet, [cheats] { cheats->OnClickSkipDailySpecialLevelSeconds(kHourSeconds); });
  add("Wheel Next Day", Kit::Violet, [cheats] { cheats->OnClickSkipDayinSpinWheel(); });
  add("Away Bonus Day", Kit::Violet, [cheats] { cheats->OnClickSkipDayRestingBonus(); });

  CheatView::Caption(column, "Lives and Energy");
  add("Empty Lives", Kit::Red, [cheats] { cheats->OnClickEmptyLives(); });
  add("Next Life -5m", Kit::Violet, [cheats] { cheats->OnClickSkipNormalLivesTime(kFiveMinutes); });
  add("Next Life in 5s", Kit::Violet, [cheats] { cheats->OnClickSkipNormalLivesTime(kSoon); });
  add("Infinite -1h", Kit::Violet, [cheats] { cheats->OnClickSkipInfiniteLivesTime(kHourSeconds); });
  add("Infinite Ends in 5s", Kit::Violet, [cheats] { cheats->OnClickSkipInfiniteLivesTime(kSoon); });
  add("Energy Refill -5m", Kit::Violet, [cheats] { cheats->OnClickSkipNormalEnergyTime(kFiveMinutes); });
  // Energy has a method of its own for the five-second case, so kSoon is not passed here as it is
  // for lives.
  add("Energy Refill in 5s", Kit::Violet, [cheats] { cheats->OnClickSkipEnergyTimeTo5Seconds(); });
  add("Spend 10 Energy", Kit::Red, [cheats] { cheats->OnClickSpendEnergy(kEnergyAmount); });
  add("Add 10 Energy", Kit::Green, [cheats] { cheats->OnClickAddEnergy(kEnergyAmount); });
  add("Energy Attempts", Kit::Violet, [cheats] { cheats->OnClickSkipEnergyAttempts(); });

  CheatView::Caption(column, "Notifications");
  // The hints show the values used when a field is left empty or holds no integer. They repeat
  // kTestNotificationSeconds (15) and kTestNotificationBadge (-1) as text and must be kept in step
  // with them.
  manager->notificationTime = CheatView::Field(column, "Notification Seconds", "Seconds (15)");
  manager->notificationBadge = CheatView::Field(column, "Notification Badge", "Badge (-1)");
  add("Test Notification", Kit::Blue, [cheats] { cheats->OnClickCreateTestNotification(); });
  add("Ask Permission", Kit::Blue, [cheats] { cheats->OnClickForceRequestNotificationAuthentication(); });
  // This button relies on the manager's nullObject, which is left unset in this function; giving
  // it a node would take away the error.
  add("Create Error", Kit::Red, [cheats] { cheats->OnClickCreateError(); });
  return manager;
}

}  // namespace popcomb
