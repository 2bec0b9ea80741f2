/*
 * Checks on which frame delayed, repeated and coroutine tasks run, by stepping the engine 1/60 s
 * at a time and reading what the tasks have recorded. A task is tied to an owner node and must end
 * with it. Callbacks and routines write to locals of the test by reference, so frames may be
 * stepped only while those locals are in scope. The last test needs no engine and compares two
 * random generators with the same seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clocks.h"
#include "engine/core/problems.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

class SchedulerTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  Scheduler& Tasks() { return engine->GetScheduler(); }
  // Adds a new node at each call, so a test calls it once and keeps the reference.
  Node& Owner() { return engine->GetWorld().SceneRoot().AddChild("owner"); }
};

TEST_F(SchedulerTest, DelayOfZeroRunsOnTheNextFrameAndDelaysFollowGameTime) {
  Node& owner = Owner();
  std::vector<std::string> log;
  Tasks().Delay(owner, 0.0, [&] { log.push_back("zero"); });
  Tasks().Delay(owner, 1.0, [&] { log.push_back("one"); });
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zero"}));
  engine->SetPaused(true);
  Seconds(2);
  EXPECT_EQ(log.size(), 1u);  // game time stands still while paused
  engine->SetPaused(false);
  Frames(58);  // 59 frames of game time since the delay was made
  EXPECT_EQ(log.size(), 1u);
  // The 60th frame of game time completes the second; the 120 frames spent paused do not count.
  Frames(1);
  EXPECT_EQ(log.back(), "one");
}

TEST_F(SchedulerTest, TasksDieWithTheirOwnerAndCanBeCancelled) {
  Node& owner = Owner();
  int runs = 0;
  Tasks().Repeat(owner, 0.1, [&] { ++runs; });
  // Adds 100 where a repeat adds 1, so a failed cancel would give 105 and could not pass for a
  // miscounted repeat.
  const TaskId cancelled = Tasks().Delay(owner, 0.05, [&] { runs += 100; });
  Tasks().Cancel(cancelled);
  Seconds(0.5);
  EXPECT_EQ(runs, 5);
  owner.Destroy();
  Seconds(0.5);
  EXPECT_EQ(runs, 5);
  // The tasks of a destroyed owner are removed, not just kept from running.
  EXPECT_EQ(Tasks().Count(), 0u);
}

TEST_F(SchedulerTest, RepeatRunsAGivenNumberOfTimesAfterItsFirstDelay) {
  Node& owner = Owner();
  std::vector<double> at;
  Tasks().Repeat(
      owner, 0.5, [&] { at.push_back(engine->GetClocks().GameTime()); }, 3, 0.0);
  // Due times are 0, 0.5 and 1.0; the seconds after that would reveal a fourth run.
  Seconds(3);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 1.0 / 60.0, 1e-6);  // the first frame after it was made
  // Later runs keep to the cadence set by the due times, not to when the first one happened to run.
  EXPECT_NEAR(at[1], 0.5, 1e-6);
  EXPECT_NEAR(at[2] - at[1], 0.5, 1e-6);
}

// The coroutine keeps only a reference to the log, which therefore has to outlive it.
Routine Child(std::vector<std::string>& log) {
  log.push_back("child waits");
  co_await Wait(0.5);
  log.push_back("child done");
}

Routine Parent(std::vector<std::string>& log, bool& flag) {
  log.push_back("begin");
  co_await NextFrame();
  log.push_back("frame");
  // The child runs up to its own first wait in the same frame, so "frame" and "child waits" are
  // logged together. The parent goes on only when the child has finished.
  co_await Child(log);
  co_await WaitUntil([&] { return flag; });
  log.push_back("flag");
  throw std::runtime_error("broken step");
}

TEST_F(SchedulerTest, RoutinesStepThroughWaitsChildRoutinesAndConditions) {
  Node& owner = Owner();
  std::vector<std::string> log;
  bool flag = false;
  const std::size_t before = Problems::Count(ProblemKind::EXCEPTION);
  Tasks().Start(owner, Parent(log, flag));
  // Start runs the routine up to its first wait before it returns.
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "child waits"}));
  Seconds(1);
  EXPECT_EQ(log.back(), "child done");
  flag = true;
  Frames(1);
  EXPECT_EQ(log.back(), "flag");
  EXPECT_EQ(Problems::Count(ProblemKind::EXCEPTION), before + 1);  // logged and counted, the frame goes on
  EXPECT_EQ(Tasks().Count(), 0u);
}

TEST_F(SchedulerTest, RoutineOfADestroyedOwnerIsDroppedMidWait) {
  Node& owner = Owner();
  std::vector<std::string> log;
  Tasks().Start(owner, Child(log));
  owner.Destroy();
  Seconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"child waits"}));
}

TEST(RandomTest, SameSeedSameSequenceAndRangesStayInBounds) {
  Random a(42);
  Random b(42);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(-3, 4);
    EXPECT_EQ(x, b.Range(-3, 4));
    EXPECT_GE(x, -3);
    EXPECT_LT(x, 4);
    const float f = a.Range(0.8f, 1.0f);
    // Drawn only to keep both generators in step; the next integers would differ if one had drawn
    // more often than the other.
    b.Range(0.8f, 1.0f);
    EXPECT_GE(f, 0.8f);
    EXPECT_LE(f, 1.0f);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace lk
