// What a leaderboard row asks of the profile: to draw an entry's avatar, frame and level badge into a holder, the
// player's own from the save record or, for a simulated player, one derived from its name. The profile's drawer is
// bound at start-up; an empty one leaves the row without an avatar.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "services/save/game_data.h"

namespace popcomb {

class Node;

namespace Ports {

using SeededAvatarDrawer =
    std::function<void(Ref<Node> holder, bool isPlayer, const std::string& seed, const GameData& gameData)>;

inline SeededAvatarDrawer& SeededAvatar() {
  static SeededAvatarDrawer draw;
  return draw;
}

// Hides the level badge of the avatar drawn into `holder`: the top places show none.
using SeededAvatarBadgeHide = std::function<void(Ref<Node> holder)>;

inline SeededAvatarBadgeHide& SeededAvatarBadgeHider() {
  static SeededAvatarBadgeHide hide;
  return hide;
}

}  // namespace Ports
}  // namespace popcomb
