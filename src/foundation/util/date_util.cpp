/*
 * Converts between Unix milliseconds and local calendar fields, and formats durations as
 * count-down texts. Calendar work runs on naive milliseconds, a local date-time counted as if it
 * were UTC; WallClock's offset is added to get there and subtracted to get back. The way back is
 * the harder one, since the offset depends on the instant still sought. Texts made from
 * milliseconds first round down to whole seconds.
 */
#include "foundation/util/date_util.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "foundation/clock/wall_clock.h"

namespace lk {
namespace {

constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr std::int64_t MS_PER_DAY = 86400 * MS_PER_SECOND;
// In seconds: 100 minutes, the first total whose minutes need three digits.
constexpr std::int64_t MINUTE_FORM_LIMIT = 6000;

// Rounds toward minus infinity where / rounds toward zero, so times before 1970 land on the right
// day: -1 ms is day -1 with 86399999 ms left, the end of 31 December 1969.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Milliseconds of a local date-time read as if it were UTC.
std::int64_t NaiveMs(const LocalDateTime& t) {
  using namespace std::chrono;
  const sys_days day = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                      std::chrono::day{static_cast<unsigned>(t.day)}};
  return day.time_since_epoch().count() * MS_PER_DAY + ((t.hour * 60LL + t.minute) * 60LL + t.second) * MS_PER_SECOND +
         t.millisecond;
}

LocalDateTime FromNaiveMs(std::int64_t naive) {
  using namespace std::chrono;
  const std::int64_t days = FloorDiv(naive, MS_PER_DAY);
  std::int64_t rest = naive - days * MS_PER_DAY;
  const year_month_day date{sys_days{std::chrono::days{days}}};
  LocalDateTime t;
  t.year = static_cast<int>(date.year());
  t.month = static_cast<int>(static_cast<unsigned>(date.month()));
  t.day = static_cast<int>(static_cast<unsigned>(date.day()));
  t.millisecond = static_cast<int>(rest % MS_PER_SECOND);
  rest /= MS_PER_SECOND;
  t.second = static_cast<int>(rest % 60);
  rest /= 60;
  t.minute = static_cast<int>(rest % 60);
  t.hour = static_cast<int>(rest / 60);
  return t;
}

std::int64_t LocalMs(std::int64_t unixMs) { return unixMs + WallClock::OffsetSecondsAt(unixMs) * MS_PER_SECOND; }

// At least two digits, with the sign in front: -5 gives "-05".
std::string TwoDigits(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) {
    digits.insert(0, 2 - digits.size(), '0');
  }
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::int64_t DateUtil::GetMillisecondByDateTime(const LocalDateTime& dateTime) {
  const std::int64_t naive = NaiveMs(dateTime);
  // The offset at the instant depends on the instant itself: guess with the offset a few hours before, then
  // correct once with the offset at the guess.
  const std::int64_t before = naive - WallClock::OffsetSecondsAt(naive - MS_PER_DAY / 4) * MS_PER_SECOND;
  const std::int64_t offsetAtGuess = WallClock::OffsetSecondsAt(before) * MS_PER_SECOND;
  const std::int64_t corrected = naive - offsetAtGuess;
  // A skipped local time has no exact answer and fails this test. With the clock going from +1 h
  // to +2 h at 01:00 UTC, 02:30 gives a guess of 01:30 UTC and a correction of 00:30 UTC, which
  // reads as 01:30 local, so the guess is returned.
  if (LocalMs(corrected) == naive) {
    return corrected;
  }
  return before;
}

std::int64_t DateUtil::GetCurMillisecond() { return WallClock::NowMs(); }

std::int64_t DateUtil::GetTodayLastMillisecond() {
  const LocalDateTime now = ConvertIntDateTime(GetCurMillisecond());
  // The day is added to the calendar date, not to the instant, because a day with a clock change
  // does not last 24 hours; FromNaiveMs carries month ends over.
  const std::int64_t tomorrowNaive = NaiveMs({now.year, now.month, now.day}) + MS_PER_DAY;
  return GetMillisecondByDateTime(FromNaiveMs(tomorrowNaive)) - 1;
}

LocalDateTime DateUtil::ConvertIntDateTime(std::int64_t ms) { return FromNaiveMs(LocalMs(ms)); }

bool DateUtil::IsSameDay(std::int64_t ms1, std::int64_t ms2) {
  return IsSameDay(ConvertIntDateTime(ms1), ConvertIntDateTime(ms2));
}

bool DateUtil::IsSameDay(const LocalDateTime& date1, const LocalDateTime& date2) {
  return date1.year == date2.year && date1.month == date2.month && date1.day == date2.day;
}

// Rounds down, also below zero: 1999 gives 1 and -1 gives -1.
std::int64_t DateUtil::WholeSeconds(std::int64_t totalMs) {
  // Single precision, as the count-down texts have always been computed.
  return static_cast<std::int64_t>(std::floor(static_cast<float>(totalMs) * 0.001f));
}

// 5999 gives "99:59" and 6000 gives "100:00".
std::string DateUtil::ConvertSecond(std::int64_t totalSecond) {
  const std::int64_t minutes = totalSecond / 60;
  const std::int64_t seconds = totalSecond % 60;
  if (totalSecond < MINUTE_FORM_LIMIT) {
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
  }
  return std::to_string(minutes) + ":" + TwoDigits(seconds);
}

// 3661000 gives "01:01:01"; ConvertMilliSecond2 turns the same value into "01:01" and
// ConvertMilliSecondInMin into "61:01".
std::string DateUtil::ConvertMilliSecond(std::int64_t totalMs) {
  const std::int64_t s = WholeSeconds(totalMs);
  return TwoDigits(s / 3600) + ":" + TwoDigits((s / 60) % 60) + ":" + TwoDigits(s % 60);
}

std::string DateUtil::ConvertMilliSecond2(std::int64_t totalMs) {
  const std::int64_t s = WholeSeconds(totalMs);
  return TwoDigits((s / 60) % 60) + ":" + TwoDigits(s % 60);
}

std::string DateUtil::ConvertMilliSecondInMin(std::int64_t totalMs) { return ConvertSecond(WholeSeconds(totalMs)); }

}  // namespace lk
