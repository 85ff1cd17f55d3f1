/*
 * Converts between 100 ns ticks and calendar dates, ISO text and packed numbers. A DateTime stores
 * only its ticks, so the year, month and day are worked out again on each request by way of days
 * from 1970. Parsing reads fields from left to right with IsoReader and checks their ranges before
 * it builds the date. Sums and packed values end in FromTicks, which keeps them inside the
 * calendar.
 */
#include "engine/clock/date_time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace popcomb {
namespace {

// Ticks count from the year 1 but the civil conversions count from 1970, so this is added one way
// and subtracted the other.
constexpr int64_t kDaysBefore1970 = 719162;
// Bits 62 and 63. The largest tick count is below 2^62, so clearing them loses no part of a valid
// time.
constexpr int64_t kKindBits = int64_t{3} << 62;

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The month must be 1 to 12, as it indexes the table unchecked.
int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 in the proleptic Gregorian calendar, and back; eras of 400 years repeat exactly.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // The year is counted from March, which puts the leap day at its very end; January and February
  // belong to the year before.
  year -= month <= 2 ? 1 : 0;
  // Division truncates towards zero, so the 399 makes negative years round down: year -1 falls in
  // era -1, not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Counting months from March as 0, (153 * m + 2) / 5 is the number of days before month m:
  // April, m = 1, gives 31.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + dayOfEra - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Leap days are taken out before dividing by 365. The last day of an era, 146096, becomes 146096
  // - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Undoes the month formula of DaysFromCivil: day 31 of the shifted year gives month 1, April,
  // and the next line makes it day 1.
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970); }

// Reads the text from left to right; each step names what it expected when it fails.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : _text(text) {}

  // The width is fixed, so a month of "07" passes and "7" fails. The length is checked before any
  // character is read, and the position moves only on success.
  int Number(int digits, const char* what) {
    int value = 0;
    const char* begin = _text.data() + _at;
    // from_chars would take a leading '-', which no field of the date has.
    if (_at + digits > _text.size() ||
        !std::all_of(begin, begin + digits, [](char c) { return c >= '0' && c <= '9'; }) ||
        std::from_chars(begin, begin + digits, value).ptr != begin + digits) {
      Fail(fmt::format("{} should be {} digits", what, digits));
    }
    _at += digits;
    return value;
  }
  void Expect(char separator, const char* after) {
    if (!Take(separator)) Fail(fmt::format("'{}' should follow the {}", separator, after));
  }
  // Leaves the position alone when the character does not match, so optional parts can be tried in
  // turn.
  bool Take(char character) {
    if (_at >= _text.size() || _text[_at] != character) return false;
    ++_at;
    return true;
  }
  bool TakeTimeSeparator() { return Take('T') || Take(' '); }
  bool AtEnd() const { return _at == _text.size(); }
  // Up to seven digits of a second, as ticks.
  int64_t Fraction() {
    int64_t ticks = 0;
    int digits = 0;
    while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
      // A tick is the seventh decimal of a second, so an eighth digit is refused rather than
      // dropped.
      if (++digits > 7) Fail("the fraction of a second should have at most 7 digits");
      ticks = ticks * 10 + (_text[_at++] - '0');
    }
    if (digits == 0) Fail("digits should follow the '.'");
    // Pads to seven digits: ".25" reads as 25 and becomes 2500000 ticks, a quarter of a second.
    for (; digits < 7; ++digits) ticks *= 10;
    return ticks;
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::invalid_argument(fmt::format("'{}' is not a date and time like 2030-01-07T12:00:00: {}", _text, why));
  }

 private:
  std::string_view _text;
  size_t _at = 0;
};

}  // namespace

// These round to the nearest tick instead of cutting off: a sixtieth of a second is 166667 ticks.
TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(std::llround(days * kTicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(std::llround(hours * kTicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(std::llround(minutes * kTicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(std::llround(seconds * kTicksPerSecond)); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before DaysInMonth uses it as an index, so the order of these conditions
  // matters.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range(
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02} is no date", year, month, day, hour, minute, second));
  }
  const int64_t days = DaysFromCivil(year, month, day) + kDaysBefore1970;
  _ticks = days * TimeSpan::kTicksPerDay + TimeSpan(0, hour, minute, second).Ticks();
}

DateTime DateTime::operator+(TimeSpan span) const {
  // A span long enough to pass the end of int64_t still stops at the end of the calendar.
  int64_t ticks = 0;
  if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks)) return span.Ticks() > 0 ? Max() : Min();
  return FromTicks(ticks);
}

DateTime DateTime::operator-(TimeSpan span) const {
  int64_t ticks = 0;
  // Subtracting a negative span moves forward, so overflow there stops at the latest date, the
  // reverse of operator+.
  if (__builtin_sub_overflow(_ticks, span.Ticks(), &ticks)) return span.Ticks() < 0 ? Max() : Min();
  return FromTicks(ticks);
}

int DateTime::Year() const { return CivilOf(_ticks).year; }
int DateTime::Month() const { return CivilOf(_ticks).month; }
int DateTime::Day() const { return CivilOf(_ticks).day; }

// Day 0 gives (0 + 1) % 7 = 1, Monday, and day 6 gives 0, Sunday, as the enum starts with Sunday.
DayOfWeek DateTime::WeekDay() const {
  // The first day of the year 1 was a Monday.
  return static_cast<DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

std::string DateTime::ToIso() const {
  const Civil civil = CivilOf(_ticks);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, civil.month, civil.day, Hour(),
                                 Minute(), Second());
  const int64_t fraction = _ticks % TimeSpan::kTicksPerSecond;
  if (fraction != 0) {
    // The leading zeros carry the place value: 50000 ticks become "0050000" and then "005". A
    // digit other than 0 exists here, so the trim leaves at least one.
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text;
}

DateTime DateTime::ParseIso(std::string_view text) {
  IsoReader reader(text);
  const int year = reader.Number(4, "the year");
  reader.Expect('-', "year");
  const int month = reader.Number(2, "the month");
  reader.Expect('-', "month");
  const int day = reader.Number(2, "the day");
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t fraction = 0;
  if (reader.TakeTimeSeparator()) {
    hour = reader.Number(2, "the hour");
    reader.Expect(':', "hour");
    minute = reader.Number(2, "the minute");
    if (reader.Take(':')) {
      second = reader.Number(2, "the second");
      if (reader.Take('.')) fraction = reader.Fraction();
    }
  }
  if (!reader.AtEnd()) reader.Fail("it goes on after the time (a local time has no zone)");
  // This has to come before the day check, which looks the month up in a table.
  if (year < 1 || month < 1 || month > 12) reader.Fail("there is no such month");
  if (day < 1 || day > DaysInMonth(year, month)) reader.Fail("there is no such day in that month");
  // Number accepts digits alone, so no field can be negative and upper bounds are enough.
  if (hour > 23 || minute > 59 || second > 59) reader.Fail("there is no such time of day");
  // The constructor takes whole seconds, so the fraction is added as ticks afterwards.
  return FromTicks(DateTime(year, month, day, hour, minute, second).Ticks() + fraction);
}

// Catching this one type is enough for bad dates, because ParseIso checks the ranges before the
// constructor could throw std::out_of_range.
std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
  try {
    return ParseIso(text);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

DateTime DateTime::FromPacked(int64_t packed) { return FromTicks(packed & ~kKindBits); }

std::optional<DateTime> DateTime::FromPackedText(std::string_view text) {
  int64_t packed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
  // The whole text must be one number that fits in 64 bits: a trailing space or letter stops the
  // read early and gives nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return FromPacked(packed);
}

}  // namespace popcomb
