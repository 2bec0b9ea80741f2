#pragma once

#include <functional>

namespace lk {

// One timer task of TaskMgr: an action run every `repeatRateSecond` seconds of real time, `repeatCnt` times (or
// for ever with -1), the first run due at `destTimeSecond` (seconds since start-up).
class Task {
 public:
  using Action = std::function<void()>;

  Task(Action action, double repeatRateSecond, int repeatCnt, double destTimeSecond, const void* owner);

  bool CanInvoke(double realTimeSecond) const;
  bool HasRepeatCnt() const;
  // One run: counts it, sets the next due time from the previous one (not from now), and runs the action. A
  // failure of the action is logged and the run still counts.
  void Invoke();
  // No further run.
  void Cancel() { repeatCnt = 0; }

  Action action;
  double repeatRateSecond;
  int repeatCnt;
  double destTimeSecond;
  const void* owner;
};

}  // namespace lk
