/*
 * Claims a finished main achievement, shows it beside the one before it, and on the button press
 * plays the reward and announces the scene upgrade. The claim happens while the window is being
 * filled, not on the click, so the button only handles what follows: the flight, the upgrade
 * event, the caller's callback and the close. UpdateData connects the button as its last step,
 * once there is a reward to show. Two flags tell the click whether the window was filled and
 * whether it has already been answered.
 */
#include "screens/panels/tasks/reach_achievement_window.h"

#include <cstdlib>

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "foundation/util/sorting_layer_enum.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "screens/panels/tasks/task_row_parts.h"

namespace lk {

LK_REGISTER_COMPONENT(ReachAchievementWindow);
LK_REGISTER_WINDOW(ReachAchievementWindow, "Prefab/Window/Task/ReachAchievementWindow");

void ReachAchievementWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("lightImage", lightImage);
  bind("oldAchievementBadgeImg", oldAchievementBadgeImg);
  bind("oldAchievementTitleText", oldAchievementTitleText);
  bind("oldAchievementTimeText", oldAchievementTimeText);
  bind("newAchievementBadgeImg", newAchievementBadgeImg);
  bind("newAchievementTitleText", newAchievementTitleText);
  bind("newAchievementTimeText", newAchievementTimeText);
  bind("sceneIcon", sceneIcon);
  bind("rewardIcon", rewardIcon);
  bind("rewardNumText", rewardNumText);
  bind("getRewardBtn", getRewardBtn);
}

void ReachAchievementWindow::Start() {
  // Each loop is a half turn in 4 seconds at an even speed, repeated without end.
  Tweens::Rotate(*lightImage, -180.0f, kLightTurnSeconds).SetEase(Ease::LINEAR).SetLoops(-1);
}

std::string ReachAchievementWindow::FormatDate(std::int64_t ms) {
  const LocalDateTime date = DateUtil::ConvertIntDateTime(ms);
  // Padding keeps the width fixed: 7 March 2024 becomes "2024.03.07".
  return fmt::format("{:04}.{:02}.{:02}", date.year, date.month, date.day);
}

namespace {

// The banner field is text, so "12" becomes 12; text without a leading number becomes 0.
int BannerId(const MainAchievementConfig& row) { return std::atoi(row.banner.c_str()); }

}  // namespace

void ReachAchievementWindow::UpdateData(const AchievementData& newAchievementData, Action onClose) {
  AchievementSvr* svr = AchievementSvr::INSTANCE;
  const AchievementConfigMgr* tables = AchievementConfigMgr::INSTANCE;
  if (svr == nullptr || tables == nullptr) {
    Log::Error("no achievement service for the reached window");
    return;
  }
  // The id is copied before the claim, and the caller's record is not read again after it.
  const int id = newAchievementData.id;
  svr->ReceiveMainAchievementReward(id, true);
  newAchievementConfig = tables->GetMainAchievementConfig(id);
  closeCallback = std::move(onClose);
  if (newAchievementConfig == nullptr) {
    Log::Error("reached main achievement {0} has no row", id);
    return;
  }
  rewardItemList = newAchievementConfig->rewardList;
  // The window shows and flies the first reward only; an empty list gives a default item.
  rewardItem = rewardItemList.empty() ? ItemConfig{} : rewardItemList.front();
  filled = true;

  // The old side needs both a record and a table row for the previous achievement; if either is
  // missing, the badge is hidden and the texts are emptied.
  const AchievementData* previous = svr->GetMainAchievementData(newAchievementConfig->preAchievementId);
  const MainAchievementConfig* previousRow =
      previous != nullptr ? tables->GetMainAchievementConfig(previous->id) : nullptr;
  TextureMgr* textures = TextureMgr::INSTANCE;
  // With consistent tables every claimable achievement has a previous one; without it the old side stays empty.
  oldAchievementBadgeImg->GetNode().SetActive(previousRow != nullptr);
  if (previousRow != nullptr) {
    if (textures != nullptr) {
      oldAchievementBadgeImg->SetSprite(textures->GetAchievementBadgeIcon(BannerId(*previousRow)));
    }
    oldAchievementTitleText->SetKeyWithParam(previousRow->title);
    oldAchievementTimeText->SetText(FormatDate(previous->reachedTimestampMs));
  } else {
    oldAchievementTitleText->SetText("");
    oldAchievementTimeText->SetText("");
  }

  // The record is fetched from the service after the claim, so the date shown is the one the
  // service holds by then. Without a record, timestamp 0 is formatted.
  const AchievementData* reached = svr->GetMainAchievementData(id);
  if (textures != nullptr) {
    newAchievementBadgeImg->SetSprite(textures->GetAchievementBadgeIcon(BannerId(*newAchievementConfig)));
    sceneIcon->SetSprite(textures->GetAchievementUnlockSceneIcon(newAchievementConfig->unLockSceneId));
  }
  newAchievementTitleText->SetKeyWithParam(newAchievementConfig->title);
  newAchievementTimeText->SetText(FormatDate(reached != nullptr ? reached->reachedTimestampMs : 0));
  TaskRowParts::ShowRewardIcon(*rewardIcon, rewardItem);
  rewardNumText->SetText(std::to_string(rewardItem.number));
  // The page may fill a window that is already open, so the old connection is dropped first and a
  // click still reaches the handler once.
  getRewardBtn->onClick.RemoveOwner(this);
  getRewardBtn->onClick.Add(this, &ReachAchievementWindow::OnRewardBtnClick);
}

void ReachAchievementWindow::OnRewardBtnClick() {
  // The flag is set before anything else happens, so a second click during the closing cannot
  // repeat the flight, the upgrade event or the callback.
  if (!Interactable() || rewardShown) {
    return;
  }
  rewardShown = true;
  // An unfilled window has no reward to send and no scene change to announce; it still runs the
  // callback and closes.
  if (filled) {
    if (rewardItem.type == ItemTypeEnum::DIAMOND) {
      // The move to the new scene waits for the diamonds to land; no window owns it, so it still comes after
      // this one has gone.
      TaskRowParts::FlyDiamonds(rewardItem.number, glm::vec2(getRewardBtn->GetNode().WorldPosition()),
                                [] { StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.Raise(); });
    } else {
      // This flight is given no callback, so the upgrade is raised right after it starts.
      TaskRowParts::FlyItem(rewardItem, glm::vec2(rewardIcon->GetNode().WorldPosition()));
      StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.Raise();
    }
  }
  if (closeCallback) {
    // For the task page this clears its handle to the window, so the next finished achievement
    // opens a new one.
    closeCallback();
  }
  Close();
}

}  // namespace lk
