#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/services/achievement_records.h"

namespace lk {

class Image;
class LocalizationText;
class Node;
struct MainAchievementConfig;

// A main achievement in the course: its badge and title, and for a reached one its date and seal; one still
// ahead is masked.
class CourseListItem : public Component {
  LK_COMPONENT(CourseListItem)
 public:
  virtual void UpdateData(const AchievementData& data);
  virtual void UpdateView();
  virtual void UpdateUnReachData(const MainAchievementConfig& config);
  virtual void UpdateUnReachView();

  bool Reached() const { return reached; }
  int AchievementId() const { return achievementData.id; }

  void Bind(Binder& bind) override;

 protected:
  Handle<Image> badgeImg;
  Handle<LocalizationText> titleText;
  Handle<LocalizationText> timeText;
  Handle<Node> sealImg;
  Handle<Node> mask;
  AchievementData achievementData;
  const MainAchievementConfig* achievementConfig = nullptr;
  bool reached = false;
};

// A reached side achievement in the course: its title and date.
class CourseListSubItem : public CourseListItem {
  LK_COMPONENT(CourseListSubItem)
 public:
  void UpdateData(const AchievementData& data) override;
  void UpdateView() override;
};

}  // namespace lk
