// The local debug holders: one settings asset per record, holding one record (the race holder a list of them).
// ABManager takes a holder's record in place of the remote item when that record's debug switch is on. Shipped
// builds set no holder, or leave every switch off, which is what a new holder has.
#pragma once

#include <vector>

#include "services/remote/economy_configs.h"
#include "services/remote/level_play_configs.h"
#include "services/remote/meta_configs.h"
#include "services/remote/reward_configs.h"

namespace popcomb {

// Some holders name their record field after the record's type, which then has to be named in full.

struct ScriptableRemoteSettingsConfig {
  RemoteSettingsConfig remoteSettingsConfig;
};
struct ScriptableFeverSettingsConfig {
  FeverSettingsConfig feverSettingsConfig;
};
struct ScriptablePhysicsLevelsSettingsConfig {
  PhysicsLevelsSettingsConfig physicsLevelsSettingsConfig;
};
struct ScriptableMutationSettingsConfig {
  MutationSettingsConfig mutationSettingsConfig;
};
struct ScriptableGallerySettingsConfig {
  GallerySettingsConfig gallerySettingsConfig;
};
struct ScriptableAdsSettingsConfig {
  AdsSettingsConfig adsSettingsConfig;
};
struct ScriptableDynamicDifficultyConfig {
  DynamicDifficultyConfig dynamicDifficultyConfig;
};
struct ScriptableDailyChallengeConfig {
  DailyChallengeConfig dailyChallengeConfig;
};
struct ScriptableSpinningWheelConfig {
  SpinningWheelConfig spinningWheelConfig;
};
struct ScriptableNotificationConfig {
  NotificationConfig notificationConfig;
};
struct ScriptableThemesConfig {
  ThemesConfig themesConfig;
};
struct ScriptableWinStreakConfig {
  WinStreakConfig winStreakConfig;
};
struct ScriptableDailyGiftConfig {
  DailyGiftConfig dailyGiftConfig;
};
struct ScriptableSpecialLevelsEventConfig {
  SpecialLevelsEventConfig specialLevelsEventConfig;
};
struct ScriptableGeneralSettingsConfig {
  GeneralSettingsConfig generalSettingsConfig;
};
struct ScriptableEpisodeRaceConfig {
  EpisodeRaceConfig episodeRaceConfig;
};
struct ScriptableBWSettingsConfig {
  BWSettingsConfig bwSettingsConfig;
};
struct ScriptableBoostersSettingsConfig {
  BoostersSettingsConfig boostersSettingsConfig;
};
struct ScriptableShopOffersConfig {
  ShopOffersConfig shopOffersConfig;
};
struct ScriptableEGPConfig {
  EGPConfig egpConfig;
};
struct ScriptableAvatarSystemConfig {
  AvatarSystemConfig avatarSystemConfig;
};
struct ScriptableLeagueSystemConfig {
  LeagueSystemConfig leagueSystemConfig;
};
struct ScriptablePvPMetaConfig {
  PvPMetaConfig _PvPMetaConfig;
};
struct ScriptableLivesConfig {
  LivesConfig _LivesConfig;
};
struct ScriptablePiggyBankConfig {
  PiggyBankConfig piggyBankConfig;
};
struct ScriptableQuestsConfig {
  QuestsConfig questsConfig;
};
struct ScriptableSagaGiftsConfig {
  SagaGiftConfig sagaGiftConfig;
};
struct ScriptableTowerMinigameConfig {
  popcomb::TowerMinigameConfig TowerMinigameConfig;
};
struct ScriptableSpawnCoinConfig {
  popcomb::SpawnCoinConfig SpawnCoinConfig;
};
struct ScriptableEnergyConfig {
  popcomb::EnergyConfig EnergyConfig;
};
// Taken only when its first race has the debug switch on.
struct ScriptableBRRaceConfig {
  std::vector<BRRaceConfig> BattleRoyaleRaceConfig;
};
struct ScriptableDioramaConfig {
  popcomb::DioramaConfig DioramaConfig;
};

}  // namespace popcomb
