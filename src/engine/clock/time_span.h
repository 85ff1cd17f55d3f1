// A length of time, in 100 ns ticks: "3 days until the race ends", "infinite lives for 2 hours".
#pragma once

#include <compare>
#include <cstdint>

namespace popcomb {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : _ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  // Fractions are kept to the nearest tick.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);

  constexpr int64_t Ticks() const { return _ticks; }
  // The parts of "2 days, 5 hours, 17 minutes": whole days, then hours 0-23, minutes 0-59, seconds 0-59.
  // A negative span has negative parts.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  // The whole span in one unit, with its fraction.
  constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator*(double factor) const { return TimeSpan(static_cast<int64_t>(_ticks * factor)); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr bool operator==(const TimeSpan& other) const { return _ticks == other._ticks; }
  constexpr std::strong_ordering operator<=>(const TimeSpan& other) const { return _ticks <=> other._ticks; }

 private:
  int64_t _ticks = 0;
};

}  // namespace popcomb
