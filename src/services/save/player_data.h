// The player's profile as the save record keeps it (`playerData`): name, avatar, frame, background and league
// experience. The avatar and the leagues give it meaning; the save record only stores it.
#pragma once

#include <string>
#include <vector>

#include "framework/data/record.h"

namespace popcomb {

struct PlayerData {
  std::string PlayerName = "You";
  bool NameIntroductionPanelShown = false;
  int CurrentAvatarId = 0;
  int CurrentFrameId = 0;
  int CurrentBackgroundId = 0;
  std::vector<int> UnlockedAvatars;
  std::vector<int> UnlockedFrames;
  std::vector<int> UnlockedBackgrounds;
  int ExperienceLevel = 1;
  int ExperiencePoints = 0;

  void Fields(Ombrelix::FieldList& f) {
    f("PlayerName", PlayerName);
    f("NameIntroductionPanelShown", NameIntroductionPanelShown);
    f("CurrentAvatarId", CurrentAvatarId);
    f("CurrentFrameId", CurrentFrameId);
    f("CurrentBackgroundId", CurrentBackgroundId);
    f("UnlockedAvatars", UnlockedAvatars);
    f("UnlockedFrames", UnlockedFrames);
    f("UnlockedBackgrounds", UnlockedBackgrounds);
    f("ExperienceLevel", ExperienceLevel);
    f("ExperiencePoints", ExperiencePoints);
  }
  bool operator==(const PlayerData&) const = default;
};

}  // namespace popcomb
