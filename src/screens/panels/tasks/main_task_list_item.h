#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/config/item_config.h"
#include "screens/panels/tasks/task_row_view.h"

namespace lk {

class MainTaskContentView;
struct TaskConfig;
struct TaskData;

// One main task: its picture, what to do, a progress bar with its count, its reward, and a button that leads to
// the task (go) or claims the reward (get); a claimed task is masked and says so.
class MainTaskListItem : public Component {
  LK_COMPONENT(MainTaskListItem)
 public:
  void SetParent(MainTaskContentView* page);
  void UpdateData(TaskData* task);
  void UpdateView();
  void SetTaskIcon();
  void OnActionBtnClick();

  const TaskData* Task() const { return taskData; }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  TaskRowView view;

  TaskData* taskData = nullptr;
  const TaskConfig* taskConfig = nullptr;
  ItemConfig rewardItem;
  Handle<MainTaskContentView> parent;
};

}  // namespace lk
