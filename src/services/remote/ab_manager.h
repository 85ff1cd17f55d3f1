// The holder of the remote settings: one record per feature, reached from anywhere through ABManager's statics,
// for example ABManager::_LivesConfig().maxLives. Until the remote service reports its start the records hold
// their defaults; then each is taken once, from the service or from a local debug holder whose switch is on, and
// IsZintaraReady turns true. A service that has not reported after 240 s of real time is not waited for longer.
//
// The statics belong to one run of the game (tests start many), so they are reached through functions. Readers
// never change them; only the debug tools overwrite single fields.
#pragma once

#include <optional>
#include <vector>

#include "engine/motion/delayed_call.h"
#include "engine/scene/component.h"
#include "services/remote/debug_configs.h"
#include "services/remote/remote_source.h"

namespace popcomb {

// Inside the class some members carry the name of their record type, so the types are named in full there.
class ABManager final : public Component {
 public:
  // How long the start-up waits for the remote service, in seconds of real time.
  static constexpr double kWaitForRemoteSeconds = 240;

  static inline Ref<ABManager> Instance;

  // The records, in the order in which they are taken.
  static popcomb::RemoteSettingsConfig& _RemoteConfigSettings();
  static popcomb::FeverSettingsConfig& _FeverConfigSettings();
  static popcomb::PhysicsLevelsSettingsConfig& _PhysicsLevelsConfigSettings();
  static popcomb::MutationSettingsConfig& _MutationConfigSettings();
  static popcomb::GallerySettingsConfig& _GalleryConfigSettings();
  static popcomb::AdsSettingsConfig& _AdsConfigSettings();
  static popcomb::DynamicDifficultyConfig& _DynamicDifficulty();
  static popcomb::DailyChallengeConfig& _DailyChallengeConfig();
  static popcomb::SpinningWheelConfig& _SpinningWheelConfig();
  static popcomb::NotificationConfig& _NotificationConfig();
  static popcomb::ThemesConfig& _ThemesConfig();
  static popcomb::WinStreakConfig& _WinStreakConfig();
  static popcomb::DailyGiftConfig& _DailyGiftConfig();
  static popcomb::SpecialLevelsEventConfig& _SpecialLevelsEventConfig();
  static popcomb::GeneralSettingsConfig& _GeneralSettingsConfig();
  static popcomb::EpisodeRaceConfig& EpisodeRaceConfig();
  static popcomb::BWSettingsConfig& BWSettingsConfig();
  static popcomb::BoostersSettingsConfig& BoostersSettingsConfig();
  static popcomb::ShopOffersConfig& ShopOffersConfig();
  static popcomb::EGPConfig& EGPConfig();
  static popcomb::AvatarSystemConfig& _AvatarSystemConfig();
  static popcomb::LeagueSystemConfig& _LeagueSystemConfig();
  static popcomb::PvPMetaConfig& PvPMetaConfig();
  static popcomb::LivesConfig& _LivesConfig();
  static popcomb::PiggyBankConfig& PiggyBankConfig();
  static popcomb::QuestsConfig& QuestsConfig();
  static popcomb::SagaGiftConfig& SagaGiftConfig();
  static popcomb::TowerMinigameConfig& TowerMinigameConfig();
  static popcomb::SpawnCoinConfig& SpawnCoinConfig();
  static popcomb::EnergyConfig& EnergyConfig();
  // Empty until the records are taken; from then on it holds at least one race (a switched-off one when the
  // service has none), so the race's readers always find entry 0.
  static std::vector<popcomb::BRRaceConfig>& BRRaceConfig();
  static popcomb::DioramaConfig& DioramaConfig();

  // The same records, read-only, under the names of their types.
  static const popcomb::RemoteSettingsConfig& RemoteSettingsConfig() { return _RemoteConfigSettings(); }
  static const popcomb::FeverSettingsConfig& FeverSettingsConfig() { return _FeverConfigSettings(); }
  static const popcomb::PhysicsLevelsSettingsConfig& PhysicsLevelsSettingsConfig() {
    return _PhysicsLevelsConfigSettings();
  }
  static const popcomb::MutationSettingsConfig& MutationSettingsConfig() { return _MutationConfigSettings(); }
  static const popcomb::GallerySettingsConfig& GallerySettingsConfig() { return _GalleryConfigSettings(); }
  static const popcomb::AdsSettingsConfig& AdsSettingsConfig() { return _AdsConfigSettings(); }
  static const popcomb::DynamicDifficultyConfig& DynamicDifficultyConfig() { return _DynamicDifficulty(); }
  static const popcomb::DailyChallengeConfig& DailyChallengeConfig() { return _DailyChallengeConfig(); }
  static const popcomb::SpinningWheelConfig& SpinningWheelConfig() { return _SpinningWheelConfig(); }
  static const popcomb::NotificationConfig& NotificationConfig() { return _NotificationConfig(); }
  static const popcomb::ThemesConfig& ThemesConfig() { return _ThemesConfig(); }
  static const popcomb::WinStreakConfig& WinStreakConfig() { return _WinStreakConfig(); }
  static const popcomb::DailyGiftConfig& DailyGiftConfig() { return _DailyGiftConfig(); }
  static const popcomb::SpecialLevelsEventConfig& SpecialLevelsEventConfig() { return _SpecialLevelsEventConfig(); }
  static const popcomb::GeneralSettingsConfig& GeneralSettingsConfig() { return _GeneralSettingsConfig(); }
  static const popcomb::AvatarSystemConfig& AvatarSystemConfig() { return _AvatarSystemConfig(); }
  static const popcomb::LeagueSystemConfig& LeagueSystemConfig() { return _LeagueSystemConfig(); }

  // Where the records come from: the SDK facade, or the local stand-in. Set before the first frame.
  Ref<RemoteSource> remoteSource;

  // The local debug holders, in the same order. None is set in a shipped build.
  std::optional<ScriptableRemoteSettingsConfig> _DebugRemoteConfigSettings;
  std::optional<ScriptableFeverSettingsConfig> _DebugFeverSettingsConfig;
  std::optional<ScriptablePhysicsLevelsSettingsConfig> _DebugPhysicsLevelsSettingsConfig;
  std::optional<ScriptableMutationSettingsConfig> _DebugMutationSettingsConfig;
  std::optional<ScriptableGallerySettingsConfig> _DebugGallerySettingsConfig;
  std::optional<ScriptableAdsSettingsConfig> _DebugAdsSettingsConfig;
  std::optional<ScriptableDynamicDifficultyConfig> _DebugDynamicDifficultyConfig;
  std::optional<ScriptableDailyChallengeConfig> _DebugDailyChallengeConfig;
  std::optional<ScriptableSpinningWheelConfig> _DebugSpinningWheelConfig;
  std::optional<ScriptableNotificationConfig> _DebugNotificationConfig;
  std::optional<ScriptableThemesConfig> _DebugThemesConfig;
  std::optional<ScriptableWinStreakConfig> _DebugWinStreakConfig;
  std::optional<ScriptableDailyGiftConfig> _DebugDailyGiftConfig;
  std::optional<ScriptableSpecialLevelsEventConfig> _DebugSpecialLevelsEventConfig;
  std::optional<ScriptableGeneralSettingsConfig> _DebugGeneralSettingsConfig;
  std::optional<ScriptableEpisodeRaceConfig> _DebugEpisodeRaceConfig;
  std::optional<ScriptableBWSettingsConfig> _DebugBWSettingsConfig;
  std::optional<ScriptableBoostersSettingsConfig> _DebugBoostersSettingsConfig;
  std::optional<ScriptableShopOffersConfig> _DebugShopOffersConfig;
  std::optional<ScriptableEGPConfig> _DebugEGPConfig;
  std::optional<ScriptableAvatarSystemConfig> _ScriptableAvatarSystemConfig;
  std::optional<ScriptableLeagueSystemConfig> _ScriptableLeagueSystemConfig;
  std::optional<ScriptablePvPMetaConfig> _DebugPvPMetaConfig;
  std::optional<ScriptableLivesConfig> _DebugLivesConfig;
  std::optional<ScriptablePiggyBankConfig> _DebugPiggyBankConfig;
  std::optional<ScriptableQuestsConfig> _DebugQuestsConfig;
  std::optional<ScriptableSagaGiftsConfig> _DebugSagaGiftConfig;
  std::optional<ScriptableTowerMinigameConfig> _DebugTowerMinigameConfig;
  std::optional<ScriptableSpawnCoinConfig> _DebugSpawnCoinConfig;
  std::optional<ScriptableEnergyConfig> _DebugEnergyConfig;
  std::optional<ScriptableBRRaceConfig> _DebugBRRaceConfig;
  std::optional<ScriptableDioramaConfig> _DebugDioramaConfig;

  // The records have been taken; the loading scene waits for it.
  bool IsZintaraReady() const { return _isZintaraReady; }

  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnOrvaneInitFinished();
  void TakeRecords();

  // The fallback timer while it runs.
  CallHandle waitOVTween;
  int _subscription = 0;
  bool _isZintaraReady = false;
};

}  // namespace popcomb
