// A local date and time, from the year 1 to 9999, in 100 ns ticks since 0001-01-01T00:00:00. The tick count is
// also its packed 64-bit form, and the decimal text of that number its packed text, as the store keeps dates.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/time_span.h"

namespace popcomb {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

  // 0001-01-01T00:00:00, the earliest date, which also stands for "never".
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date that does not exist, such as February 30.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime Min() { return DateTime(); }
  static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
  // Ticks out of range are brought to the nearest end.
  static constexpr DateTime FromTicks(int64_t ticks) {
    DateTime date;
    date._ticks = ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
    return date;
  }

  constexpr int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;    // 1 to 31
  int Hour() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60); }
  DayOfWeek WeekDay() const;
  // Midnight at the start of this day.
  DateTime Date() const { return FromTicks(_ticks - _ticks % TimeSpan::kTicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // Going past either end stops there.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

  // "2030-01-07T12:00:00"; a fraction of a second follows only when there is one.
  std::string ToIso() const;
  // Takes "2030-01-07", "2030-01-07T12:00", "2030-01-07T12:00:00" and "2030-01-07T12:00:00.25" (a space may stand
  // for the T). Throws std::invalid_argument that names the text and what is wrong with it.
  static DateTime ParseIso(std::string_view text);
  static std::optional<DateTime> TryParseIso(std::string_view text);

  int64_t Packed() const { return _ticks; }
  // The two top bits, where some writers keep a kind of date, are not part of the time and are ignored.
  static DateTime FromPacked(int64_t packed);
  std::string PackedText() const { return std::to_string(_ticks); }
  // Empty or malformed text gives nothing.
  static std::optional<DateTime> FromPackedText(std::string_view text);

 private:
  int64_t _ticks = 0;
};

}  // namespace popcomb
