// The daily features' objects: their managers with the shipped days, and their screens and home tiles.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// The challenge's and the special levels' managers stay for the run; the gift's lives with the home scene.
void DailyChallengeManagerTemplate(Ref<Node> root);
void SpecialLevelManagerTemplate(Ref<Node> root);
void DailyGiftManagerTemplate(Ref<Node> root);

}  // namespace popcomb
