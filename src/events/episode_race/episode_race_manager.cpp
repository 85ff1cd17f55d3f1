/*
 * Runs a level race between the player and simulated bots: it offers the race on arrival, starts
 * it, redraws the standings, settles the player's place and pays the prize. Bots play no levels; a
 * bot is a saved finish time in seconds, and its progress follows from the time elapsed since the
 * saved start. DecideOnArrival is the hub: from the Store keys it picks between offering a race,
 * showing the running one and finishing it. The panels open through the popup queue, and the bars,
 * minimap and avatars are optional parts that are skipped when absent. RaceMinimapController holds
 * the minimap pieces that the manager fills in.
 */
#include "events/episode_race/episode_race_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "economy/effects_panel.h"
#include "engine/clock/clock.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "events/leagues/country_handler.h"
#include "events/leagues/leagues_manager.h"
#include "home/home_nav_bar_screen.h"
#include "home/saga_map.h"
#include "ports/popup_queue.h"
#include "ports/seeded_avatar.h"
#include "ports/top_bar.h"
#include "ports/weekly_quests.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"
#include "services/names/randomize_pseudo.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr const char* kStartPlacement = "StartEpisodeRace";
constexpr int kNameMinLength = 1;
constexpr int kNameMaxLength = 10;
constexpr float kRevealBump = 1.125F;
constexpr float kRevealBumpSeconds = 0.05F;
// A duration despite its name: it is the time the avatar takes to shrink back to 1, while the size
// of the bump is kRevealBump.
constexpr float kRevealAvatarBump = 0.1F;
constexpr int kMapClimbDelay = 3;
constexpr int kMapClimbSeconds = 1;
constexpr int kMapDescendSeconds = 2;

const EpisodeRaceConfig& Config() { return ABManager::EpisodeRaceConfig(); }
bool IsAvatarSystemOn() { return ABManager::_AvatarSystemConfig().avatarSystemEnabled; }

// Tolerates an empty Ref, so callers can pass scene parts that were not assigned.
void Show(Ref<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

// An index outside the list gives an empty Ref instead of reading past the end. Callers rely on
// this for short or unfilled lists and test the result before use.
template <class T>
Ref<T> Entry(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : Ref<T>();
}

// The same bounds rule for plain values: out of range gives the fallback, by default an empty
// sprite or string.
template <class T>
T EntryOr(const std::vector<T>& list, int index, T fallback = {}) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : fallback;
}

void SetText(Ref<Label> label, std::string text) {
  if (label) label->text = std::move(text);
}

std::string WithTarget(const std::string& pattern, int target) {
  return WithValue(Localized(pattern), std::to_string(target));
}

}  // namespace

// Bots count from 1, so the first bot's name is under ContestantName1. A running race is read back
// through these three key formats, so changing one would cut off the data already saved under it.
std::string EpisodeRaceManager::ContestantNameKey(int bot) { return fmt::format("ContestantName{}", bot); }
std::string EpisodeRaceManager::ContestantAvatarKey(int bot) { return fmt::format("ContestantAvatar{}", bot); }
std::string EpisodeRaceManager::ContestantFinishTimeKey(int bot) { return fmt::format("ContestantFinishTime{}", bot); }

void EpisodePanels::OnCreated() { Open({}, {}); }

void RaceMinimapController::InjectFields(Ombrelix::Injector& in) { in(_uiFrame); }

void RaceMinimapController::OnWake() { Instance = Ref<RaceMinimapController>(this); }

// Stops an earlier move before starting another, so that two routines do not reparent the minimap
// at once.
void RaceMinimapController::OnFirstFrame() {
  _move.Stop();
  _move = StartRoutine(MoveToRightColumn());
}

// Clears the shared pointer only while it still points here, so destroying an old controller does
// not drop a newer one that has taken its place.
void RaceMinimapController::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

// Polls once a frame until the UI frame is ready, because the right column may not exist before
// then. If the home screen, its column or the minimap is missing after that, the minimap stays
// where it is.
Routine RaceMinimapController::MoveToRightColumn() {
  while (!_uiFrame || !_uiFrame->IsInitialized()) co_await NextFrame();
  const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance;
  if (!home || !home->RightHUD || !RaceMinimap) co_return;
  RaceMinimap->SetParentKeepingLocal(home->RightHUD);
  // The local placement is carried over to the new parent, but the scale is set back to 1 whatever
  // it was before.
  RaceMinimap->SetLocalScale(1);
}

void EpisodeRaceManager::InjectFields(Ombrelix::Injector& in) {
  in(_GameData);
  in(_inventoryManager);
  in(_uiFrame);
}

// With the race switched off in the config, the manager removes its own node and leaves Instance
// unset, so other code must expect Instance to be empty.
void EpisodeRaceManager::OnWake() {
  if (!Config().EpisodeRace) {
    Destroy(node);
    return;
  }
  Instance = Ref<EpisodeRaceManager>(this);
  if (!Store::HasKey(kIsRaceStartedKey)) Store::SetInt(kIsRaceStartedKey, 0);
  IsRaceStarted = Store::GetInt(kIsRaceStartedKey) == 1;
  // The config's starting level counts only until the key exists. After that the stored level
  // wins, and a later change of the config value does not move it.
  if (!Store::HasKey(kRaceStartingLevelKey)) Store::SetInt(kRaceStartingLevelKey, Config().RaceStartingLevel);
  RaceStartingLevel = Store::GetInt(kRaceStartingLevelKey);
  if (Store::HasKey(kLastEpisodeRaceDayKey)) LastEpisodeRaceDay = Store::GetInt(kLastEpisodeRaceDayKey);
  if (IsAvatarSystemOn()) {
    for (const Ref<Node>& old : OldAvatarParents) Show(old, false);
    for (const Ref<Node>& avatar : NewAvatarParents) Show(avatar, true);
  }
}

void EpisodeRaceManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

// Draws the player's own avatar, marked by the true argument where the bots pass false, and then
// decides about the race whether or not the avatars are on.
void EpisodeRaceManager::OnFirstFrame() {
  if (IsAvatarSystemOn() && _GameData && Ports::SeededAvatar()) {
    for (const Ref<Node>& holder : PlayerAvatarHolders) {
      if (holder) Ports::SeededAvatar()(holder, true, "", *_GameData);
    }
  }
  DecideOnArrival();
}

// Counts clock time since the start, so bots advance while the game is closed. Floor rounds
// downwards: a start time half a second ahead of now gives -1, not 0.
long long EpisodeRaceManager::ElapsedSeconds() const {
  return static_cast<long long>(std::floor((Clock::Now() - RaceStartingTime).TotalSeconds()));
}

// Shifts from bot numbers, which begin at 1, to array slots, which begin at 0: bot 1's time is in
// slot 0.
std::array<int, EpisodeRace::kBotsCount> EpisodeRaceManager::StoredFinishTimes() const {
  std::array<int, EpisodeRace::kBotsCount> times{};
  for (int bot = 1; bot <= EpisodeRace::kBotsCount; ++bot) {
    times[static_cast<size_t>(bot - 1)] = Store::GetInt(ContestantFinishTimeKey(bot));
  }
  return times;
}

void EpisodeRaceManager::DecideOnArrival() {
  const EpisodeRaceConfig& config = Config();
  RACE_COOLDOWN_LEVELS = config.RaceCooldown;
  RACE_LENGTH_LEVELS = config.DistanceRun;
  // Level is one below the game's current level: a currentlevel of 21 gives 20. The race
  // arithmetic here uses Level, not currentlevel.
  Level = _GameData ? _GameData->currentlevel - 1 : 0;

  // A prize won at an earlier arrival and not yet claimed waits for its claim, whatever ended the game before, and
  // also while the next race runs; an arrival that finishes a race queues its own panel.
  const int unclaimed = Store::GetInt(kUnclaimedPlaceKey);
  // The target is the last level of the race. With a start at 21 and a length of 10 it is 30, so
  // the race finishes once Level is 30, which is a currentlevel of 31.
  const bool isFinishing = IsRaceStarted && Level >= RaceStartingLevel + RACE_LENGTH_LEVELS - 1;
  if (!isFinishing && unclaimed >= 1 && unclaimed <= EpisodeRace::kPrizedPlaces) QueueEndPanel(unclaimed);

  if (!IsRaceStarted) {
    const EpisodeRace::OfferDecision decision =
        EpisodeRace::DecideOffer(config, Level, RaceStartingLevel, LastEpisodeRaceDay, Clock::Now().Day());
    // A new day's decision saves the new starting level and day but opens no offer on this
    // arrival; the map's flags are refreshed a little later.
    if (decision.step == EpisodeRace::OfferStep::NewDay) {
      RaceStartingLevel = decision.raceStartingLevel;
      Store::SetInt(kRaceStartingLevelKey, RaceStartingLevel);
      UpdateRaceFlags(kFlagsDelay);
      LastEpisodeRaceDay = decision.lastEpisodeRaceDay;
      Store::SetInt(kLastEpisodeRaceDayKey, LastEpisodeRaceDay);
      return;
    }
    if (decision.step == EpisodeRace::OfferStep::NotYet) return;
    // The bots' names and flags are drawn and stored here, when the offer is made. StartRace adds
    // just their finish times, so this must have run before a race can start.
    SetupStartPanel(decision.targetLevel);
    if (const Ref<IPopupQueue> queue = Ports::PopupQueue()) {
      queue->AddPopupAction(PopupType::EpisodeRace, WhileAlive(this, [this] { ToggleStartPanel(true); }));
    }
    return;
  }

  // A start time that is missing or cannot be read is taken as now, which puts the elapsed time at
  // about zero.
  RaceStartingTime = DateTime::FromPackedText(Store::GetString(kRaceStartingTimeKey)).value_or(Clock::Now());
  const int target = RaceStartingLevel + RACE_LENGTH_LEVELS - 1;
  if (Level < target) {
    ShowRunningRace();
    return;
  }
  FinishRace();
}

// Rebuilds the panel and minimap from the stored names and flags rather than drawing new ones, so
// the player meets the same rivals after a restart. The refresh loop it starts fills in the bars
// and places.
void EpisodeRaceManager::ShowRunningRace() {
  const int target = RaceStartingLevel + RACE_LENGTH_LEVELS - 1;
  SetText(ProgressDescriptionText, WithTarget(ProgressDescriptionString, target));
  SetText(ProgressTargetLevelText, std::to_string(target));
  for (int bot = 1; bot <= EpisodeRace::kBotsCount; ++bot) {
    const std::string name = Store::GetString(ContestantNameKey(bot));
    if (const Ref<ContestantProgressSliderController> bar = Entry(ContestantProgressSliders, bot)) {
      SetText(bar->ContestantNameText, name);
    }
    ShowContestantLook(bot, name, Store::GetInt(ContestantAvatarKey(bot)));
  }
  if (const Ref<RaceMinimapController> minimap = RaceMinimapController::Instance) Show(minimap->RaceMinimap, true);
  UpdateContestantsProgress(0);
}

// Two numberings meet here. The seeded avatar lists hold bots alone, so bot 1 is entry 0; the
// slider and flag lists are indexed by the bot number itself, with slider 0 being the player.
void EpisodeRaceManager::ShowContestantLook(int bot, const std::string& name, int flagIndex) {
  const Ref<RaceMinimapController> minimap = RaceMinimapController::Instance;
  if (IsAvatarSystemOn()) {
    if (!_GameData || !Ports::SeededAvatar()) return;
    for (const Ref<Node>& holder :
         {Entry(ProgressSeededAvatars, bot - 1), minimap ? Entry(minimap->SeededAvatars, bot - 1) : Ref<Node>()}) {
      if (holder) Ports::SeededAvatar()(holder, false, name, *_GameData);
    }
    return;
  }
  const Sprite flag = FlagOf(flagIndex);
  if (const Ref<ContestantProgressSliderController> bar = Entry(ContestantProgressSliders, bot)) {
    if (bar->ContestantAvatar) bar->ContestantAvatar->sprite = flag;
  }
  if (minimap) {
    if (const Ref<Image> avatar = Entry(minimap->ContestantAvatars, bot)) avatar->sprite = flag;
  }
}

Sprite EpisodeRaceManager::FlagOf(int flagIndex) const {
  const Ref<CountryHandler> countries = CountryHandler::Instance;
  if (!countries || countries->flags.empty()) return {};
  // The empty list is ruled out above because it would make this -1, an upper bound below the
  // lower one, which std::clamp does not allow. A stored index beyond the list gives the last
  // flag: 12 with 10 flags gives flag 9.
  const int last = static_cast<int>(countries->flags.size()) - 1;
  return countries->flags[static_cast<size_t>(std::clamp(flagIndex, 0, last))];
}

// Settles the race when the player reaches the target. The place comes from comparing the bots'
// stored finish times with the seconds elapsed now, so it has to be worked out on this arrival,
// before the race is closed.
void EpisodeRaceManager::FinishRace() {
  const EpisodeRaceConfig& config = Config();
  const int place = EpisodeRace::PlaceAtFinish(StoredFinishTimes(), ElapsedSeconds());
  if (place <= EpisodeRace::kPrizedPlaces) {
    if (place == 1 && ABManager::QuestsConfig().WeeklyQuests) {
      if (const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests()) quests->AddQuestValue(kQuestEpisodeRaceFirst, 1);
    }
    // The race is over from here on: the prize waits under its own key until it is claimed.
    Store::SetInt(kUnclaimedPlaceKey, place);
    QueueEndPanel(place);
  } else {
    QueueEndPanel(place);
  }
  // Closing the race in memory and in the Store sends the next arrival down the offer path instead
  // of finishing the same race twice.
  IsRaceStarted = false;
  Store::SetInt(kIsRaceStartedKey, 0);
  RaceStartingLevel = EpisodeRace::StartLevelAfterFinish(config, Level);
  // With this option on, the day of the finish replaces the day saved at the start; otherwise the
  // start day stands when the next offer is decided.
  if (config.EpisodeRaceTweakOptimization) {
    LastEpisodeRaceDay = Clock::Now().Day();
    Store::SetInt(kLastEpisodeRaceDayKey, LastEpisodeRaceDay);
  }
  Store::SetInt(kRaceStartingLevelKey, RaceStartingLevel);
  UpdateRaceFlags(kFlagsDelay);
}

void EpisodeRaceManager::QueueEndPanel(int place) {
  // Places count from 1 and reward ranks from 0. This sets the amount that ClaimRaceReward pays,
  // so it must run before a claim. Just the place is stored, so a prize claimed after a restart is
  // worth what the config says then.
  EndRewardValue = GetRewardByRank(place - 1);
  const Ref<IPopupQueue> queue = Ports::PopupQueue();
  if (place > EpisodeRace::kPrizedPlaces) {
    if (queue) {
      queue->AddPopupAction(PopupType::EpisodeRaceEnd, WhileAlive(this, [this] { ToggleEndLostPanel(true); }));
    }
    return;
  }
  const int index = place - 1;
  const bool isFirst = place == 1 && Config().EpisodeRaceSecondTweakOptimization;
  for (const Ref<Node>& effect : TweakOptimizationFirstPrizeEffects) Show(effect, isFirst);
  if (TrophyIcon) TrophyIcon->sprite = EntryOr(TrophySprites, index);
  SetText(DescriptionText, Localized(EntryOr(EndPanelDescriptions, index)));
  if (RewardIcon) RewardIcon->sprite = EntryOr(RewardSprites, index);
  SetText(EndRewardText, std::to_string(EndRewardValue));
  if (queue) queue->AddPopupAction(PopupType::EpisodeRaceEnd, WhileAlive(this, [this] { ToggleEndPanel(true); }));
}

// Fills the offer and also the progress panel, so the progress panel is ready if the player
// accepts. Each call draws new rivals and overwrites the stored ones.
void EpisodeRaceManager::SetupStartPanel(int targetLevel) {
  const EpisodeRaceConfig& config = Config();
  SetText(StartDescriptionText, WithTarget(StartDescriptionString, targetLevel));
  SetText(ProgressDescriptionText, WithTarget(ProgressDescriptionString, targetLevel));
  SetText(ProgressTargetLevelText, std::to_string(targetLevel));
  SetText(TargetLevelText, std::to_string(targetLevel));
  SetText(StartRewardText, std::to_string(config.EpisodeRacePrize_1));
  const std::vector<std::string> names =
      RandomizePseudo::GetRandomPseudos(&pseudoPool, EpisodeRace::kBotsCount, false, kNameMinLength, kNameMaxLength);
  const Ref<CountryHandler> countries = CountryHandler::Instance;
  const int flagCount = countries ? static_cast<int>(countries->flags.size()) : 0;
  std::vector<int> taken;
  for (int bot = 1; bot <= EpisodeRace::kBotsCount; ++bot) {
    // If the generator returns fewer names than there are bots, the remaining bots get an empty
    // name.
    const std::string name = EntryOr(names, bot - 1);
    Store::SetString(ContestantNameKey(bot), name);
    SetText(Entry(StartContestantNames, bot), name);
    if (const Ref<ContestantProgressSliderController> bar = Entry(ContestantProgressSliders, bot)) {
      SetText(bar->ContestantNameText, name);
    }
    // Each bot of a race carries a flag of its own; a list of fewer flags than bots repeats them.
    int flag = flagCount > 1 ? Random::Range(1, flagCount) : 0;
    // Redraws until the flag is unused. It ends because it runs only with more flags than bots:
    // with 4 bots and 5 flags, indices 1 to 4 can be drawn, and the last bot finds 3 taken and one
    // free.
    while (flagCount > EpisodeRace::kBotsCount && std::find(taken.begin(), taken.end(), flag) != taken.end()) {
      flag = Random::Range(1, flagCount);
    }
    taken.push_back(flag);
    Store::SetInt(ContestantAvatarKey(bot), flag);
    if (IsAvatarSystemOn()) {
      if (_GameData && Ports::SeededAvatar()) {
        for (const Ref<Node>& holder : {Entry(StartSeededAvatars, bot - 1), Entry(ProgressSeededAvatars, bot - 1)}) {
          if (holder) Ports::SeededAvatar()(holder, false, name, *_GameData);
        }
        const Ref<RaceMinimapController> minimap = RaceMinimapController::Instance;
        if (const Ref<Node> holder = minimap ? Entry(minimap->SeededAvatars, bot - 1) : Ref<Node>()) {
          Ports::SeededAvatar()(holder, false, name, *_GameData);
        }
      }
    } else {
      const Sprite picture = FlagOf(flag);
      if (const Ref<Image> avatar = Entry(StartContestantAvatars, bot)) avatar->sprite = picture;
      if (const Ref<Image> avatar = Entry(StartContestantSecondaryAvatars, bot)) avatar->sprite = picture;
      ShowContestantLook(bot, name, flag);
    }
    // Must come after the final name and picture are in place, because the shuffle remembers what
    // is on show now and returns to it at the end.
    ShuffleAvatars(bot);
  }
}

// Plays a slot-machine reveal: a sequence repeated a random number of times shows throwaway names
// and pictures, and its last pass restores the real ones. Without an image that has a parent node
// there is nothing to move, so the bot's final look simply stays.
void EpisodeRaceManager::ShuffleAvatars(int bot) {
  const Ref<Image> avatar = Entry(StartContestantAvatars, bot);
  const Ref<Label> nameLabel = Entry(StartContestantNames, bot);
  if (!avatar || !avatar->node->Parent()) return;
  const Ref<Node> parent = avatar->node->Parent();
  const Ref<Node> grandparent = parent->Parent();
  const Sprite keptPicture = avatar->sprite;
  const std::string keptName = nameLabel ? nameLabel->text : std::string();
  const std::string botName = Store::GetString(ContestantNameKey(bot));
  const int loops = Random::Looks().Range(kRevealLoopsMin, kRevealLoopsMax + 1);
  // The count is held on the heap because the callback runs after this function has returned and
  // has to see the same number on each pass.
  const auto loopIndex = std::make_shared<int>(0);
  TweenHandle reveal = Tween(node).Sequence();
  reveal.InsertCall(0, [this, bot, avatar, nameLabel, keptPicture, keptName, loops, loopIndex] {
    ++*loopIndex;
    const Ref<CountryHandler> countries = CountryHandler::Instance;
    // With 5 loops, passes 1 to 4 show random looks and pass 5 restores the kept ones.
    if (*loopIndex < loops) {
      const int count = countries ? static_cast<int>(countries->flags.size()) : 0;
      if (avatar && count > 1) avatar->sprite = FlagOf(Random::Looks().Range(1, count));
      const std::string shown = RandomizePseudo::GetRandomPseudo(&pseudoPool, kNameMinLength, kNameMaxLength);
      if (nameLabel) nameLabel->text = shown;
      if (IsAvatarSystemOn() && _GameData && Ports::SeededAvatar()) {
        if (const Ref<Node> holder = Entry(StartSeededAvatars, bot - 1)) {
          Ports::SeededAvatar()(holder, false, shown, *_GameData);
          holder->SetLocalScale(kRevealBump);
          Tween(holder).Scale(1, kRevealAvatarBump);
        }
      }
    } else {
      if (avatar) avatar->sprite = keptPicture;
      if (nameLabel) nameLabel->text = keptName;
    }
  });
  reveal.Insert(0, Tween(parent).LocalMoveY(0, kRevealLoopSeconds));
  if (grandparent) {
    // The slot grows to 1.125 in the first 0.05 seconds of a pass and is back at 1 by 0.1 seconds.
    reveal.Insert(0, Tween(grandparent).Scale(kRevealBump, kRevealBumpSeconds));
    reveal.Insert(kRevealBumpSeconds, Tween(grandparent).Scale(1, kRevealBumpSeconds));
  }
  // Ends a pass. The seeded avatar was drawn from a throwaway name, and the last pass does not
  // correct it at its start, so it is redrawn here from the bot's stored name. The position is set
  // to exactly zero after the slide.
  reveal.InsertCall(kRevealLoopSeconds, [this, bot, avatar, parent, botName] {
    if (const Ref<Image> secondary = Entry(StartContestantSecondaryAvatars, bot); secondary && avatar) {
      secondary->sprite = avatar->sprite;
    }
    if (IsAvatarSystemOn() && _GameData && Ports::SeededAvatar()) {
      for (const Ref<Node>& holder : {Entry(StartSeededAvatars, bot - 1), Entry(ProgressSeededAvatars, bot - 1)}) {
        if (holder) Ports::SeededAvatar()(holder, false, botName, *_GameData);
      }
    }
    if (parent) parent->SetLocalPosition(Vec3(0));
  });
  reveal.Loops(loops).Ease(Ease::Linear).OnComplete([] {
    if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayMeduimHaptic();
  });
  _reveals.push_back(reveal);
}

void EpisodeRaceManager::TryStartRace() {
  const EpisodeRaceConfig& config = Config();
  // ToggleStartPanel uses the same conditions to choose between the plain and the video icon.
  // Change both together, or the button will promise something other than what it does.
  if (config.EpisodeRaceTweakOptimization && config.isStartRaceByRV && !Orvane::IsNoAdsActive()) {
    Orvane::ShowRewardedVideo(WhileAlive(this, [this](bool isWatched) { StartRaceWithAd(isWatched); }),
                              kStartPlacement);
    return;
  }
  StartRace();
}

// A video that was not watched to its reward changes nothing: the race stays unstarted and the
// offer stays as it is.
void EpisodeRaceManager::StartRaceWithAd(bool isWatched) {
  if (isWatched) StartRace();
}

void EpisodeRaceManager::StartRace() {
  const EpisodeRaceConfig& config = Config();
  // Set before the panel is closed further down: ToggleStartPanel(false) treats closing without a
  // started race as a refusal and would overwrite the starting level and day saved here.
  IsRaceStarted = true;
  Store::SetInt(kIsRaceStartedKey, 1);
  // The race begins with the level after Level: at Level 20 it starts at 21, and a length of 10
  // makes 30 the target that the offer showed.
  RaceStartingLevel = Level + 1;
  Store::SetInt(kRaceStartingLevelKey, RaceStartingLevel);
  RaceStartingTime = Clock::Now();
  Store::SetString(kRaceStartingTimeKey, RaceStartingTime.PackedText());
  LastEpisodeRaceDay = RaceStartingTime.Day();
  Store::SetInt(kLastEpisodeRaceDayKey, LastEpisodeRaceDay);
  const Ref<RaceMinimapController> minimap = RaceMinimapController::Instance;
  if (const Ref<ContestantProgressSliderController> bar = Entry(ContestantProgressSliders, 0)) {
    bar->ContestantFinishTime = EpisodeRace::kPlayerFinishTime;
  }
  if (minimap) {
    if (const Ref<ContestantMinimapSliderController> bar = Entry(minimap->ContestantSliders, 0)) {
      bar->ContestantFinishTime = EpisodeRace::kPlayerFinishTime;
    }
  }
  for (int bot = 1; bot <= EpisodeRace::kBotsCount; ++bot) {
    // One draw of minutes per level sets the bot's pace for the whole race. A draw of 3 minutes
    // over 10 levels gives 180 * 10 = 1800 seconds.
    const int finish =
        MinutesToSeconds(Random::Range(config.MinBotClearanceTime, config.MaxBotClearanceTime)) * RACE_LENGTH_LEVELS;
    Store::SetInt(ContestantFinishTimeKey(bot), finish);
    if (const Ref<ContestantProgressSliderController> bar = Entry(ContestantProgressSliders, bot)) {
      bar->ContestantFinishTime = finish;
    }
    if (minimap) {
      if (const Ref<ContestantMinimapSliderController> bar = Entry(minimap->ContestantSliders, bot)) {
        bar->ContestantFinishTime = finish;
      }
    }
  }
  if (minimap) Show(minimap->RaceMinimap, true);
  UpdateContestantsProgress(kStartRefreshDelay);
  if (const Ref<NewSagaMap> map = NewSagaMap::Instance()) {
    map->SagaMapAnimation(RaceStartingLevel + RACE_LENGTH_LEVELS - 1, kMapClimbDelay, kMapClimbSeconds,
                          kMapDescendSeconds);
  }
  ToggleStartPanel(false);
  ActionFinished();
}

// Stops the previous loop first, so that one loop at a time redraws the bars and can settle an
// early loss.
void EpisodeRaceManager::UpdateContestantsProgress(float delay) {
  _refresh.Stop();
  _refresh = StartRoutine(RefreshProgress(delay));
}

// Redraws the standings at a fixed interval. Bots move with the clock, while the player's bar
// follows Level, which is read on arrival. The delay does not hold back the first redraw; it is
// added to the wait before the map's flags update after an early loss.
Routine EpisodeRaceManager::RefreshProgress(float delay) {
  while (true) {
    const EpisodeRaceConfig& config = Config();
    const Ref<RaceMinimapController> minimap = RaceMinimapController::Instance;
    const float playerValue = EpisodeRace::PlayerProgress(Level, RaceStartingLevel, RACE_LENGTH_LEVELS);
    // The finish times come from the stored keys: the bars' own copies are set only when a race starts.
    const std::array<int, EpisodeRace::kBotsCount> times = StoredFinishTimes();
    const long long elapsed = ElapsedSeconds();
    // With this option on, the race is lost as soon as the last bot is home, without waiting for
    // the player to reach the target. Otherwise it stays open until the player gets there.
    if (config.EpisodeRaceTweakOptimization && EpisodeRace::AllBotsFinished(times, elapsed)) {
      ToggleProgressPanel(false);
      if (minimap) Show(minimap->RaceMinimap, false);
      if (TrophyLostIcon) TrophyLostIcon->sprite = EntryOr(TrophySprites, EpisodeRace::kBarsCount - 1);
      if (const Ref<IPopupQueue> queue = Ports::PopupQueue()) {
        queue->AddPopupAction(PopupType::EpisodeRaceEnd, WhileAlive(this, [this] { ToggleEndLostPanel(true); }));
      }
      IsRaceStarted = false;
      Store::SetInt(kIsRaceStartedKey, 0);
      // While a race runs, the stored day is the one StartRace saved, so this asks whether the
      // race was lost on the day it began.
      const bool isSameDay = Clock::Now().Day() == Store::GetInt(kLastEpisodeRaceDayKey);
      RaceStartingLevel = EpisodeRace::StartLevelAfterEarlyLoss(config, Level, isSameDay);
      Store::SetInt(kRaceStartingLevelKey, RaceStartingLevel);
      UpdateRaceFlags(delay + kFlagsDelay);
      // Leaving the loop here keeps the loss from being queued and settled again at the next
      // refresh.
      co_return;
    }
    std::vector<EpisodeRace::Bar> bars(EpisodeRace::kBarsCount);
    bars[0] = {playerValue, EpisodeRace::kPlayerFinishTime};
    for (int bot = 1; bot <= EpisodeRace::kBotsCount; ++bot) {
      const int finish = times[static_cast<size_t>(bot - 1)];
      bars[static_cast<size_t>(bot)] = {EpisodeRace::BotProgress(finish, elapsed), finish};
    }
    for (int i = 0; i < EpisodeRace::kBarsCount; ++i) {
      const float value = bars[static_cast<size_t>(i)].value;
      if (const Ref<ContestantProgressSliderController> bar = Entry(ContestantProgressSliders, i)) {
        // The floor at 0 applies to the drawn bar alone; the ordering below works with the value
        // as computed.
        if (bar->ContestantSlider) bar->ContestantSlider->SetFill(std::max(0.0F, value));
        if (bar->CompletionCheckMark) Show(bar->CompletionCheckMark->node, i > 0 && value >= 1);
      }
      if (minimap) {
        if (const Ref<ContestantMinimapSliderController> bar = Entry(minimap->ContestantSliders, i)) {
          if (bar->Slider) bar->Slider->SetFill(std::max(0.0F, value));
        }
      }
    }
    const std::vector<int> order = EpisodeRace::OrderBars(bars);
    for (int place = 0; place < static_cast<int>(order.size()); ++place) {
      // The order lists bar indices by place: if it starts 2, 0, then bot 2 leads and the player,
      // bar 0, is second.
      const int index = order[static_cast<size_t>(place)];
      const bool isPrized = place < EpisodeRace::kPrizedPlaces;
      if (const Ref<ContestantProgressSliderController> bar = Entry(ContestantProgressSliders, index)) {
        bar->node->SetSiblingIndex(place);
        if (bar->ContestantPrizeIcon) {
          bar->ContestantPrizeIcon->sprite = EntryOr(RewardSprites, place);
          Show(bar->ContestantPrizeIcon->node, isPrized);
        }
        SetText(bar->ContestantPrizeText, std::to_string(GetRewardByRank(place)));
        if (bar->ContestantPrizeText) Show(bar->ContestantPrizeText->node, isPrized);
        if (bar->ContestantMedal) {
          bar->ContestantMedal->sprite = EntryOr(MedalSprites, place);
          Show(bar->ContestantMedal->node, isPrized);
        }
      }
      if (minimap) {
        if (const Ref<ContestantMinimapSliderController> bar = Entry(minimap->ContestantSliders, index)) {
          // The minimap's siblings run the opposite way to the panel's: with 5 bars the leader
          // gets index 4 and the last one 0, where the panel gives the leader 0.
          bar->node->SetSiblingIndex(static_cast<int>(order.size()) - 1 - place);
          if (bar->ContestantMedal) {
            bar->ContestantMedal->sprite = EntryOr(MedalSprites, place);
            Show(bar->ContestantMedal->node, isPrized);
          }
        }
      }
    }
    co_await Seconds(kRefreshSeconds);
  }
}

void EpisodeRaceManager::ClaimRaceReward() {
  // A second tap, or a claim with nothing waiting, pays nothing.
  if (Store::GetInt(kUnclaimedPlaceKey) == EpisodeRace::kNoUnclaimedPlace) {
    ToggleEndPanel(false);
    return;
  }
  // Cleared before the coins are added, so that a repeated call stops at the test above.
  Store::SetInt(kUnclaimedPlaceKey, EpisodeRace::kNoUnclaimedPlace);
  if (_inventoryManager) {
    _inventoryManager->AddCoins(EndRewardValue, CurrencyUsed::Non, "", PlacementType::EpisodeRace, "", false, "", 0, 0,
                                false);
  }
  if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) {
    const Vec2 from = effects->PositionOf(EndRewardText ? EndRewardText->node : node);
    const Ref<ITopBar> topBar = Ports::TopBar();
    // The inventory has already received the full prize; this share sets just how many coins are
    // shown flying, rounded down. At a share of 0.5, a prize of 25 would send 12.
    effects->DoCoinsAnimation(static_cast<int>(static_cast<float>(EndRewardValue) * kCoinFlyShare), from.x, from.y,
                              topBar ? topBar->CoinsIcon() : Ref<Node>(),
                              topBar ? topBar->CoinsCountText() : Ref<Label>(), kCoinFlyStep);
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRewardShowSFX();
  const LeagueSystemConfig& leagues = ABManager::LeagueSystemConfig();
  if (leagues.leagueSystemEnabled) {
    if (const Ref<LeaguesManager> manager = LeaguesManager::Instance) {
      manager->AddExperiencePoints(leagues.xpAmountGain_EpisodeRace);
    }
  }
  ToggleEndPanel(false);
}

int EpisodeRaceManager::GetRewardByRank(int placeIndex) const {
  return EpisodeRace::GetRewardByRank(Config(), placeIndex);
}

// Opens or closes the offer. Closing has a side effect that the other panels lack: unless a race
// has started, it saves a refusal.
void EpisodeRaceManager::ToggleStartPanel(bool isActive) {
  if (isActive) {
    if (const Ref<NewSagaMap> map = NewSagaMap::Instance()) map->StopFirstAttemptWinPopup();
    const EpisodeRaceConfig& config = Config();
    if (config.EpisodeRaceTweakOptimization) {
      Show(StartNoThanksButton, true);
      const bool isVideo = config.isStartRaceByRV && !Orvane::IsNoAdsActive();
      Show(StartButtonIcon, !isVideo);
      Show(StartButtonAdsIcon, isVideo);
    }
  }
  Show(StartPanel, isActive);
  if (Background) Show(Background->node, isActive);
  if (isActive || IsRaceStarted) return;
  // Closing the offer unstarted declines it: it comes back some levels on, and not as a new day's offer.
  RaceStartingLevel = EpisodeRace::DeclinedStartLevel(Config(), Level);
  Store::SetInt(kRaceStartingLevelKey, RaceStartingLevel);
  LastEpisodeRaceDay = Clock::Now().Day();
  Store::SetInt(kLastEpisodeRaceDayKey, LastEpisodeRaceDay);
  UpdateRaceFlags();
}

// The start, progress and both end panels share one Background, so closing any of them hides it.
// Open a following panel after closing the previous one, not before.
void EpisodeRaceManager::ToggleProgressPanel(bool isActive) {
  Show(ProgressPanel, isActive);
  if (Background) Show(Background->node, isActive);
}

// Closing does not claim anything. The place stays under its key until ClaimRaceReward clears it,
// so an unclaimed prize can be offered again on a later arrival.
void EpisodeRaceManager::ToggleEndPanel(bool isActive) {
  if (isActive) {
    if (const Ref<NewSagaMap> map = NewSagaMap::Instance()) map->StopFirstAttemptWinPopup();
  }
  Show(EndPanel, isActive);
  if (Background) Show(Background->node, isActive);
}

// Closing this panel saves nothing, because the code that queues it closes the race itself.
void EpisodeRaceManager::ToggleEndLostPanel(bool isActive) {
  if (isActive) {
    if (const Ref<NewSagaMap> map = NewSagaMap::Instance()) map->StopFirstAttemptWinPopup();
  }
  Show(EndLostPanel, isActive);
  if (Background) Show(Background->node, isActive);
}

// Reads the shared Background as the sign that a panel is open, so a new race panel has to switch
// it too in order to be counted.
bool EpisodeRaceManager::GetIsAnyRaceVisible() const { return Background && Background->node->IsActiveSelf(); }

// Cancels a pending refresh first, so several calls in a row end in one update, timed from the
// last call.
void EpisodeRaceManager::UpdateRaceFlags(float delay) {
  _flags.Cancel();
  _flags = After(delay, [this] { UpdateRaceFlags(); });
}

void EpisodeRaceManager::UpdateRaceFlags() {
  if (const Ref<NewSagaMap> map = NewSagaMap::Instance()) map->UpdateRaceFlags();
}

void EpisodeRaceManager::ActionFinished() {
  if (const Ref<IPopupQueue> queue = Ports::PopupQueue()) queue->ActionFinished();
}

}  // namespace popcomb
