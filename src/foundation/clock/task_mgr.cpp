/*
 * Runs timer tasks from the fixed step against a replaceable source of real time. New tasks wait
 * in tmpTaskList until FixedUpdate moves them to enableTaskList, runs those due and drops the
 * used-up ones. The caller shares each Task with the lists and can cancel it through the returned
 * pointer.
 */
#include "foundation/clock/task_mgr.h"

#include <stdexcept>

#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "foundation/clock/task.h"

namespace lk {

LK_REGISTER_COMPONENT(TaskMgr);

TaskMgr::TaskMgr()
    : TaskMgr([] { return Engine::INSTANCE != nullptr ? Engine::INSTANCE->GetClocks().RealTime() : 0.0; }) {}

TaskMgr::TaskMgr(RealTimeSource realTime) : realTime(std::move(realTime)) {
  if (INSTANCE != nullptr) {
    throw std::logic_error("a second TaskMgr");
  }
  INSTANCE = this;
  WantUpdates(FIXED_UPDATE);
}

TaskMgr::~TaskMgr() {
  if (INSTANCE == this) {
    INSTANCE = nullptr;
  }
}

std::shared_ptr<Task> TaskMgr::AddTask(std::function<void()> action, int repeatRateMillisecond, int repeatCnt,
                                       int delayMillisecond, const void* owner) {
  // With no interval the due time would stand still and the catch-up loop in FixedUpdate would not
  // end.
  if (repeatCnt == REPEAT_FOREVER && repeatRateMillisecond <= 0) {
    throw std::invalid_argument("a task that repeats for ever needs an interval above 0");
  }
  auto task = std::make_shared<Task>(std::move(action), repeatRateMillisecond / 1000.0, repeatCnt,
                                     delayMillisecond / 1000.0 + realTime(), owner);
  tmpTaskList.push_back(task);
  return task;
}

void TaskMgr::RemoveOwner(const void* owner) {
  for (auto* list : {&enableTaskList, &tmpTaskList}) {
    for (const auto& task : *list) {
      if (task->owner == owner) {
        // Cancelling leaves the lists unchanged, so a task may call this while FixedUpdate walks
        // them.
        task->Cancel();
      }
    }
  }
}

void TaskMgr::FixedUpdate(float) {
  enableTaskList.insert(enableTaskList.end(), tmpTaskList.begin(), tmpTaskList.end());
  tmpTaskList.clear();
  for (const auto& task : enableTaskList) {
    // A task due at 10.0 every 0.5 s, first seen at 11.2, runs for 10.0, 10.5 and 11.0 and is then
    // due at 11.5.
    while (task->CanInvoke(realTime())) {
      task->Invoke();
    }
  }
  // A used-up task is never run again, so it is let go.
  std::erase_if(enableTaskList, [](const std::shared_ptr<Task>& task) { return !task->HasRepeatCnt(); });
}

}  // namespace lk
