/*
 * Runs a harvest of the board and the belt, started by a tap or by the auto-harvest countdown;
 * both end in DoHarvest. Init subscribes to the production and countdown events, and OnDestroy
 * drops those subscriptions. A finished dish starts the icon's sway and may show low-level players
 * a tip, and the next harvest ends both. The tip's timestamp is shared by showing and hiding, so
 * either one restarts the waiting time.
 */
#include "screens/board/harvest_button.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/clock/time_sync_mgr.h"
#include "foundation/events/refresh_event_holder.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/model/dish_inventory_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/buff_svr.h"
#include "rules/services/dish_svr.h"
#include "screens/board/board_guide.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(HarvestButton);

void HarvestButton::Bind(Binder& bind) {
  bind("autoHarvestCountDownText", autoHarvestCountDownText);
  bind("autoHarvestBadge", autoHarvestBadge);
  bind("icon", icon);
  button = bind.GetNode().GetComponent<Button>();
}

void HarvestButton::Init() {
  DishDataEventHolder::ON_PRODUCE_FINISH.Add(this, &HarvestButton::OnDishProduceFinish);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &HarvestButton::OnEachSecond);
  if (button) {
    button->onClick.Add(this, &HarvestButton::OnClick);
  }
  // Passing zero sets up the label and badge at once without using up any of the countdown.
  CheckAutoDoHarvest(0);
}

void HarvestButton::OnDestroy() {
  DishDataEventHolder::ON_PRODUCE_FINISH.RemoveOwner(this);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
}

void HarvestButton::OnEachSecond(int ms) { CheckAutoDoHarvest(ms); }

void HarvestButton::OnClick() {
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::Harvest, 1.0f);
  }
  DoHarvest();
}

void HarvestButton::DoHarvest() {
  PlayCanHarvestAnim(false);
  HideSoftHarvestTip(TimeSyncMgr::GetCurMillisecond());
  // The tiles start their animations before HarvestByClick changes the records; the views are
  // refreshed only after it, further down.
  if (MergeTileMgr::INSTANCE != nullptr) {
    MergeTileMgr::INSTANCE->DoHarvestAnim();
  }
  if (ConveyorTileMgr::INSTANCE != nullptr) {
    ConveyorTileMgr::INSTANCE->DoHarvestAnim();
  }
  std::vector<DishInventoryData> harvested;
  if (DishSvr::INSTANCE != nullptr) {
    harvested = DishSvr::INSTANCE->HarvestByClick();
  }
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::GAIN_DISH, "");
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayHarvestViewRemoveFx(harvested);
  }
  if (MergeTileMgr::INSTANCE != nullptr) {
    MergeTileMgr::INSTANCE->ForEachTile([](MergeTile& tile) { tile.Refresh(); });
  }
  if (ConveyorScrollList::INSTANCE != nullptr) {
    ConveyorScrollList::INSTANCE->RefreshItem();
  }
}

void HarvestButton::PlayCanHarvestAnim(bool state) {
  // Without this return, each further dish that finishes would restart the sway from its first
  // position.
  if (state == canHarvest) {
    return;
  }
  canHarvest = state;
  swing.Kill();
  icon->SetLocalRotation(0.0f);
  if (state) {
    // Starts at one end of the swing, so the endless back-and-forth tween moves evenly between -6
    // and 6 degrees around the upright icon.
    icon->SetLocalRotation(-6.0f);
    swing = Tweens::Rotate(*icon, 6.0f, 0.35f).SetLoops(-1, true).SetEase(Ease::IN_OUT_SINE);
  }
}

void HarvestButton::CheckAutoDoHarvest(int ms) {
  const bool autoHarvest = BuffSvr::INSTANCE != nullptr && BuffSvr::INSTANCE->GetIsAutoHarvest();
  // The flag starts out true, so the first check without a boost counts as a change and clears the
  // label and badge. When a boost ends, the countdown stays where it stood and a later boost goes
  // on from there.
  if (autoHarvest != isAutoHarvest) {
    isAutoHarvest = autoHarvest;
    if (!isAutoHarvest) {
      autoHarvestCountDownText->SetText("");
      autoHarvestBadge->SetActive(false);
      return;
    }
  }
  if (!isAutoHarvest) {
    return;
  }
  autoHarvestCountDown = std::max(autoHarvestCountDown - static_cast<float>(ms), 0.0f);
  // Rounds to the nearest second, with halves going to the even number in the default rounding
  // mode: 1400 ms shows 1, 1500 ms shows 2 and 2500 ms also shows 2.
  const int seconds = std::max(0, static_cast<int>(std::nearbyint(autoHarvestCountDown / 1000.0f)));
  autoHarvestCountDownText->SetText(std::to_string(seconds));
  autoHarvestBadge->SetActive(true);
  if (autoHarvestCountDown <= 0.0f) {
    autoHarvestCountDown = AUTO_HARVEST_MS;
    DoHarvest();
  }
}

void HarvestButton::OnDishProduceFinish(const std::shared_ptr<DishData>&) {
  PlayCanHarvestAnim(true);
  if (UserSvr::INSTANCE == nullptr || UserSvr::INSTANCE->GetLevel() > SOFT_TIP_MAX_LEVEL) {
    return;
  }
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  // The gap must be exceeded: 15000 ms after the last stamp shows nothing, 15001 ms does.
  if (now - lastShowNotifyHarvestTime > SOFT_TIP_SPACE_MS) {
    ShowSoftHarvestTip(now);
  }
}

void HarvestButton::ShowSoftHarvestTip(std::int64_t curTime) {
  if (BoardGuide::INSTANCE != nullptr) {
    BoardGuide::INSTANCE->ShowSoftHarvestTips(glm::vec2(GetNode().WorldPosition()));
  }
  lastShowNotifyHarvestTime = curTime;
}

void HarvestButton::HideSoftHarvestTip(std::int64_t curTime) {
  if (BoardGuide::INSTANCE != nullptr) {
    BoardGuide::INSTANCE->HideSoftHarvestTips();
  }
  // Hiding stamps the time too, so a player who has just harvested is not prompted again straight
  // away.
  lastShowNotifyHarvestTime = curTime;
}

}  // namespace lk
