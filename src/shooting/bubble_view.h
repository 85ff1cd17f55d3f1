// The bubble templates: one per kind that the grid or the cannon makes, with its picture, colours and aim-line
// gradient, and the look table that a bubble reads when it changes kind.
//
//   const std::map<BubbleType, Template> templates = BubbleTemplates();
//   Instantiate(templates.at(BubbleType::RED), position, bubblesParent);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"

namespace popcomb {

// What a kind looks like, as its template sets it.
struct BubbleLook {
  BubbleType kind = BubbleType::EMPTY;
  BubbleType firstColor = BubbleType::EMPTY;
  BubbleType secondColor = BubbleType::EMPTY;
  // The picture under content/art/bubbles.
  std::string sprite;
  Gradient lineGradient;
  Color flashColor{0.5F, 0.5F, 0.5F, 1};
  Color explosionColor = kWhite;
  bool isSpecialBubble = false;
};

// The look of a kind that has a template; EMPTY's for any other.
const BubbleLook& LookOfKind(BubbleType kind);
// Kinds that have a template: 43 grid kinds and the 8 balls of boosters and the party ball.
bool HasBubbleTemplate(BubbleType kind);

Template BubbleTemplate(BubbleType kind);
std::map<BubbleType, Template> BubbleTemplates();
// For the scene's two arrays: every kind by its number, and its template at the same index (none where no
// bubble of that kind is ever made).
std::vector<BubbleType> BubbleKindsByIndex();
std::vector<Template> BubbleTemplatesByKind();
// The burst of sparks where a bubble pops, in its colour; it removes itself.
Template PopBurstTemplate(Color color);

// The cannon's palette: the six colours, the two rarest last.
std::vector<BubbleType> BubblesAvailableForCannon();

}  // namespace popcomb
