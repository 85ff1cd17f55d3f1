// The profile's pieces on the home tab: the avatar button at the top of the left column and the avatar screen
// with its three lists, the buy panel and the first-time name introduction. Also the avatar of a leaderboard row.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "home/avatar_views.h"

namespace popcomb {

// The button goes into `column`; the screen and its panels cover `screen`.
void BuildAvatarCustomization(Ref<Node> column, Ref<Node> screen);

// A round avatar with its frame and level badge, `size` across, for a row of a leaderboard.
Ref<SeededAvatarController> BuildSeededAvatar(Ref<Node> parent, Vec2 size, Vec2 position);

// Draws an entry's avatar into `holder`, building it there the first time: the leaderboard's drawer.
void DrawSeededAvatar(Ref<Node> holder, bool isPlayer, const std::string& seed, const GameData& gameData);
// Hides the level badge of the avatar drawn into `holder`, when there is one.
void HideSeededAvatarBadge(Ref<Node> holder);

}  // namespace popcomb
