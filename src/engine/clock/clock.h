// The device's clock: the one place that the game asks for the date, so that a run repeats with the same start.
// It starts from the system's local time (or a start that was given) and then runs with the frames' real time,
// so a stepped run sees exactly the time its frames add up to.
#pragma once

#include "engine/clock/date_time.h"

namespace popcomb::Clock {

DateTime Now();
// Today at midnight.
inline DateTime Today() { return Now().Date(); }

// From now on the clock reads `now` and runs on from there.
void Set(DateTime now);
// A held clock does not move with the frames; Set still moves it.
void Hold(bool isHeld);
bool IsHeld();

// The system's local time now, for where the real world is meant.
DateTime SystemNow();

// For the frame loop, with the frame's real length, suspensions included.
void Advance(double realSeconds);

}  // namespace popcomb::Clock
