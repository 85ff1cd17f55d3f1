// What the events, rank and team pages share: the evening sky with its drifting clouds and a gold title plate
// under the top bar.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace popcomb {

// Which sides of a page's sky reach beyond the game's centred part into a wide window. Only the outer sides of
// the first and the last page do: elsewhere the neighbouring page fills the window, and a sky reaching over it
// would cover its edge.
enum class SkyReach { None, Right };

// Dresses a page's root; returns the title plate's node.
Ref<Node> TabPageChrome(Ref<Node> root, std::string title, SkyReach reach = SkyReach::None);
// The cream card of a page whose feature is still on its way: a picture in a burst of rays over the "Coming Soon"
// line and a line that says what is coming.
Ref<Node> ComingSoonCard(Ref<Node> parent, std::string picture, Vec2 pictureSize, std::string note);

}  // namespace popcomb
