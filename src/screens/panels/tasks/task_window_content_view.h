#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;
class TaskWindow;

// One page of the task window. A page is set up the first time it is shown and from then on follows the
// achievement service's news until the window goes; it makes its rows from the row template its template names.
class TaskWindowContentView : public Component {
 public:
  virtual void UpdateVisible(bool visible);
  // Closes the task window the page sits in, while it has one.
  virtual void CloseTaskWindow();
  virtual void Init() {}

  void SetParent(TaskWindow* window);
  TaskWindow* Parent() const { return parent.Get(); }
  bool HasInit() const { return hasInit; }

  void Bind(Binder& bind) override;
  void OnDestroy() override;

 protected:
  // A new row from the row template under `listContentNode`.
  Node& MakeRow(const std::string& templatePath) const;
  virtual void RemoveEvent() {}

  Handle<Node> listContentNode;
  Handle<TaskWindow> parent;
  bool hasInit = false;
};

}  // namespace lk
