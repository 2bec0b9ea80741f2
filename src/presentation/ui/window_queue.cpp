/*
 * Runs window factories in the order they were queued. ShowNext subscribes to the removal event of
 * the window a factory returns; that event clears the showing handle and, in AUTO mode, leads back
 * into ShowNext. In HAND mode the next window waits until the owner calls ShowNext.
 */
#include "presentation/ui/window_queue.h"

#include <string>

#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "presentation/ui/window_base.h"

namespace lk {

WindowQueue::WindowQueue(ShowNextWindowMode mode) : mode(mode) {}

WindowQueue::~WindowQueue() { Unsubscribe(); }

void WindowQueue::AddWindow(Factory showWindowFunction) {
  windowFunctionList.push_back(std::move(showWindowFunction));
  if (mode == ShowNextWindowMode::AUTO) {
    ShowNext();
  }
}

void WindowQueue::ShowNext() {
  if (showingWindow || windowFunctionList.empty()) {
    return;
  }
  std::lock_guard guard(lock);
  Log::Info("try show next...");
  while (!showingWindow && !windowFunctionList.empty()) {
    // The factory leaves the list before it runs, so a call back into the queue from inside it
    // finds the following entry at the front and not itself.
    Factory factory = std::move(windowFunctionList.front());
    windowFunctionList.pop_front();
    WindowBase* window = factory ? factory() : nullptr;
    if (window == nullptr) {
      Log::Warning("queued window factory opened no window, dropped");
      continue;
    }
    showingWindow = window;
    window->onWindowRemove.Add(this, &WindowQueue::OnWindowRemove);
    Log::Info("show next:{0}", window->GetNode().Name());
  }
}

void WindowQueue::OnWindowRemove(WindowBase& windowBase) {
  Log::Info("on window remove:{0}", windowBase.GetNode().Name());
  windowBase.onWindowRemove.Remove(this, &WindowQueue::OnWindowRemove);
  // The handle must be empty before ShowNext below, which returns at once while a window is
  // showing.
  if (showingWindow.Get() == &windowBase) {
    showingWindow.Reset();
  }
  if (mode == ShowNextWindowMode::AUTO) {
    ShowNext();
  }
}

bool WindowQueue::IsEmpty() const { return !showingWindow && windowFunctionList.empty(); }

void WindowQueue::Clear() {
  Unsubscribe();
  showingWindow.Reset();
  windowFunctionList.clear();
}

void WindowQueue::Unsubscribe() {
  if (WindowBase* window = showingWindow.Get()) {
    window->onWindowRemove.Remove(this, &WindowQueue::OnWindowRemove);
  }
}

}  // namespace lk
