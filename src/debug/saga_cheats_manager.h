// The main menu's cheat canvas: a column of buttons, shown only while "DebugMode" is 1, that change the state of
// every meta feature through the operations those features offer for testing. A step whose feature is absent
// (no saga map, no diorama, no gallery, fewer quests) is skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/clock/date_time.h"
#include "engine/motion/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "rewards/quests_utils.h"
#include "services/save/game_data.h"

namespace popcomb {

class InventoryManager;
class LevelManager;
class LivesManager;

// The test notification's inputs: an integer, or the fallback when the text is empty or no integer.
int ParseCheatInteger(const std::string& text, int fallback);
// The quest that the quest cheat completes: the first of the set below its target, else the last; -1 for an empty
// set. `targets` is the list in use, by quest index; `progress` gives a quest's stored progress.
int NextQuestToFinish(const std::vector<int>& set, const std::vector<Quest>& targets,
                      const std::function<int(int)>& progress);

class SagaCheatsManager final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<SagaCheatsManager> Instance;
  static constexpr int kCheatCoins = 3000;
  static constexpr int kTestNotificationSeconds = 15;
  static constexpr int kTestNotificationBadge = -1;

  // Set by the view.
  Ref<Node> cheatsCanvas;
  int piggyCoinsToAddOnCheat = 165;
  DateTime QuestsStartTime;
  std::vector<Quest> WeeklyQuests;
  std::vector<Quest> WeeklyQuestsZoning;
  Ref<Label> WeekText;
  int WeekIndex = 0;
  // The test notification's delay and badge, as typed.
  Ref<TextInput> notificationTime;
  Ref<TextInput> notificationBadge;
  // Left empty: the error button uses it.
  Ref<Node> nullObject;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void ShowCanvas(bool isShown);

  void OnClickSkipLevel();
  void OnClickSkipTenLevels();
  void OnClickGet3000Coins();
  void OnClickShowHideFPS();
  void OnClickAddPiggycoins();
  void FinishNextQuest();
  void SkipWeek();
  void SkipRace();
  void OnClickAddColorBubbles();
  void OnClickCompleteDailyChallenge();
  void OnClickSkipDailyChallengeSeconds(int seconds);
  void OnClickSkipDailySpecialLevelSeconds(int seconds);
  void OnClickSkipDayinSpinWheel();
  void OnClickForceRequestNotificationAuthentication();
  void OnClickCreateTestNotification();
  void OnClickCreateError();
  void OnClickSkipDayRestingBonus();
  void OnClickCompleteDailyGift();
  void OnClickSkipDailyGiftSeconds(int seconds);
  void OnClickCompleteSpecialLevel();
  void OnClickAdd40XPPoints();
  void OnClickAdd50XPPoints();
  void OnClickXPLevelUP();
  void OnClickSkipPvPDay();
  void OnClickGetTickets();
  void OnClickEmptyLives();
  void OnClickSkipInfiniteLivesTime(int seconds);
  void OnClickSkipNormalLivesTime(int seconds);
  void OnClickSkipNormalEnergyTime(int seconds);
  void OnClickSkipEnergyTimeTo5Seconds();
  void OnClickSpendEnergy(int amount);
  void OnClickAddEnergy(int amount);
  void OnClickSkipEnergyAttempts();
  void OnClickWinBRRace();
  void OnClickLoseBRRace();
  void OnClickSkipBRRaceTime();
  void OnClickResetBRRaceEvent();
  void OnClickAddDioramaStars(int value);
  void OnClickSkipDioramaBuilding();

 private:
  // Waits until the home tab exists, then hangs the canvas under it.
  Routine AttachToHomeScreen();
  void UpdateWeekText();
  void SkipSagaLevels(int count, bool isAfterMapSetUp);

  Ref<InventoryManager> _inventoryManager;
  Ref<LevelManager> _levelManager;
  Ref<GameData> _GameData;
  Ref<Ombrelix::UIFrame> _UIFrame;
  Ref<LivesManager> _LivesManager;
  RoutineHandle _attach;
};

}  // namespace popcomb
