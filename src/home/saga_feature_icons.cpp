/*
 * Decides which locked features show an icon on the saga map and passes those icons to it. Each
 * feature is judged on its own settings, and an icon the view did not set is skipped.
 */
#include "home/saga_feature_icons.h"

#include "home/saga_map.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

bool IsFeatureShownOnSagaMap(bool isEnabled, bool isShowOnSagaMap, int level, int startLevel) {
  return isEnabled && isShowOnSagaMap && level < startLevel;
}

void SagaFeatureIcons::PlaceOnMap(Ref<NewSagaMap> map, int level) const {
  if (!map) return;
  const DailyChallengeConfig& challenge = ABManager::DailyChallengeConfig();
  if (dailyChallengeIcon && IsFeatureShownOnSagaMap(challenge.dailyChallengeEnabled, challenge.isShowOnSagaMap, level,
                                                    challenge.dailyChallengeStartLevel)) {
    // The map takes a zero-based index and adds the one back. With a start level of 20 it gets 19
    // and looks for the stage labelled 20; a player at level 20 no longer sees the icon.
    map->ShowMetaOnSagaMap(dailyChallengeIcon, challenge.dailyChallengeStartLevel - 1);
  }
  const DailyGiftConfig& gift = ABManager::DailyGiftConfig();
  if (dailyGiftIcon &&
      IsFeatureShownOnSagaMap(gift.dailyGiftEnabled, gift.isShowOnSagaMap, level, gift.dailyGiftStartLevel)) {
    map->ShowMetaOnSagaMap(dailyGiftIcon, gift.dailyGiftStartLevel - 1);
  }
  const SpecialLevelsEventConfig& special = ABManager::SpecialLevelsEventConfig();
  if (specialLevelsIcon && IsFeatureShownOnSagaMap(special.specialLevelsEventEnabled, special.isShowOnSagaMap, level,
                                                   special.specialLevelsEventStartLevel)) {
    map->ShowMetaOnSagaMap(specialLevelsIcon, special.specialLevelsEventStartLevel - 1);
  }
}

}  // namespace popcomb
