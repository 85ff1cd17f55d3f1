/*
 * Turns each haptic request into a rumble of set strength and length and keeps a record of it,
 * whether or not it was played. The switch, the counter and the records live in one state object
 * per run, so a new run starts with haptics on and an empty list.
 */
#include "platform/haptics.h"

#include <utility>

#include "engine/core/per_run.h"
#include "engine/window/window.h"

namespace popcomb {
namespace {

struct Buzz {
  float strength = 0;
  float seconds = 0;
};

// A run that nobody reads keeps only its latest requests.
constexpr size_t kMaxRecorded = 4096;

struct HapticsState {
  bool isActive = true;
  uint64_t lastSequence = 0;
  std::vector<HapticRecord> recorded;
};

HapticsState& State() { return PerRun<HapticsState>(); }

// How each pattern feels as a rumble: patterns are a little longer than impacts.
Buzz BuzzOf(HapticTypes type) {
  // Strength and seconds vary separately: RigidImpact is the strongest but lasts 0.02 s, while
  // HeavyImpact is a little weaker at 0.9 and lasts 0.05 s.
  switch (type) {
    case HapticTypes::Selection: return {0.2F, 0.02F};
    case HapticTypes::Success: return {0.5F, 0.08F};
    case HapticTypes::Warning: return {0.6F, 0.1F};
    case HapticTypes::Failure: return {0.8F, 0.12F};
    case HapticTypes::LightImpact: return {0.3F, 0.03F};
    case HapticTypes::MediumImpact: return {0.55F, 0.04F};
    case HapticTypes::HeavyImpact: return {0.9F, 0.05F};
    case HapticTypes::RigidImpact: return {1.0F, 0.02F};
    case HapticTypes::SoftImpact: return {0.4F, 0.06F};
    case HapticTypes::None: return {};
  }
  return {};
}

}  // namespace

const char* HapticTypeName(HapticTypes type) {
  switch (type) {
    case HapticTypes::Selection: return "Selection";
    case HapticTypes::Success: return "Success";
    case HapticTypes::Warning: return "Warning";
    case HapticTypes::Failure: return "Failure";
    case HapticTypes::LightImpact: return "LightImpact";
    case HapticTypes::MediumImpact: return "MediumImpact";
    case HapticTypes::HeavyImpact: return "HeavyImpact";
    case HapticTypes::RigidImpact: return "RigidImpact";
    case HapticTypes::SoftImpact: return "SoftImpact";
    case HapticTypes::None: return "None";
  }
  return "None";
}

namespace Haptics {

void SetHapticsActive(bool isActive) { State().isActive = isActive; }
bool IsHapticsActive() { return State().isActive; }

void Play(HapticTypes type, bool /*defaultToRegularVibrate*/, bool /*alsoRumble*/) {
  HapticsState& state = State();
  HapticRecord record{
      .sequence = ++state.lastSequence, .type = type, .isPlayed = state.isActive && type != HapticTypes::None};
  // With the switch off, or for None, the device is not asked and isFelt stays false.
  if (record.isPlayed) {
    const Buzz buzz = BuzzOf(type);
    record.isFelt = Device::Vibrate(buzz.strength, buzz.seconds);
  }
  // The oldest record goes first, but numbering carries on: after 4097 requests the list holds
  // sequences 2 to 4097. Readers should compare sequences, not positions.
  if (state.recorded.size() >= kMaxRecorded) state.recorded.erase(state.recorded.begin());
  state.recorded.push_back(record);
}

// This is the live list, not a copy: the next Play changes it and may move its elements.
const std::vector<HapticRecord>& Recorded() { return State().recorded; }

}  // namespace Haptics
}  // namespace popcomb
