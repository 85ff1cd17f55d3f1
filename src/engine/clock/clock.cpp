#include "engine/clock/clock.h"

#include <cmath>
#include <ctime>

#include "engine/core/per_run.h"

namespace popcomb::Clock {
namespace {

struct DeviceClock {
  std::optional<DateTime> now;
  // The part of a tick that frames have added but that does not make a whole tick yet.
  double spareTicks = 0;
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
  if (!clock.now) clock.now = SystemNow();
  return *clock.now;
}

void Set(DateTime now) {
  DeviceClock& clock = State();
  clock.now = now;
  clock.spareTicks = 0;
}

void Hold(bool isHeld) { State().isHeld = isHeld; }

bool IsHeld() { return State().isHeld; }

void Advance(double realSeconds) {
  DeviceClock& clock = State();
  if (clock.isHeld || !(realSeconds > 0)) return;
  const double ticks = realSeconds * TimeSpan::kTicksPerSecond + clock.spareTicks;
  const double whole = std::floor(ticks);
  clock.spareTicks = ticks - whole;
  clock.now = Now() + TimeSpan(static_cast<int64_t>(whole));
}

}  // namespace popcomb::Clock
