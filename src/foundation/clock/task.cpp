/*
 * Keeps one timer's due time and remaining runs; a caller asks CanInvoke and then calls Invoke for
 * each run.
 */
#include "foundation/clock/task.h"

#include <exception>

#include "foundation/clock/task_mgr.h"
#include "foundation/util/log.h"

namespace lk {

Task::Task(Action action, double repeatRateSecond, int repeatCnt, double destTimeSecond, const void* owner)
    : action(std::move(action)),
      repeatRateSecond(repeatRateSecond),
      repeatCnt(repeatCnt),
      destTimeSecond(destTimeSecond),
      owner(owner) {}

bool Task::CanInvoke(double realTimeSecond) const { return HasRepeatCnt() && realTimeSecond >= destTimeSecond; }

// Negative counts other than REPEAT_FOREVER are treated as used up.
bool Task::HasRepeatCnt() const { return repeatCnt > 0 || repeatCnt == TaskMgr::REPEAT_FOREVER; }

void Task::Invoke() {
  if (!HasRepeatCnt()) {
    return;
  }
  // Count and due time change before the action runs, so a Cancel from inside it is not
  // overwritten.
  if (repeatCnt > 0) {
    --repeatCnt;
  }
  destTimeSecond += repeatRateSecond;
  try {
    if (action) {
      action();
    }
  } catch (const std::exception& error) {
    Log::Error("action invoke fail, exception:{0}", error.what());
  } catch (...) {
    Log::Error("action invoke fail, exception:{0}", "unknown");
  }
}

}  // namespace lk
