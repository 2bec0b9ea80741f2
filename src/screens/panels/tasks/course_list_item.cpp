/*
 * Fills the rows of the course list, in a reached or a still-ahead state. A reached main row takes
 * a record and looks up its table row, while one still ahead is handed the table row itself.
 * Either way the data method stores its input and then calls the matching view method, which
 * relies on those fields being set. The side row overrides the reached path to read the branch
 * table instead.
 */
#include "screens/panels/tasks/course_list_item.h"

#include <cstdlib>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/services/achievement_config_mgr.h"
#include "screens/panels/tasks/reach_achievement_window.h"

namespace lk {

LK_REGISTER_COMPONENT(CourseListItem);
LK_REGISTER_COMPONENT(CourseListSubItem);

void CourseListItem::Bind(Binder& bind) {
  // The badge, seal and mask may be missing from a row, so their uses are guarded; the title and
  // time texts are used unchecked and must be bound.
  bind.Optional("badgeImg", badgeImg);
  bind("titleText", titleText);
  bind("timeText", timeText);
  bind.Optional("sealImg", sealImg);
  bind.Optional("mask", mask);
}

namespace {

// The banner field holds a number as text: "12" gives picture 12, and text that does not start
// with a number gives 0.
void ShowBadge(Image* badge, const MainAchievementConfig& config) {
  if (badge != nullptr && TextureMgr::INSTANCE != nullptr) {
    badge->SetSprite(TextureMgr::INSTANCE->GetAchievementBadgeIcon(std::atoi(config.banner.c_str())));
  }
}

}  // namespace

void CourseListItem::UpdateData(const AchievementData& data) {
  achievementData = data;
  achievementConfig = AchievementConfigMgr::INSTANCE != nullptr
                          ? AchievementConfigMgr::INSTANCE->GetMainAchievementConfig(data.id)
                          : nullptr;
  reached = true;
  UpdateView();
}

void CourseListItem::UpdateView() {
  if (achievementConfig == nullptr) {
    Log::Error("course row for main achievement {0} has no table row", achievementData.id);
    GetNode().SetActive(false);
    return;
  }
  titleText->SetKeyWithParam(achievementConfig->title);
  // UpdateUnReachView hides the time text, so a row filled again as reached has to switch it back
  // on.
  timeText->GetNode().SetActive(true);
  timeText->SetText(ReachAchievementWindow::FormatDate(achievementData.reachedTimestampMs));
  ShowBadge(badgeImg.Get(), *achievementConfig);
  if (sealImg) sealImg->SetActive(true);
  if (mask) mask->SetActive(false);
}

void CourseListItem::UpdateUnReachData(const MainAchievementConfig& config) {
  // Only the address is kept, so the table row must outlive this item.
  achievementConfig = &config;
  // A blank record drops any earlier date; the id is put back so that AchievementId() still
  // answers.
  achievementData = AchievementData{};
  achievementData.id = config.id;
  reached = false;
  UpdateUnReachView();
}

void CourseListItem::UpdateUnReachView() {
  titleText->SetKeyWithParam(achievementConfig->title);
  ShowBadge(badgeImg.Get(), *achievementConfig);
  timeText->GetNode().SetActive(false);
  if (sealImg) sealImg->SetActive(false);
  if (mask) mask->SetActive(true);
}

void CourseListSubItem::UpdateData(const AchievementData& data) {
  achievementData = data;
  reached = true;
  UpdateView();
}

void CourseListSubItem::UpdateView() {
  // The inherited achievementConfig is for main achievements and is not set on this path, so the
  // branch row is looked up at each update.
  const BranchAchievementConfig* row =
      AchievementConfigMgr::INSTANCE != nullptr
          ? AchievementConfigMgr::INSTANCE->GetBranchAchievementConfig(achievementData.id)
          : nullptr;
  if (row == nullptr) {
    Log::Error("course row for side achievement {0} has no table row", achievementData.id);
    GetNode().SetActive(false);
    return;
  }
  titleText->SetKeyWithParam(row->title);
  timeText->SetText(ReachAchievementWindow::FormatDate(achievementData.reachedTimestampMs));
  if (badgeImg && TextureMgr::INSTANCE != nullptr) {
    const std::string sprite = TextureMgr::INSTANCE->GetAchievementTaskIcon(row->icon);
    if (!sprite.empty()) badgeImg->SetSprite(sprite);
  }
}

}  // namespace lk
