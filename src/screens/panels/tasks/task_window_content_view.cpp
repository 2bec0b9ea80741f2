/*
 * Gives the task pages their shared life cycle: set up on first showing, a link back to the
 * window, and rows made under the content node.
 */
#include "screens/panels/tasks/task_window_content_view.h"

#include "engine/core/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "screens/panels/tasks/task_window.h"

namespace lk {

void TaskWindowContentView::Bind(Binder& bind) { bind("content", listContentNode); }

void TaskWindowContentView::UpdateVisible(bool visible) {
  GetNode().SetActive(visible);
  if (visible && !hasInit) {
    // Set before Init, so a nested call cannot initialise the page twice.
    hasInit = true;
    Init();
  }
}

void TaskWindowContentView::CloseTaskWindow() {
  if (TaskWindow* window = parent.Get()) {
    window->Close();
  }
}

void TaskWindowContentView::SetParent(TaskWindow* window) { parent = window; }

void TaskWindowContentView::OnDestroy() {
  // A page that was never shown has subscribed to nothing in Init.
  if (hasInit) {
    RemoveEvent();
  }
  parent.Reset();
}

Node& TaskWindowContentView::MakeRow(const std::string& templatePath) const {
  return Engine::Get().Templates().Instantiate(templatePath, *listContentNode);
}

}  // namespace lk
