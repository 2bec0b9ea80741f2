#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "rules/services/achievement_records.h"
#include "screens/panels/tasks/task_window_content_view.h"

namespace lk {

class CourseListItem;
class LocalizationText;
struct MainAchievementConfig;

// The course: a banner naming the last main achievement (sealed once every one is reached), then the main
// achievements still ahead, then every reached main and side achievement with its date, newest first.
class CourseContentView : public TaskWindowContentView {
  LK_COMPONENT(CourseContentView)
 public:
  void Init() override;
  void Refresh();
  void Clear();
  void UpdateBanner();
  void UpdateData();
  void UpdateCourseListView();
  std::vector<const MainAchievementConfig*> GetUnReachMainAchievementConfigList() const;

  const std::vector<Handle<CourseListItem>>& Rows() const { return courseItemList; }

  void Bind(Binder& bind) override;

 protected:
  void RemoveEvent() override;

 private:
  void AddEvent();

  Handle<Node> bannerSeal;
  Handle<LocalizationText> lastAchievementNameText;
  std::string rowTemplate;
  std::string subRowTemplate;
  std::vector<AchievementData> reachedAchievementDataList;
  std::vector<Handle<CourseListItem>> courseItemList;
};

}  // namespace lk
