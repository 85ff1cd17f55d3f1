// The phone's haptics, as the game sees them: impacts of three strengths and a few patterns, behind one global
// switch that the Vibration option sets. Here a pattern becomes a short rumble on a device that has one, and
// every request is recorded, so the playtest driver can tell what the player would have felt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace popcomb {

// In the haptics layer's own order.
enum class HapticTypes {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None
};

const char* HapticTypeName(HapticTypes type);

// One request that reached the layer.
struct HapticRecord {
  // Counts the run's requests from 1, so a reader can take up where it left off.
  uint64_t sequence = 0;
  HapticTypes type = HapticTypes::None;
  // The switch was on, so the device was asked to play it.
  bool isPlayed = false;
  // A device with rumble took it.
  bool isFelt = false;
};

namespace Haptics {

// Off: every request is recorded as silent.
void SetHapticsActive(bool isActive);
bool IsHapticsActive();

// `defaultToRegularVibrate` falls back on a plain buzz where there are no haptics; `alsoRumble` also shakes a
// connected gamepad. On this platform both come to the same rumble.
void Play(HapticTypes type, bool defaultToRegularVibrate = false, bool alsoRumble = false);

// The run's latest requests (the last few thousand), oldest first.
const std::vector<HapticRecord>& Recorded();

}  // namespace Haptics
}  // namespace popcomb
