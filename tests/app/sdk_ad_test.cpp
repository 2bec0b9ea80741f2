/*
 * Drives a rewarded-video manager with scripted device messages and checks which results reach the
 * game's listener. SetUp builds an engine, points the wall clock at nowMs, installs a device side
 * that logs method names, and asks for one ad whose listener fills heard. Play then moves nowMs
 * and delivers each message through the bridge, and the tests read heard, through Rewards or
 * directly, and calls. The clock has to be moved before each delivery, because the manager judges
 * a watch by the time between its messages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/clock/wall_clock.h"
#include "rules/online/sdk/native_bridge.h"
#include "rules/online/sdk/zelto_ad_mgr.h"

namespace lk {
namespace {

// A live advertisement manager on an engine, with a clock the test moves and a device side that records calls.
class AdMgrTest : public ::testing::Test {
 protected:
  // Also called by hand between table cases, so it clears both logs itself instead of relying on a
  // new fixture object. nowMs is not put back: a later case starts where the last one ended, which
  // is harmless because Play counts from its own start.
  void SetUp() override {
    heard.clear();
    calls.clear();
    engine = std::make_unique<Engine>(time, LK_ASSET_DIR, 1);
    WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 0; });
    NativeBridge::Install([this](const std::string&, const std::string& method, const std::vector<std::string>&) {
      calls.push_back(method);
      return std::string();
    });
    ad = &engine->GetWorld().SceneRoot().AddChild("ads").AddComponent<ZeltoAdMgr>();
    ad->ShowRewardAd("offline_earning_ad", [this](AdResultEnum result) { heard.push_back(result); });
  }
  void TearDown() override {
    engine.reset();
    StaticState::ResetAll();
  }
  // Messages as the SDK sends them, each at its time in ms after the start.
  void Play(const std::vector<std::pair<std::int64_t, std::string>>& messages) {
    const std::int64_t start = nowMs;
    // Times count from the start of the script, not from the previous message: 5000 followed by
    // 5100 leaves 100 ms between the two.
    for (const auto& [at, text] : messages) {
      nowMs = start + at;
      NativeBridge::Deliver(ZeltoAdMgr::RECEIVER, "RewardAdCallback", text);
    }
  }
  int Rewards() const {
    int count = 0;
    for (AdResultEnum result : heard) count += result == AdResultEnum::PLAY_SUCCESS ? 1 : 0;
    return count;
  }

  ManualTimeSource time{1'700'000'000'000};
  std::int64_t nowMs = 1'700'000'000'000;
  std::unique_ptr<Engine> engine;
  ZeltoAdMgr* ad = nullptr;
  std::vector<std::string> calls;
  std::vector<AdResultEnum> heard;
};

// A show pays through PLAY_SUCCESS, or through a CLOSE more than 14000 ms after SHOW: 14001 pays,
// 14000 does not. Once a show has paid or closed, nothing further pays until the next SHOW, so the
// close at 30000 in "second close" adds nothing.
TEST_F(AdMgrTest, EachShowPaysAtMostOnce) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, std::string>> messages;
    int rewards;
  };
  const std::vector<Case> cases = {
      {"watched", {{0, "SHOW"}, {5000, "PLAY_SUCCESS"}, {5100, "CLOSE"}}, 1},
      {"closed early", {{0, "SHOW"}, {3000, "CLOSE"}}, 0},
      {"closed after a long watch", {{0, "SHOW"}, {14001, "CLOSE"}}, 1},
      {"closed exactly at the limit", {{0, "SHOW"}, {14000, "CLOSE"}}, 0},
      {"reward repeated", {{0, "SHOW"}, {5000, "PLAY_SUCCESS"}, {5001, "PLAY_SUCCESS"}, {5100, "CLOSE"}}, 1},
      {"reward after the close", {{0, "SHOW"}, {3000, "CLOSE"}, {3100, "PLAY_SUCCESS"}}, 0},
      {"close without a show", {{20000, "CLOSE"}}, 0},
      {"second close", {{0, "SHOW"}, {15000, "CLOSE"}, {30000, "CLOSE"}}, 1},
      {"two shows", {{0, "SHOW"}, {100, "PLAY_SUCCESS"}, {200, "CLOSE"}, {300, "SHOW"}, {400, "PLAY_SUCCESS"}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ends the engine of the previous round, or the one gtest set up before the body, so that no
    // show state carries over into the next case.
    TearDown();
    SetUp();
    Play(c.messages);
    EXPECT_EQ(Rewards(), c.rewards);
    // A close is never handed on as such: the listener hears its effect, if there is one, but not
    // CLOSE itself.
    for (AdResultEnum result : heard) EXPECT_NE(result, AdResultEnum::CLOSE);
  }
}

TEST_F(AdMgrTest, ACloseLoadsTheNextVideo) {
  Play({{0, "SHOW"}, {100, "CLOSE"}});
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "loadRewardAd");
}

TEST(AdResultParseTest, ReadsTheNameBeforeTheSeparator) {
  EXPECT_EQ(AdResultEnumHelper::ParseString("LOAD_FAILED"), AdResultEnum::LOAD_FAILED);
  EXPECT_EQ(AdResultEnumHelper::ParseString("load_failed"), AdResultEnum::ILLEGAL);
  EXPECT_EQ(AdResultEnumHelper::ParseString(""), AdResultEnum::ILLEGAL);
}

// Only the part before the first * names the result. "*SHOW" has an empty name there, so it is
// ILLEGAL and not SHOW, and the listener still hears it.
TEST_F(AdMgrTest, FurtherTextAfterTheSeparatorIsIgnored) {
  Play({{0, "LOAD_FAILED*no fill*3"}, {1, "*SHOW"}});
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], AdResultEnum::LOAD_FAILED);
  EXPECT_EQ(heard[1], AdResultEnum::ILLEGAL);
}

}  // namespace
}  // namespace lk
