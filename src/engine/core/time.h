// Frame time. Game time follows the time scale; real time does not.
#pragma once

#include <cstdint>

namespace popcomb::Time {

inline constexpr float kPhysicsStep = 0.02F;
// A stall or a suspension counts as one frame of at most this length.
inline constexpr float kLongestFrame = 1.0F / 3;

// The length of this frame in game time; inside a physics step, kPhysicsStep.
float Delta();
float RealDelta();
// Seconds since launch.
double Now();
double RealNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

// What the window's loop aims for. With a sync count above 0 it waits for that many refreshes instead.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
int VerticalSyncCount();
void SetVerticalSyncCount(int refreshes);

// How far the present lies between the last physics step and the next, 0 to 1.
float PhysicsBlend();

// For the frame loop.
void BeginFrame(double realSeconds);
// Takes one step's worth of the game time owed to physics; false when less than that is left.
bool BeginPhysicsStep();

}  // namespace popcomb::Time
