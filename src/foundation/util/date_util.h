#pragma once

#include <cstdint>
#include <string>

namespace lk {

// A date and time on the local clock.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const LocalDateTime&) const = default;
};

// Calendar time and count-down texts. Milliseconds are true Unix time; local dates and midnights use the offset
// from UTC in force at that instant, so they stay right across summer time.
class DateUtil {
 public:
  // The Unix milliseconds of a local date-time. A local time that a clock change skips or repeats takes the
  // offset in force just before the change.
  static std::int64_t GetMillisecondByDateTime(const LocalDateTime& dateTime);
  static std::int64_t GetCurMillisecond();
  // The last millisecond of the current local day.
  static std::int64_t GetTodayLastMillisecond();
  static LocalDateTime ConvertIntDateTime(std::int64_t ms);
  static bool IsSameDay(std::int64_t ms1, std::int64_t ms2);
  static bool IsSameDay(const LocalDateTime& date1, const LocalDateTime& date2);

  // "mm:ss" below 6000 seconds, "m:ss" with the minutes unwrapped from then on.
  static std::string ConvertSecond(std::int64_t totalSecond);
  // "hh:mm:ss" with the hours unwrapped.
  static std::string ConvertMilliSecond(std::int64_t totalMs);
  // "mm:ss", the hours dropped.
  static std::string ConvertMilliSecond2(std::int64_t totalMs);
  // As ConvertSecond, from milliseconds.
  static std::string ConvertMilliSecondInMin(std::int64_t totalMs);

 private:
  static std::int64_t WholeSeconds(std::int64_t totalMs);
};

}  // namespace lk
