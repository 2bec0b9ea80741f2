/*
 * Walks the list by index: each step gets a callback to NextChecker, which moves the index on and
 * runs the next step, nested inside the caller if the step finishes at once.
 */
#include "app/action_queue.h"

#include "foundation/util/log.h"

namespace lk {

void ActionQueue::AddAction(Step step) {
  Log::Info("AddAction: [{0}]", actionList.size());
  actionList.push_back(std::move(step));
}

void ActionQueue::QueueStart() {
  Log::Info("QueueStart");
  if (actionList.empty()) return;
  RunCurrent();
}

bool ActionQueue::IsFinished() const { return actionList.empty() || actionIndex >= actionList.size(); }

// Only the list is emptied: after two steps the index stays 2, so two steps added later count as
// finished.
void ActionQueue::QueueFinished() {
  Log::Info("QueueFinished");
  actionList.clear();
}

void ActionQueue::NextChecker() {
  ++actionIndex;
  if (IsFinished()) {
    Log::Info("QueueFinished");
    QueueFinished();
    return;
  }
  RunCurrent();
}

void ActionQueue::RunCurrent() {
  if (IsFinished()) return;
  Log::Info("NextAction:{0}", actionIndex);
  // A copy: the step may finish the queue, which empties the list it lives in.
  const Step step = actionList[actionIndex];
  // The callback holds a bare this, so the queue must outlive a pending step.
  step([this] { NextChecker(); });
}

}  // namespace lk
