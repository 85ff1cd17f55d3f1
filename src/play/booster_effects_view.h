// The world templates of the booster balls' effects: the bomb's blast, the fireball's burst, the sparks of the
// aimed balls, and the markers that show while aiming which bubbles a booster will destroy.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace popcomb {

// Effects remove themselves when done.
Template BombBlastTemplate();
Template FireballBurstTemplate();
Template BoosterSparksTemplate();
// The shooting star's sparks in the colour it takes.
Template ColourSparksTemplate(Color colour);
// The shooting star's line to one bubble of its chain: one unit long from the node to the right, scaled to reach.
Template StarLineTemplate(Color colour);
// Sparks drawn in around the shooting star while its lines reach out; they go when it shrinks.
Template StarGatherTemplate(Color colour);
// Markers live until the aiming ball clears them.
Template TargetMarkerTemplate();
Template EmptyCellMarkerTemplate();
Template BlastCentreMarkerTemplate();
Template InvalidShotMarkerTemplate();

}  // namespace popcomb
