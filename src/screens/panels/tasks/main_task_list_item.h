#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class MainTaskContentView;
class Node;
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
  Handle<Image> icon;
  Handle<LocalizationText> titleText;
  Handle<Node> progressBarBgImg;
  Handle<Node> progressBarFillImg;
  Handle<LocalizationText> progressText;
  Handle<Button> actionBtn;
  Handle<Image> actionBtnBg;
  Handle<LocalizationText> actionBtnText;
  Handle<Node> rewardGotText;
  Handle<Image> rewardIcon;
  Handle<LocalizationText> rewardNumText;
  Handle<Node> mask;
  std::string redBtnBg = "texture/ui/btn_red";
  std::string orangeBtnBg = "texture/ui/btn_gold";

  TaskData* taskData = nullptr;
  const TaskConfig* taskConfig = nullptr;
  ItemConfig rewardItem;
  Handle<MainTaskContentView> parent;
};

}  // namespace lk
