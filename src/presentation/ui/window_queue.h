#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/handle.h"

namespace lk {

class WindowBase;

enum class ShowNextWindowMode { AUTO = 0, HAND = 1 };

// Shows windows one after another from a list of factories, first in, first out. In AUTO mode the next one opens
// by itself when the shown one is removed; in HAND mode only ShowNext opens one. A factory that opens nothing is
// logged and dropped, and the next one is tried at once.
class WindowQueue {
 public:
  using Factory = std::function<WindowBase*()>;

  explicit WindowQueue(ShowNextWindowMode mode);
  ~WindowQueue();
  WindowQueue(const WindowQueue&) = delete;
  WindowQueue& operator=(const WindowQueue&) = delete;

  void AddWindow(Factory showWindowFunction);
  void ShowNext();
  void OnWindowRemove(WindowBase& windowBase);
  // No window of the queue showing and no factory waiting.
  bool IsEmpty() const;
  // Forgets every waiting factory and the showing window, without touching the window itself.
  void Clear();

  WindowBase* ShowingWindow() const { return showingWindow.Get(); }
  std::size_t WaitingCount() const { return windowFunctionList.size(); }
  ShowNextWindowMode Mode() const { return mode; }

 private:
  void Unsubscribe();

  std::deque<Factory> windowFunctionList;
  Handle<WindowBase> showingWindow;
  ShowNextWindowMode mode;
  std::recursive_mutex lock;
};

}  // namespace lk
