// The physics layers and tags of the level field, shared by the grid, the cannon and the collectors.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace popcomb {

namespace FieldLayer {
inline constexpr int kGridBubble = 8;
inline constexpr int kCannonBall = 9;
inline constexpr int kFallingBubble = 10;
inline constexpr int kSnapSpot = 11;
inline constexpr int kWall = 12;
// The sliding cup and the multiplier blocks: they meet falling bubbles only, never the shot in flight.
inline constexpr int kFallCatcher = 13;
// The bonus cups, which take the bonus balls from the cannon.
inline constexpr int kBonusCatcher = 14;
// The in-play coin: shots reach it, falling bubbles pass it by.
inline constexpr int kCoin = 15;
// The wall feeler of a booster ball that flies through the grid: it meets the walls and nothing else.
inline constexpr int kWallFeeler = 16;
// The star floor beside the cannon: falling bubbles and bonus balls land on it, a shot in flight passes it.
inline constexpr int kStarFloor = 17;
// The balls of the bonus stage: thrown, not shot, they fall past the grid's falling bubbles onto the floor and
// into the cups.
inline constexpr int kBonusBall = 18;
// The floating walls that keep a floating grid in view: they meet the grid's bubbles only.
inline constexpr int kGridBoundary = 19;
inline constexpr int kLayerCount = 32;
}  // namespace FieldLayer

namespace FieldTag {
inline constexpr std::string_view kBubble = "bubble";
inline constexpr std::string_view kCannonBubble = "CannonBubble";
inline constexpr std::string_view kSideWall = "SideWall";
inline constexpr std::string_view kTopWall = "TopWall";
inline constexpr std::string_view kGroundsParent = "GroundsParent";
}  // namespace FieldTag

// The aim cast sees grid bubbles, walls and cannon balls, never falling bodies.
inline constexpr LayerMask kAimCastLayers = MaskOf(FieldLayer::kGridBubble, FieldLayer::kWall, FieldLayer::kCannonBall);

}  // namespace popcomb
