/*
 * Checks how the action queue moves on: a step runs the following one by calling next, at once or
 * later. A step that never calls it holds the queue at its own index, where another QueueStart
 * resumes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/action_queue.h"

namespace lk {
namespace {

TEST(ActionQueueTest, AFailedStepRunsAgainAndTheOnesBeforeItDoNot) {
  std::vector<std::string> ran;
  bool secondFails = true;
  ActionQueue queue;
  queue.AddAction([&](const ActionQueue::Next& next) {
    ran.push_back("a");
    next();
  });
  queue.AddAction([&](const ActionQueue::Next& next) {
    ran.push_back("b");
    // Returning without next() is what counts as failing. The flag is captured by reference, so
    // clearing it below changes the step already queued.
    if (!secondFails) next();
  });
  queue.AddAction([&](const ActionQueue::Next& next) {
    ran.push_back("c");
    next();
  });
  queue.QueueStart();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(queue.IsFinished());
  EXPECT_EQ(queue.ActionIndex(), 1u);

  secondFails = false;
  queue.QueueStart();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b", "c"}));
  EXPECT_TRUE(queue.IsFinished());
  // A finished queue holds nothing more to run.
  queue.QueueStart();
  EXPECT_EQ(ran.size(), 4u);
}

TEST(ActionQueueTest, AnEmptyQueueDoesNothing) {
  ActionQueue queue;
  EXPECT_TRUE(queue.IsFinished());
  queue.QueueStart();
  EXPECT_TRUE(queue.IsFinished());
}

TEST(ActionQueueTest, AStepMayContinueLater) {
  ActionQueue::Next later;
  int last = 0;
  ActionQueue queue;
  // The copy outlives the step's return: QueueStart comes back with last still 0, and calling the
  // copy then runs the second step.
  queue.AddAction([&](const ActionQueue::Next& next) { later = next; });
  queue.AddAction([&](const ActionQueue::Next& next) {
    last = 2;
    next();
  });
  queue.QueueStart();
  EXPECT_EQ(last, 0);
  later();
  EXPECT_EQ(last, 2);
  EXPECT_TRUE(queue.IsFinished());
}

}  // namespace
}  // namespace lk
