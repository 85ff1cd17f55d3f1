#include "engine/clock/clock.h"

#include <ctime>

#include "engine/core/per_run.h"

namespace popcomb::Clock {
namespace {

struct DeviceClock {
  // When the clock was last set, and the real time that the frames have added since; kept apart so that
  // sixty frames of 1/60 s add up to exactly one second.
  std::optional<DateTime> setTo;
  double runSeconds = 0;
  bool isHeld = false;
};

DeviceClock& State() { return PerRun<DeviceClock>(); }

}  // namespace

DateTime SystemNow() {
  timespec moment{};
  clock_gettime(CLOCK_REALTIME, &moment);
  tm local{};
  localtime_r(&moment.tv_sec, &local);
  const DateTime seconds(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec == 60 ? 59 : local.tm_sec);
  return seconds + TimeSpan(moment.tv_nsec / 100);
}

DateTime Now() {
  DeviceClock& clock = State();
  if (!clock.setTo) clock.setTo = SystemNow();
  return *clock.setTo + TimeSpan::FromSeconds(clock.runSeconds);
}

void Set(DateTime now) {
  DeviceClock& clock = State();
  clock.setTo = now;
  clock.runSeconds = 0;
}

void Hold(bool isHeld) { State().isHeld = isHeld; }

bool IsHeld() { return State().isHeld; }

void Advance(double realSeconds) {
  DeviceClock& clock = State();
  if (clock.isHeld || !(realSeconds > 0)) return;
  if (!clock.setTo) clock.setTo = SystemNow();
  clock.runSeconds += realSeconds;
}

}  // namespace popcomb::Clock
