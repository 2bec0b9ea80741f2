/*
 * Drives the game's refresh clock and its task runner with time the tests control, and checks what
 * runs, in which order and how often. The fixture puts its own functions into the process-wide
 * wall clock, ports and refresh events, and these write to a shared log whose order the tests
 * compare. Regular ticks and delays follow the time given to Update, a pause is measured on the
 * wall clock, and tasks read a time source of their own. The last test joins the parts on a real
 * engine. As the hooks are static, each test that sets them has to end with StaticState::ResetAll.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/clock/task.h"
#include "foundation/clock/task_mgr.h"
#include "foundation/clock/wall_clock.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/ports.h"
#include "tests/foundation/log_capture.h"

namespace lk {
namespace {

// A clock in "Home" (or not) with a wall clock the test sets, recording what the ticks did in order.
class ClockTest : public ::testing::Test {
 protected:
  // The functions read nowMs and home when called, so a test moves the wall clock or leaves home
  // just by setting the field.
  void SetUp() override {
    WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 0; });
    FoundationPorts::isHomeScene = [this] { return home; };
    FoundationPorts::advanceMainTick = [this](int ms) { log.push_back("tiles " + std::to_string(ms)); };
    FoundationPorts::advanceCountDownTick = [this](int ms) { log.push_back("services " + std::to_string(ms)); };
    Listen(RefreshEventHolder::ON_MAIN_REFRESH_DATA, "main data");
    Listen(RefreshEventHolder::ON_MAIN_REFRESH_UI, "main ui");
    Listen(RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA, "count data");
    Listen(RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI, "count ui");
    RefreshEventHolder::ON_GAME_PAUSE.Add(this, [this] { log.push_back("pause"); });
    RefreshEventHolder::ON_GAME_RESUME.Add(this, [this] { log.push_back("resume"); });
    RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Add(this, [this] { ++saveTicks; });
  }
  // The hooks capture the fixture, and the static state holding them outlives it. Left in place,
  // they would reach into a destroyed object during a later test.
  void TearDown() override { StaticState::ResetAll(); }

  void Listen(RefreshEvent& event, std::string name) {
    // The name is captured by value because the listener is called long after Listen has returned.
    event.Add(this, [this, name](int ms) { log.push_back(name + " " + std::to_string(ms)); });
  }
  // Frames of 20 ms until `seconds` of game time have passed.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame before the cast cuts off the fraction, so 0.98 s
    // gives 49 frames even if the product comes out just below 49.
    for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
      clock.Update(0.02);
    }
  }

  // In milliseconds. Run does not move it: game time and wall time are separate here, so a test
  // can let one pass without the other.
  std::int64_t nowMs = 1'700'000'000'000;
  bool home = true;
  int saveTicks = 0;
  std::vector<std::string> log;
  // Declared last and so destroyed first, while the fields the hooks use still exist.
  RefreshMgr clock;
};

TEST_F(ClockTest, InHomeBothTicksPassASecondDataBeforeViewsAndTheSaveTickEverySecondFrame) {
  clock.Init();
  Run(0.98);
  EXPECT_TRUE(log.empty());
  // The fiftieth frame completes the second. The main tick finishes its three steps before the
  // countdown tick starts, and in both the data listeners come before the views.
  Run(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"tiles 1000", "main data 1000", "main ui 1000", "services 1000",
                                           "count data 1000", "count ui 1000"}));
  Run(2.0);
  // Three seconds of two ticks with three entries each: 3 * 6 = 18.
  EXPECT_EQ(log.size(), 18u);
  EXPECT_EQ(saveTicks, 75);  // 150 frames
  EXPECT_EQ(&RefreshMgr::INSTANCE->svrSaveTargetFrame, &clock.svrSaveTargetFrame);
}

TEST_F(ClockTest, OutsideHomeNoTickDoesAnythingAndTheSaveCounterStandsStill) {
  home = false;
  clock.Init();
  Run(3.0);
  // A pass asked for directly is held back outside home too, not only those that Update brings.
  clock.RealOnEachMainRefresh(90000);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(saveTicks, 0);
  EXPECT_EQ(clock.svrSaveCurCountFrame, 0);
}

TEST_F(ClockTest, AResumeReplaysTheTimeAwayOnceThenRaisesResume) {
  clock.Init();
  clock.OnApplicationPause(false);  // the report at start: nothing recorded, nothing replayed
  EXPECT_TRUE(log.empty());

  clock.OnApplicationPause(true);
  Run(5.0);  // game time stands still while paused
  nowMs += 90'000;
  clock.OnApplicationPause(false);
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "tiles 90000", "main data 90000", "main ui 90000", "services 90000",
                                           "count data 90000", "count ui 90000", "resume"}));
  log.clear();
  Run(1.0);  // and the regular ticks go on, without catching up
  // Six entries are one second's worth. Had the 5 s run during the pause been added up, there
  // would be more.
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(ClockTest, TheResumePassIsHeldBetweenZeroAndTheLargestInt) {
  struct Case {
    std::int64_t away;
    std::string expected;
  };
  // An hour backwards on the wall clock becomes 0. Forty days are 3,456,000,000 ms, more than an
  // int holds, and become 2147483647 rather than wrapping to a negative number.
  for (const Case& c : {Case{-3'600'000, "main data 0"}, Case{40LL * 24 * 3'600'000, "main data 2147483647"}}) {
    log.clear();
    clock.OnPause();
    nowMs += c.away;
    clock.OnResume();
    // The pause, six entries for the two ticks, and the resume. Entry 2 is the main data, after
    // the pause and the tiles.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[2], c.expected);
    EXPECT_EQ(log.back(), "resume");
  }
}

TEST_F(ClockTest, DelaysRunOnGameTimeNeverInTheFrameThatMadeThemAndCanBeStopped) {
  std::vector<std::string> ran;
  // The inner delay is made while the first frame runs its delays. Although due at once, it waits
  // for the second frame, so a delay that makes another cannot keep a frame from ending.
  clock.DelayDo(0.0f, [&] {
    ran.push_back("zero");
    clock.DelayDo(0.0f, [&] { ran.push_back("inner"); });
  });
  const DelayHandle stopped = clock.DelayDo(0.05f, [&] { ran.push_back("stopped"); });
  // Still waiting after 0.02 + 0.02 + 0.05 = 0.09 s and three frames; it runs in the fourth, at
  // 0.11 s.
  clock.NextFrameDo([&] { ran.push_back("next"); });
  int owner = 0;
  clock.DelayDo(
      0.01f, [&] { ran.push_back("owned"); }, &owner);
  clock.StopDelayCor(stopped);
  // A handle that names no delay is accepted and stops nothing.
  clock.StopDelayCor(DelayHandle{});
  // The owner is only an address used as a key, and delays made without one are left alone.
  clock.StopDelaysOf(&owner);
  clock.Update(0.02);
  EXPECT_EQ(ran, std::vector<std::string>{"zero"});
  clock.Update(0.02);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "inner"}));
  clock.Update(0.05);
  EXPECT_EQ(ran.size(), 2u);
  clock.Update(0.02);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "inner", "next"}));
  EXPECT_EQ(clock.PendingDelayCount(), 0u);
}

TEST_F(ClockTest, AFailingListenerIsLoggedAndTheFrameGoesOn) {
  RefreshEventHolder::ON_MAIN_REFRESH_UI.Add(this, [](int) { throw std::runtime_error("broken view"); });
  bool delayed = false;
  clock.Init();
  clock.DelayDo(0.5f, [&] { delayed = true; });
  LogCapture capture;
  Run(1.0);
  EXPECT_TRUE(capture.Has(LogLevel::ERROR, "broken view"));
  EXPECT_TRUE(delayed);
  // This event comes after the failing one in the same frame, so its entry shows that the rest of
  // the pass still ran.
  EXPECT_EQ(log.back(), "count ui 1000");
}

TEST(TaskMgrTest, TasksRunOnRealTimeAndCatchUpMissedRuns) {
  double now = 10.0;
  // The source gives seconds, while the interval and the first wait passed to AddTask are in
  // milliseconds.
  TaskMgr tasks([&] { return now; });
  int once = 0;
  int thrice = 0;
  tasks.AddTask([&] { ++once; }, 0, 1, 1000);
  // Three runs, 0.5 s apart and without a first wait, are due at 10.0, 10.5 and 11.0.
  const auto three = tasks.AddTask([&] { ++thrice; }, 500, 3, 0);
  tasks.FixedUpdate();
  EXPECT_EQ(thrice, 1);
  // Just short of 11.0: the second of the three runs has come due, but the single task's wait of
  // 1000 ms is not over.
  now = 10.99;
  tasks.FixedUpdate();
  EXPECT_EQ(once, 0);
  EXPECT_EQ(thrice, 2);
  now = 13.0;  // two seconds late
  tasks.FixedUpdate();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(thrice, 3);
  EXPECT_FALSE(three->HasRepeatCnt());
  tasks.FixedUpdate();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(tasks.TaskCount(), 0u);
}

TEST(TaskMgrTest, ATaskAddedOrFailingInsideATaskWaitsOrIsLogged) {
  double now = 0;
  TaskMgr tasks([&] { return now; });
  int inner = 0;
  int forever = 0;
  const int owner = 0;
  tasks.AddTask(
      [&] {
        // Added while the tasks are being run, so it waits for the next FixedUpdate although it is
        // due already. The throw after it does not undo the adding.
        tasks.AddTask([&] { ++inner; }, 0, 1, 0);
        throw std::runtime_error("boom");
      },
      0, 1, 0);
  tasks.AddTask([&] { ++forever; }, 1000, TaskMgr::REPEAT_FOREVER, 0, &owner);
  LogCapture capture;
  tasks.FixedUpdate();
  EXPECT_TRUE(capture.Has(LogLevel::ERROR, "action invoke fail, exception:boom"));
  EXPECT_EQ(inner, 0);
  now = 2.5;
  tasks.FixedUpdate();
  EXPECT_EQ(inner, 1);
  // The runs due at 0, 1 and 2 s are all made up by 2.5 s; none is dropped for being late.
  EXPECT_EQ(forever, 3);
  tasks.RemoveOwner(&owner);
  now = 9;
  tasks.FixedUpdate();
  EXPECT_EQ(forever, 3);
  // With no interval an endless task would have another run due at every moment and catching up
  // could not finish, so it is refused when added.
  EXPECT_THROW(tasks.AddTask([] {}, 0, TaskMgr::REPEAT_FOREVER, 0), std::invalid_argument);
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

// The clock as the game runs it: a component on a node that survives scene loads, driven by the engine's frames,
// its pause edges and its wall clock.
TEST(ClockOnEngineTest, APauseOfNinetySecondsIsReplayedOnceToEachTickThenResumeIsRaised) {
  // Declared before the engine, which is given it by reference, so that it is destroyed after the
  // engine.
  ManualTimeSource time(1'700'000'000'000);
  Engine engine(time, LK_ASSET_DIR, 1);
  Node& holder = engine.GetWorld().PersistentRoot().AddChild("RefreshMgr");
  RefreshMgr& clock = holder.AddComponent<RefreshMgr>();
  TaskMgr& tasks = holder.AddComponent<TaskMgr>();
  FoundationPorts::isHomeScene = [] { return true; };
  std::vector<std::string> log;
  RefreshEventHolder::ON_MAIN_REFRESH_DATA.Add(&log, [&](int ms) { log.push_back("main " + std::to_string(ms)); });
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(&log, [&](int ms) { log.push_back("count " + std::to_string(ms)); });
  RefreshEventHolder::ON_GAME_RESUME.Add(&log, [&] { log.push_back("resume"); });
  int taskRuns = 0;
  tasks.AddTask([&] { ++taskRuns; }, 0, 1, 1000);
  clock.Init();
  bool delayed = false;
  clock.DelayDo(0.0f, [&] { delayed = true; });
  EXPECT_FALSE(delayed);

  const auto frames = [&](int count) {
    // Both clocks move together here: the source carries the wall time and RunFrame the game time.
    for (int i = 0; i < count; ++i) {
      time.Advance(0.02);
      engine.RunFrame(0.02f, false);
    }
  };
  frames(1);
  EXPECT_TRUE(delayed);
  frames(49);
  // Frame 50 completes the first second, so the pause below starts with no part of a tick already
  // counted.
  EXPECT_EQ(log, (std::vector<std::string>{"main 1000", "count 1000"}));
  EXPECT_EQ(taskRuns, 1);

  engine.SetPaused(true);
  // The ten paused frames add 10 * 0.02 = 0.2 s of wall time, which makes the time away exactly 90
  // s.
  time.Advance(89.8);
  frames(10);  // frames still come while paused, but game time and the ticks stand still
  engine.SetPaused(false);
  EXPECT_EQ(log, (std::vector<std::string>{"main 1000", "count 1000", "main 90000", "count 90000", "resume"}));
  frames(50);
  // Five entries so far plus one more second for the two events listened to. The pause is not
  // replayed again.
  EXPECT_EQ(log.size(), 7u);
  EXPECT_EQ(RefreshMgr::INSTANCE, &clock);
  // The listeners refer to the local log, and no fixture clears them here.
  StaticState::ResetAll();
}

}  // namespace
}  // namespace lk
