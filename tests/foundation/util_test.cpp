/*
 * Checks the foundation helpers against exact results: dates and count-down texts, shortened
 * numbers, versions, weighted draws, text scrambling and screen fitting. Several of them work on
 * state shared by the whole process, namely the TZ variable, the clock's sources, the random seed
 * and the cached screen kind. The tests therefore set that state before the calls that depend on
 * it, and the time zone fixture puts the old zone back. Where a helper reports bad input through
 * the log, a LogCapture is created before the call.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/static_state.h"
#include "foundation/clock/wall_clock.h"
#include "foundation/util/date_util.h"
#include "foundation/util/fix_screen_util.h"
#include "foundation/util/num_util.h"
#include "foundation/util/random_util.h"
#include "foundation/util/sorting_layer_enum.h"
#include "foundation/util/string_mix_util.h"
#include "foundation/util/version_util.h"
#include "tests/foundation/log_capture.h"

namespace lk {
namespace {

// Runs a test in a zone with summer time, through the C library's own zone rules.
class BerlinTime : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = getenv("TZ");
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    oldZone = old != nullptr ? old : "";
    hadZone = old != nullptr;
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take up the changed TZ; conversions such as localtime_r need not reread
    // it themselves.
    tzset();
  }
  void TearDown() override {
    if (hadZone) {
      setenv("TZ", oldZone.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    StaticState::ResetAll();
  }
  std::string oldZone;
  // Tells an unset TZ from an empty one, since oldZone is empty in both cases and TearDown must
  // unset only the first.
  bool hadZone = false;
};

TEST_F(BerlinTime, MillisecondsAreUnixTimeAndLocalDatesUseTheOffsetOfTheirInstant) {
  // 2026-07-01 12:00 UTC is 14:00 summer time; 2026-01-01 12:00 UTC is 13:00 winter time.
  const std::int64_t summer = 1'782'907'200'000;
  const std::int64_t winter = 1'767'268'800'000;
  EXPECT_EQ(DateUtil::ConvertIntDateTime(summer), (LocalDateTime{2026, 7, 1, 14, 0, 0, 0}));
  EXPECT_EQ(DateUtil::ConvertIntDateTime(winter), (LocalDateTime{2026, 1, 1, 13, 0, 0, 0}));
  EXPECT_EQ(DateUtil::GetMillisecondByDateTime({2026, 7, 1, 14, 0, 0, 0}), summer);
  EXPECT_EQ(DateUtil::GetMillisecondByDateTime({2026, 1, 1, 13, 0, 0, 0}), winter);
  // 02:30 on the spring change does not exist; it takes the winter offset. On the autumn change it happens twice;
  // the first is taken.
  EXPECT_EQ(DateUtil::GetMillisecondByDateTime({2026, 3, 29, 2, 30, 0, 0}), 1'774'747'800'000);
  // The first 02:30 is still at UTC+2, so it is 00:30 UTC; the second, at UTC+1, would be an hour
  // later.
  EXPECT_EQ(DateUtil::GetMillisecondByDateTime({2026, 10, 25, 2, 30, 0, 0}), 1'792'888'200'000);

  WallClock::SetSources([&] { return summer; }, nullptr);
  EXPECT_EQ(DateUtil::GetCurMillisecond(), summer);
  // The day ends at 22:00 UTC in summer.
  EXPECT_EQ(DateUtil::GetTodayLastMillisecond(), 1'782'943'200'000 - 1);
  const std::int64_t midnight = 1'782'943'200'000;
  // These are 21:59:30 and 22:00:30 UTC: one day in UTC but two in Berlin, so a comparison of UTC
  // days would fail here.
  EXPECT_FALSE(DateUtil::IsSameDay(midnight - 30'000, midnight + 30'000));
  EXPECT_TRUE(DateUtil::IsSameDay(midnight + 30'000, midnight + 3'600'000));
}

TEST(DateUtilTest, CountDownTexts) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // The largest unit grows instead of rolling over: 6000 s is 100 minutes, and 90,000,000 ms is 25
  // hours. 3,723,000 ms is 1 h 2 min 3 s, of which ConvertMilliSecond2 leaves out the hour. Part
  // seconds are cut off, so 59,999 ms shows 59.
  const Case cases[] = {
      {DateUtil::ConvertSecond(5999), "99:59"},
      {DateUtil::ConvertSecond(6000), "100:00"},
      {DateUtil::ConvertSecond(65), "01:05"},
      {DateUtil::ConvertMilliSecond(3'723'000), "01:02:03"},
      {DateUtil::ConvertMilliSecond(90'000'000), "25:00:00"},
      {DateUtil::ConvertMilliSecond2(3'723'000), "02:03"},
      {DateUtil::ConvertMilliSecondInMin(600'000), "10:00"},
      {DateUtil::ConvertMilliSecondInMin(59'999), "00:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(NumUtilTest, ShortNumberTexts) {
  EXPECT_EQ(NumUtil::ConvertNumber(9999), "9999");
  EXPECT_EQ(NumUtil::ConvertNumber(-123456), "-123456");
  EXPECT_EQ(NumUtil::ConvertNumber(12345), "12.3k");
  // 12.25 is an exact tie and goes up to 12.3; printf's usual rounding to even would give 12.2.
  EXPECT_EQ(NumUtil::ConvertNumber(12250), "12.3k");
  // The unit is chosen before rounding: a value just under ten million keeps k, although it then
  // rounds up to 10000.0.
  EXPECT_EQ(NumUtil::ConvertNumber(9'999'999), "10000.0k");
  EXPECT_EQ(NumUtil::ConvertNumber(10'000'000), "10.0m");
  EXPECT_EQ(NumUtil::ConvertNumber(12'345'678'901), "12.3b");
  EXPECT_TRUE(NumUtil::InRangeInclude(5, 5, 6));
  EXPECT_FALSE(NumUtil::InRangeInclude(7, 5, 6));
}

TEST(VersionUtilTest, ComparesThreePartVersions) {
  // Parts compare as numbers, so 2 is below 10 in the second place; as plain text the order would
  // be the opposite.
  EXPECT_LT(VersionUtil::CmpVersion("1.2.10", "1.10.0"), 0);
  EXPECT_EQ(VersionUtil::CmpVersion("2.0.1", "2.0.1"), 0);
  EXPECT_FALSE(VersionUtil::IsProdVersion("0.9.9"));
  EXPECT_TRUE(VersionUtil::IsProdVersion("1.0.0"));
  LogCapture log;
  EXPECT_FALSE(VersionUtil::GetVersionList("1.0").has_value());
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "version:1.0 format error"));
  // A version that does not split into three parts counts as not production, however high its
  // first number.
  EXPECT_FALSE(VersionUtil::IsProdVersion("2.0"));
  // A part that is not a number becomes 0 and is logged, but the list is still returned, unlike
  // for a wrong count of parts.
  EXPECT_EQ(VersionUtil::GetVersionList("1.x.3"), (std::array<int, 3>{1, 0, 3}));
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "parse version:1.x.3 fail, x is not digit"));
}

TEST(RandomUtilTest, WeightsDrawInProportionAndAZeroWeightNever) {
  RandomUtil::Seed(7);
  std::vector<int> counts(3, 0);
  for (int i = 0; i < 30000; ++i) {
    ++counts[static_cast<std::size_t>(RandomUtil::RandomIndexByWeight({1, 0, 2}))];
  }
  EXPECT_EQ(counts[1], 0);
  // Weights 1 and 2 of 3 give about 10,000 and 20,000 of the 30,000 draws. The standard deviation
  // is about 82, so a margin of 500 is roughly six of them.
  EXPECT_NEAR(counts[0], 10000, 500);
  EXPECT_NEAR(counts[2], 20000, 500);
  // With no weight to draw from, whether all are zero or the list is empty, the index is -1, which
  // callers must check before using it.
  EXPECT_EQ(RandomUtil::RandomIndexByWeight({0, 0}), -1);
  EXPECT_EQ(RandomUtil::RandomIndexByWeight({}), -1);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(RandomUtil::RandomIndexByWeight({0, 5}), 1);
    const int draw = RandomUtil::RandomInclude(3, 4);
    EXPECT_TRUE(draw == 3 || draw == 4);
    // The upper bound is left out, so 3 is the only possible result.
    EXPECT_EQ(RandomUtil::RandomExclude(3, 4), 3);
    const float f = RandomUtil::RandomExclude(0.5f, 1.0f);
    EXPECT_TRUE(f >= 0.5f && f < 1.0f);
  }
  const std::string text = RandomUtil::RandomString(16);
  EXPECT_EQ(text.size(), 16u);
  EXPECT_EQ(text.find_first_not_of(RandomUtil::RANDOM_STR_TEMPLATE), std::string::npos);
  EXPECT_THROW(RandomUtil::RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(StringMixUtilTest, ScramblesAndRevealsTogether) {
  // Holds multi-byte UTF-8 as well as ASCII, so the round trip covers bytes above 127 too.
  const std::string hidden = "燈籠小館 made here";
  const std::string mixed = StringMixUtil::Encode(hidden);
  EXPECT_EQ(mixed.find("made"), std::string::npos);
  EXPECT_EQ(StringMixUtil::Decode(mixed), hidden);
  EXPECT_THROW(StringMixUtil::Decode("not base64!"), std::invalid_argument);
  EXPECT_EQ(SortingLayerEnumUtil::GetName(SortingLayerEnum::UI_EFFECT), "UIEffect");
  LogCapture log;
  // A value outside the enum gives an empty name and a log entry rather than an exception.
  EXPECT_EQ(SortingLayerEnumUtil::GetName(static_cast<SortingLayerEnum>(9)), "");
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "unknown layer:9"));
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

TEST(FixScreenUtilTest, ClassifiesTheWindowAndFitsPicturesWithoutEnlarging) {
  EXPECT_EQ(FixScreenUtil::Detect(750, 1334), FixScreenEnum::Phone);
  EXPECT_EQ(FixScreenUtil::Detect(1536, 2048), FixScreenEnum::Pad);
  FixScreenUtil::screenSize = [] { return glm::vec2(1536, 2048); };
  EXPECT_EQ(FixScreenUtil::GetFixScreenEnum(), FixScreenEnum::Pad);
  // Without a size source, only the cached answer can still be Pad; once Reset has dropped it, the
  // answer is Phone.
  FixScreenUtil::screenSize = nullptr;
  EXPECT_EQ(FixScreenUtil::GetFixScreenEnum(), FixScreenEnum::Pad);  // cached
  FixScreenUtil::Reset();
  EXPECT_EQ(FixScreenUtil::GetFixScreenEnum(), FixScreenEnum::Phone);
  // The smaller of the two ratios scales both sides: 100/200 = 0.5 gives 100 by 50, and below
  // 100/400 = 0.25 gives 25 by 100. The 50 by 50 picture would need a factor of 2, so it keeps its
  // size.
  EXPECT_EQ(ImageSizeFit({100, 100}, {200, 100}), glm::vec2(100, 50));
  EXPECT_EQ(ImageSizeFit({100, 100}, {50, 50}), glm::vec2(50, 50));
  EXPECT_EQ(ImageSizeFit({100, 100}, {100, 400}), glm::vec2(25, 100));
}

}  // namespace
}  // namespace lk
