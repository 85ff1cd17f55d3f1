/*
 * Keeps one run's settings records and fills them during start-up. The static accessors hand out
 * references into a single shared RemoteRecords, so a reader needs no ABManager object, but before
 * the take it sees defaults. OnFirstFrame opens two ways to the take, the service's start event
 * and a timer, and both end in OnOrvaneInitFinished. That calls TakeRecords, which chooses a
 * source for each record and overwrites it in place, and only then raises the ready flag.
 * remoteSource and the debug holders therefore have to be set before the take runs.
 */
#include "services/remote/ab_manager.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace popcomb {
namespace {

// One run's records, made with their defaults on first use; the race list starts empty.
struct RemoteRecords {
  RemoteSettingsConfig remoteSettings;
  FeverSettingsConfig fever;
  PhysicsLevelsSettingsConfig physicsLevels;
  MutationSettingsConfig mutation;
  GallerySettingsConfig gallery;
  AdsSettingsConfig ads;
  DynamicDifficultyConfig dynamicDifficulty;
  DailyChallengeConfig dailyChallenge;
  SpinningWheelConfig spinningWheel;
  NotificationConfig notification;
  ThemesConfig themes;
  WinStreakConfig winStreak;
  DailyGiftConfig dailyGift;
  SpecialLevelsEventConfig specialLevelsEvent;
  GeneralSettingsConfig generalSettings;
  EpisodeRaceConfig episodeRace;
  BWSettingsConfig bwSettings;
  BoostersSettingsConfig boostersSettings;
  ShopOffersConfig shopOffers;
  EGPConfig egp;
  AvatarSystemConfig avatarSystem;
  LeagueSystemConfig leagueSystem;
  PvPMetaConfig pvpMeta;
  LivesConfig lives;
  PiggyBankConfig piggyBank;
  QuestsConfig quests;
  SagaGiftConfig sagaGift;
  TowerMinigameConfig towerMinigame;
  SpawnCoinConfig spawnCoin;
  EnergyConfig energy;
  // The take replaces the whole list, so a reference to one race held from before it can dangle,
  // while a reference to the vector itself stays good.
  std::vector<BRRaceConfig> races;
  DioramaConfig diorama;
};

RemoteRecords& Records() { return PerRun<RemoteRecords>(); }

// This record names its switch differently from the others. As a plain function it is preferred
// over the template below for a RemoteSettingsConfig, so Take can ask any record in the same way.
bool IsDebugSwitchOn(const RemoteSettingsConfig& record) { return record.isUseDebugRemoteConfig; }
template <class Config>
bool IsDebugSwitchOn(const Config& record) {
  // A new record type has to have a field of exactly this name, or its Take call does not compile.
  return record.isUseDebugConfig;
}

// The holder's record when its switch is on, else the service's item (or the defaults, without a service).
template <class Config, class Holder>
void Take(Config& record, const std::optional<Holder>& holder, Config Holder::*held, Ref<RemoteSource> source) {
  // The member pointer says which field of the holder is the record, and the compiler checks that
  // its type matches the target. An unset holder stops the test before it is dereferenced. With
  // the switch on, the whole record is copied and the service is not asked for this item, so
  // fields the holder leaves alone come through as defaults, not as remote values.
  if (holder && IsDebugSwitchOn((*holder).*held)) {
    record = (*holder).*held;
    return;
  }
  // The record is replaced even without a service, so values written into it before the take are
  // lost.
  record = source ? GetItemOrDefault<Config>(*source) : Config{};
}

// The race holder's list wins only when its first race has the switch on; an empty one leaves the service's.
bool IsRaceHolderOn(const std::optional<ScriptableBRRaceConfig>& holder) {
  // The emptiness test has to come before front(), which is undefined on an empty vector. Switches
  // on later races are ignored: with {off, on} the holder loses, with {on, off} its whole list is
  // taken.
  return holder && !holder->BattleRoyaleRaceConfig.empty() && holder->BattleRoyaleRaceConfig.front().isUseDebugConfig;
}

}  // namespace

// The take assigns into these same objects, so a reference fetched early shows the new values
// afterwards, while a copy made early keeps the defaults.
RemoteSettingsConfig& ABManager::_RemoteConfigSettings() { return Records().remoteSettings; }
FeverSettingsConfig& ABManager::_FeverConfigSettings() { return Records().fever; }
PhysicsLevelsSettingsConfig& ABManager::_PhysicsLevelsConfigSettings() { return Records().physicsLevels; }
MutationSettingsConfig& ABManager::_MutationConfigSettings() { return Records().mutation; }
GallerySettingsConfig& ABManager::_GalleryConfigSettings() { return Records().gallery; }
AdsSettingsConfig& ABManager::_AdsConfigSettings() { return Records().ads; }
DynamicDifficultyConfig& ABManager::_DynamicDifficulty() { return Records().dynamicDifficulty; }
DailyChallengeConfig& ABManager::_DailyChallengeConfig() { return Records().dailyChallenge; }
SpinningWheelConfig& ABManager::_SpinningWheelConfig() { return Records().spinningWheel; }
NotificationConfig& ABManager::_NotificationConfig() { return Records().notification; }
ThemesConfig& ABManager::_ThemesConfig() { return Records().themes; }
WinStreakConfig& ABManager::_WinStreakConfig() { return Records().winStreak; }
DailyGiftConfig& ABManager::_DailyGiftConfig() { return Records().dailyGift; }
SpecialLevelsEventConfig& ABManager::_SpecialLevelsEventConfig() { return Records().specialLevelsEvent; }
GeneralSettingsConfig& ABManager::_GeneralSettingsConfig() { return Records().generalSettings; }
// The return type stands before the class scope opens, so here the short name still means the
// record type and not the member function of the same name.
EpisodeRaceConfig& ABManager::EpisodeRaceConfig() { return Records().episodeRace; }
BWSettingsConfig& ABManager::BWSettingsConfig() { return Records().bwSettings; }
BoostersSettingsConfig& ABManager::BoostersSettingsConfig() { return Records().boostersSettings; }
ShopOffersConfig& ABManager::ShopOffersConfig() { return Records().shopOffers; }
EGPConfig& ABManager::EGPConfig() { return Records().egp; }
AvatarSystemConfig& ABManager::_AvatarSystemConfig() { return Records().avatarSystem; }
LeagueSystemConfig& ABManager::_LeagueSystemConfig() { return Records().leagueSystem; }
PvPMetaConfig& ABManager::PvPMetaConfig() { return Records().pvpMeta; }
LivesConfig& ABManager::_LivesConfig() { return Records().lives; }
PiggyBankConfig& ABManager::PiggyBankConfig() { return Records().piggyBank; }
QuestsConfig& ABManager::QuestsConfig() { return Records().quests; }
SagaGiftConfig& ABManager::SagaGiftConfig() { return Records().sagaGift; }
TowerMinigameConfig& ABManager::TowerMinigameConfig() { return Records().towerMinigame; }
SpawnCoinConfig& ABManager::SpawnCoinConfig() { return Records().spawnCoin; }
EnergyConfig& ABManager::EnergyConfig() { return Records().energy; }
std::vector<BRRaceConfig>& ABManager::BRRaceConfig() { return Records().races; }
DioramaConfig& ABManager::DioramaConfig() { return Records().diorama; }

void ABManager::OnWake() {
  // A component that fails to claim the instance leaves before its node is made persistent.
  if (!ClaimInstance(Instance, this)) return;
  node->MakePersistent();
}

void ABManager::OnFirstFrame() {
  if (remoteSource) {
    _subscription = remoteSource->SubscribeOnInitFinishedEvent(this, [this] { OnOrvaneInitFinished(); });
  } else {
    Log::Error("ABManager has no remote source; the records keep their defaults");
  }
  // A service that had started already has answered inside the call.
  if (_isZintaraReady) return;
  // Started after a take that has already happened, the timer would repeat it 240 s later and undo
  // any fields the debug tools had changed since. Without a source this timer is the only way to
  // the ready flag.
  waitOVTween = AfterReal(kWaitForRemoteSeconds, [this] { OnOrvaneInitFinished(); });
}

void ABManager::OnDestroy() {
  // The subscribed callback captures this component, so it must not stay registered once the
  // component is gone.
  if (remoteSource) remoteSource->UnSubscribeOnInitFinishedEvent(_subscription);
}

void ABManager::OnOrvaneInitFinished() {
  // Whichever of the service and the fallback comes first stops the other, so the records are taken once.
  if (remoteSource) remoteSource->UnSubscribeOnInitFinishedEvent(_subscription);
  // When the service answers inside the subscribe call, no timer exists yet and this cancels an
  // empty handle.
  waitOVTween.Cancel();
  waitOVTween = {};
  TakeRecords();
  // Raised after the take, so whoever waits for IsZintaraReady finds the final records and at
  // least one race.
  _isZintaraReady = true;
  Log::Info("OV ready, Player AB:{}", remoteSource ? remoteSource->GetPlayerCohortName() : std::string());
}

// A new record needs a field in RemoteRecords, an accessor and a call here; without the call it
// keeps its defaults whatever the service sends.
void ABManager::TakeRecords() {
  RemoteRecords& records = Records();
  const Ref<RemoteSource> source = remoteSource;
  Take(records.remoteSettings, _DebugRemoteConfigSettings, &ScriptableRemoteSettingsConfig::remoteSettingsConfig,
       source);
  Take(records.fever, _DebugFeverSettingsConfig, &ScriptableFeverSettingsConfig::feverSettingsConfig, source);
  Take(records.physicsLevels, _DebugPhysicsLevelsSettingsConfig,
       &ScriptablePhysicsLevelsSettingsConfig::physicsLevelsSettingsConfig, source);
  Take(records.mutation, _DebugMutationSettingsConfig, &ScriptableMutationSettingsConfig::mutationSettingsConfig,
       source);
  Take(records.gallery, _DebugGallerySettingsConfig, &ScriptableGallerySettingsConfig::gallerySettingsConfig, source);
  Take(records.ads, _DebugAdsSettingsConfig, &ScriptableAdsSettingsConfig::adsSettingsConfig, source);
  Take(records.dynamicDifficulty, _DebugDynamicDifficultyConfig,
       &ScriptableDynamicDifficultyConfig::dynamicDifficultyConfig, source);
  Take(records.dailyChallenge, _DebugDailyChallengeConfig, &ScriptableDailyChallengeConfig::dailyChallengeConfig,
       source);
  Take(records.spinningWheel, _DebugSpinningWheelConfig, &ScriptableSpinningWheelConfig::spinningWheelConfig, source);
  Take(records.notification, _DebugNotificationConfig, &ScriptableNotificationConfig::notificationConfig, source);
  Take(records.themes, _DebugThemesConfig, &ScriptableThemesConfig::themesConfig, source);
  Take(records.winStreak, _DebugWinStreakConfig, &ScriptableWinStreakConfig::winStreakConfig, source);
  Take(records.dailyGift, _DebugDailyGiftConfig, &ScriptableDailyGiftConfig::dailyGiftConfig, source);
  Take(records.specialLevelsEvent, _DebugSpecialLevelsEventConfig,
       &ScriptableSpecialLevelsEventConfig::specialLevelsEventConfig, source);
  Take(records.generalSettings, _DebugGeneralSettingsConfig, &ScriptableGeneralSettingsConfig::generalSettingsConfig,
       source);
  Take(records.episodeRace, _DebugEpisodeRaceConfig, &ScriptableEpisodeRaceConfig::episodeRaceConfig, source);
  Take(records.bwSettings, _DebugBWSettingsConfig, &ScriptableBWSettingsConfig::bwSettingsConfig, source);
  Take(records.boostersSettings, _DebugBoostersSettingsConfig,
       &ScriptableBoostersSettingsConfig::boostersSettingsConfig, source);
  Take(records.shopOffers, _DebugShopOffersConfig, &ScriptableShopOffersConfig::shopOffersConfig, source);
  Take(records.egp, _DebugEGPConfig, &ScriptableEGPConfig::egpConfig, source);
  // This holder and the next lack the Debug prefix of the others but follow the same switch rule.
  Take(records.avatarSystem, _ScriptableAvatarSystemConfig, &ScriptableAvatarSystemConfig::avatarSystemConfig, source);
  Take(records.leagueSystem, _ScriptableLeagueSystemConfig, &ScriptableLeagueSystemConfig::leagueSystemConfig, source);
  Take(records.pvpMeta, _DebugPvPMetaConfig, &ScriptablePvPMetaConfig::_PvPMetaConfig, source);
  Take(records.lives, _DebugLivesConfig, &ScriptableLivesConfig::_LivesConfig, source);
  Take(records.piggyBank, _DebugPiggyBankConfig, &ScriptablePiggyBankConfig::piggyBankConfig, source);
  Take(records.quests, _DebugQuestsConfig, &ScriptableQuestsConfig::questsConfig, source);
  Take(records.sagaGift, _DebugSagaGiftConfig, &ScriptableSagaGiftsConfig::sagaGiftConfig, source);
  Take(records.towerMinigame, _DebugTowerMinigameConfig, &ScriptableTowerMinigameConfig::TowerMinigameConfig, source);
  Take(records.spawnCoin, _DebugSpawnCoinConfig, &ScriptableSpawnCoinConfig::SpawnCoinConfig, source);
  Take(records.energy, _DebugEnergyConfig, &ScriptableEnergyConfig::EnergyConfig, source);

  // The races cannot go through Take, because their holder carries a list and the switch sits
  // inside its first entry.
  if (IsRaceHolderOn(_DebugBRRaceConfig)) {
    records.races = _DebugBRRaceConfig->BattleRoyaleRaceConfig;
  } else if (source) {
    // Inside a member function the bare name BRRaceConfig finds the static accessor, so the record
    // type is named in full.
    records.races = GetItemsOrDefaults<popcomb::BRRaceConfig>(*source);
  } else {
    records.races.clear();
  }
  // Every arrival in the main menu, play press and win reads race 0; with no race from the service that is one
  // switched off.
  if (records.races.empty()) records.races.emplace_back();

  Take(records.diorama, _DebugDioramaConfig, &ScriptableDioramaConfig::DioramaConfig, source);
}

}  // namespace popcomb
