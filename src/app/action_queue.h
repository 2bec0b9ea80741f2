#pragma once

#include <functional>
#include <vector>

namespace lk {

// A list of asynchronous steps run one after another. Each step gets a continuation and calls it when it has
// succeeded; a step that fails does not, and the queue waits there. Starting the queue again resumes at the step
// that failed. One queue serves one run of its steps.
class ActionQueue {
 public:
  using Next = std::function<void()>;
  using Step = std::function<void(const Next& next)>;

  void AddAction(Step step);
  void QueueStart();
  bool IsFinished() const;
  void QueueFinished();
  std::size_t ActionIndex() const { return actionIndex; }

 private:
  void NextChecker();
  void RunCurrent();

  std::vector<Step> actionList;
  std::size_t actionIndex = 0;
};

}  // namespace lk
