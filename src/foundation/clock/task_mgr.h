#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace lk {

class Task;

// Timer tasks on real time, stepped by the engine's fixed-rate step. A task that fell behind (the application was
// away, a step came late) catches up every missed run in one step. A task added at any time, also from inside a
// task, joins at the next step, so it never runs inside the call that added it.
class TaskMgr : public Component {
  LK_COMPONENT(TaskMgr)

 public:
  // The one live instance, set in the constructor and cleared by the destructor. (A component sets it itself: a
  // base class would see the object before it is one.)
  static inline TaskMgr* INSTANCE = nullptr;

  TaskMgr(const TaskMgr&) = delete;
  TaskMgr& operator=(const TaskMgr&) = delete;
  static constexpr int REPEAT_FOREVER = -1;
  using RealTimeSource = std::function<double()>;

  // On the engine's real time.
  TaskMgr();
  // `realTime` gives the seconds of real time since start-up.
  explicit TaskMgr(RealTimeSource realTime);
  ~TaskMgr() override;

  // Throws std::invalid_argument for a task that repeats for ever without an interval.
  std::shared_ptr<Task> AddTask(std::function<void()> action, int repeatRateMillisecond, int repeatCnt,
                                int delayMillisecond, const void* owner = nullptr);
  // Cancels every task of `owner`, as the owner must when it goes.
  void RemoveOwner(const void* owner);
  // One fixed step.
  void FixedUpdate(float step = 0) override;
  std::size_t TaskCount() const { return enableTaskList.size() + tmpTaskList.size(); }

 private:
  RealTimeSource realTime;
  std::vector<std::shared_ptr<Task>> enableTaskList;
  std::vector<std::shared_ptr<Task>> tmpTaskList;
};

}  // namespace lk
