/*
 * Runs the exploration map as a view of the one record held by the service. Init reads that record
 * and switches between three bars: nothing running, running, and finished. It is called again
 * whenever the state changes, on setting out or when an expedition finishes. Picking an area fills
 * the idle bar, whose button leads to OnSetOutBtnClick; the finished bar's button leads to
 * OpenBoxAndShowResultWindow, which collects the reward and replaces this window with a result.
 */
#include "screens/panels/explore/explore_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/explore_event.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/enums/dish_type_enum.h"
#include "rules/services/explore_area_config_mgr.h"
#include "rules/services/explore_svr.h"
#include "screens/panels/explore/explore_area_item.h"
#include "screens/panels/explore/explore_explore_complete.h"
#include "screens/panels/explore/explore_exploring_msg_bar.h"
#include "screens/panels/explore/explore_map_parts.h"
#include "screens/panels/explore/explore_not_exploring_msg_bar.h"
#include "screens/panels/explore/explore_result_window.h"
#include "screens/panels/explore/special_explore_window.h"

namespace lk {

LK_REGISTER_COMPONENT(ExploreWindow);
LK_REGISTER_WINDOW(ExploreWindow, "Prefab/Window/Explore/ExploreWindow");

namespace {

// Gives the log a readable name. The code comes from a cast, so a value outside the enumerators
// falls through to "UNKNOWN".
const char* ResultName(StartExploreResultEnum code) {
  switch (code) {
    case StartExploreResultEnum::SUCCESS: return "SUCCESS";
    case StartExploreResultEnum::SPECIAL_EXPLORE_NORMAL_DISH: return "SPECIAL_EXPLORE_NORMAL_DISH";
    case StartExploreResultEnum::SPECIAL_EXPLORE_SPECIAL_DISH: return "SPECIAL_EXPLORE_SPECIAL_DISH";
    case StartExploreResultEnum::EXIST_UNFINISHED_EXPLORE: return "EXIST_UNFINISHED_EXPLORE";
    case StartExploreResultEnum::COIN_NOT_ENOUGH: return "COIN_NOT_ENOUGH";
  }
  return "UNKNOWN";
}

}  // namespace

void ExploreWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("map", map);
  bind("exploreWaiterAnim", exploreWaiterAnim);
  bind("clickToSelectTextAnim", clickToSelectTextAnim);
  bind("exploreNotExploringMsgBar", exploreNotExploringMsgBar);
  bind("exploreExploringMsgBar", exploreExploringMsgBar);
  bind("exploreExploreCompleteMsgBar", exploreExploreCompleteMsgBar);
  // The same node as above, bound a second time for the input component it carries.
  bind("map", exploreInputProcess);
}

// Only direct children of the map count as areas. The input component and two of the bars get
// their way back to this window here, before they have to call it.
void ExploreWindow::Awake() {
  areaItemList.clear();
  for (const auto& child : map->Children()) {
    if (auto* item = child->GetComponent<ExploreAreaItem>()) {
      areaItemList.emplace_back(item);
    }
  }
  exploreInputProcess->SetParent(this);
  exploreNotExploringMsgBar->SetParent(this);
  exploreExploringMsgBar->SetParent(this);
  WindowBase::Awake();
}

void ExploreWindow::AddEvent() { ExploreEvent::EXPLORE_FINISH.Add(this, &ExploreWindow::OnFinishExplore); }

void ExploreWindow::RemoveEvent() { ExploreEvent::EXPLORE_FINISH.RemoveOwner(this); }

// Runs after the opener has filled the window (a dish to preselect), before its first frame.
void ExploreWindow::Start() {
  instance = this;
  // Init must come before the preselection: isExploring starts as true, and ProcessPreHightLight
  // returns at once until Init has found that no expedition exists.
  Init();
  ProcessPreHightLight();
  AnalysisMgr::SendShowRewardPageEvent(Analysis::RewardEvent::RECHARGE_EXPLORE_TIME);
}

void ExploreWindow::OnDestroy() {
  // Cleared only if it still points here, so a newer window that has taken the place keeps it.
  if (instance == this) {
    instance = nullptr;
  }
  WindowBase::OnDestroy();
}

// Safe to repeat: it rebuilds the state from the service's record each time. Without a service or
// a record the idle bar is shown.
void ExploreWindow::Init() {
  curExploringData = ExploreSvr::INSTANCE != nullptr ? ExploreSvr::INSTANCE->GetCurrentExploreAreaData() : nullptr;
  // A finished expedition counts as exploring too, so areas can't be picked until its box has been
  // opened.
  isExploring = curExploringData != nullptr;
  if (curExploringData == nullptr) {
    SwitchNotExploringMsgBar();
  } else if (curExploringData->status == ExploreAreaStatusEnum::FINISHED) {
    SwitchExoloringCompleteMsgBar(*curExploringData);
  } else {
    SwitchExploringMsgBar(*curExploringData);
  }
  // Runs after the state is set and marks the item whose id matches the record, if there is one.
  for (const auto& item : areaItemList) {
    if (item) {
      item->UpdateData(this, curExploringData != nullptr && curExploringData->id == item->Id());
    }
  }
}

void ExploreWindow::OnFinishExplore(int) { Init(); }

void ExploreWindow::SwitchNotExploringMsgBar() {
  exploreNotExploringMsgBar->GetNode().SetActive(true);
  exploreExploringMsgBar->GetNode().SetActive(false);
  exploreExploreCompleteMsgBar->GetNode().SetActive(false);
  exploreWaiterAnim->Hide();
  clickToSelectTextAnim->SetActive(true);
  if (auto* animator = clickToSelectTextAnim->GetComponent<Animator>()) {
    animator->Play(HINT_CLIP);
  }
}

void ExploreWindow::SwitchExploringMsgBar(ExploreAreaData& record) {
  exploreExploringMsgBar->GetNode().SetActive(true);
  exploreExploreCompleteMsgBar->GetNode().SetActive(false);
  exploreNotExploringMsgBar->GetNode().SetActive(false);
  const ExploreAreaConfig* area = ExploreAreaConfigMgr::INSTANCE != nullptr
                                      ? ExploreAreaConfigMgr::INSTANCE->GetExploreDataById(record.id)
                                      : nullptr;
  // An unknown area leaves the bar's contents as they were; the bar itself is already visible.
  if (area != nullptr) {
    exploreExploringMsgBar->UpdateDate(*area, record);
  }
  clickToSelectTextAnim->SetActive(false);
  if (ExploreAreaItem* item = GetAreaItemByAreaId(record.id)) {
    exploreWaiterAnim->PlayExploring(glm::vec2(item->GetNode().LocalPosition()));
  }
}

void ExploreWindow::SwitchExoloringCompleteMsgBar(ExploreAreaData& record) {
  exploreExploreCompleteMsgBar->GetNode().SetActive(true);
  exploreExploringMsgBar->GetNode().SetActive(false);
  exploreNotExploringMsgBar->GetNode().SetActive(false);
  exploreExploreCompleteMsgBar->AddOpenBtnClickListener(Guard([this] { OpenBoxAndShowResultWindow(); }));
  exploreExploreCompleteMsgBar->UpdateData(record);
  clickToSelectTextAnim->SetActive(false);
  if (ExploreAreaItem* item = GetAreaItemByAreaId(record.id)) {
    exploreWaiterAnim->PlayExploreComplete(glm::vec2(item->GetNode().LocalPosition()));
  }
}

// Picks an area for the player when the map is idle. Without a requested dish it picks area 0;
// with one, it picks the first area whose recipe list contains the dish's formulaId. If the dish
// is unknown or no area offers its recipe, nothing is picked.
void ExploreWindow::ProcessPreHightLight() {
  if (isExploring) {
    return;
  }
  if (unlockByExploreDishId == kNoDish) {
    SetAreaItemHightLightByAreaId(0);
    return;
  }
  const DishConfig* dish =
      DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(unlockByExploreDishId) : nullptr;
  if (dish == nullptr || ExploreAreaConfigMgr::INSTANCE == nullptr) {
    return;
  }
  for (const ExploreAreaConfig& area : ExploreAreaConfigMgr::INSTANCE->GetExploreAreaDataList()) {
    if (std::find(area.formulaIdList.begin(), area.formulaIdList.end(), dish->formulaId) != area.formulaIdList.end()) {
      SetAreaItemHightLightByAreaId(area.id);
      return;
    }
  }
}

// Selects by calling the item's own OnClick instead of setting its state from here. An id that
// matches no item does nothing.
void ExploreWindow::SetAreaItemHightLightByAreaId(int areaId) {
  if (isExploring) {
    return;
  }
  for (const auto& item : areaItemList) {
    if (item && item->Id() == areaId) {
      item->OnClick();
    }
  }
}

ExploreAreaItem* ExploreWindow::GetAreaItemByAreaId(int areaId) const {
  for (const auto& item : areaItemList) {
    if (item && item->Id() == areaId) {
      return item.Get();
    }
  }
  return nullptr;
}

// Resets the other items so that one selection remains, then shows the picked area in the idle
// bar. The picked item is skipped, as a reset would undo its selection.
void ExploreWindow::OnAreaItemClick(ExploreAreaItem& picked, const ExploreAreaConfig& config) {
  for (const auto& item : areaItemList) {
    if (item && item.Get() != &picked) {
      item->ResetSelectState();
    }
  }
  exploreNotExploringMsgBar->UpdateData(config);
}

// A null config means that no area has been picked yet, and the press is ignored.
void ExploreWindow::OnSetOutBtnClick(const ExploreAreaConfig* config) {
  if (config == nullptr || ExploreSvr::INSTANCE == nullptr) {
    return;
  }
  const auto code = static_cast<StartExploreResultEnum>(ExploreSvr::INSTANCE->StartExplore(config->id));
  switch (code) {
    // The service now holds the new record, so Init finds it and switches the bars.
    case StartExploreResultEnum::SUCCESS: Init(); break;
    // Both special outcomes open the same offer and differ only in the dish type passed on. The
    // window hands itself over as well.
    case StartExploreResultEnum::SPECIAL_EXPLORE_NORMAL_DISH:
    case StartExploreResultEnum::SPECIAL_EXPLORE_SPECIAL_DISH:
      if (WindowMgr::INSTANCE != nullptr) {
        if (auto* offer = WindowMgr::INSTANCE->Show<SpecialExploreWindow>()) {
          offer->UpdateData(config->id,
                            code == StartExploreResultEnum::SPECIAL_EXPLORE_NORMAL_DISH ? DishTypeEnum::NORMAL
                                                                                        : DishTypeEnum::SPECIAL,
                            this);
        }
      }
      break;
    case StartExploreResultEnum::COIN_NOT_ENOUGH:
      if (WindowMgr::INSTANCE != nullptr) {
        WindowMgr::INSTANCE->ShowCoinNotEnoughToastAndWindow();
      }
      break;
    // Includes EXIST_UNFINISHED_EXPLORE: the idle bar is not meant to be usable while a record
    // exists, so this is logged and the screen stays unchanged.
    default:
      Log::Error("set out error, data id: {0}, startExploreResultEnum: {1}", config->id, ResultName(code));
      break;
  }
}

void ExploreWindow::OpenBoxAndShowResultWindow() {
  if (curExploringData == nullptr || ExploreSvr::INSTANCE == nullptr) {
    return;
  }
  // The service removes the record while it grants the reward: keep what the reveal needs first.
  const int areaId = curExploringData->id;
  const ExploreAreaTypeEnum type = curExploringData->type;
  // Dropped before the service deletes the record, so nothing here can reach it afterwards. A
  // second call then stops at the check above and the reward isn't requested twice.
  curExploringData = nullptr;
  std::optional<std::vector<ItemConfig>> rewards = ExploreSvr::INSTANCE->GetExploreReward(areaId);
  ExploreEvent::EXPLORE_FINISH_GET_RESULT.Raise();
  // Goes through Remove and not Close, so the interstitial that Close shows doesn't appear ahead
  // of the result. From here on the method works from locals.
  Remove();
  WindowMgr* windows = WindowMgr::INSTANCE;
  if (windows == nullptr) {
    return;
  }
  // A normal area shows the result window even when no reward came back; an empty list stands in
  // for the missing one.
  if (type == ExploreAreaTypeEnum::NORMAL) {
    if (auto* result = windows->Show<ExploreResultWindow>()) {
      result->UpdateData(rewards.value_or(std::vector<ItemConfig>{}));
    }
    return;
  }
  // A special area reveals a single dish, taken from the first reward's id. If there is none, or
  // it has no configuration, the reveal is skipped and the interstitial is shown instead.
  if (!rewards || rewards->empty()) {
    Log::Error("special explore open box data error, rewardList is null or lenth < 1");
    ShowInterstitial();
    return;
  }
  const DishConfig* dish =
      DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(rewards->front().id) : nullptr;
  if (dish == nullptr) {
    Log::Error("special explore open box data error, dishConfig is null");
    ShowInterstitial();
    return;
  }
  // The box-opening reveal belongs to the board's screen; it is opened by name.
  if (WindowRegistry::Find("OpenBoxWindow") != nullptr) {
    // The window is known here only by name, so the cast checks that it offers the reveal
    // interface before the dish is played.
    if (auto* reveal = dynamic_cast<IDishRevealWindow*>(windows->ShowByName("OpenBoxWindow"))) {
      reveal->Play(*dish);
    }
  }
}

// Ignored while the window isn't interactable, which also keeps the advertisement from being
// requested by such a call.
void ExploreWindow::Close() {
  if (!Interactable()) {
    return;
  }
  WindowBase::Close();
  ShowInterstitial();
}

void ExploreWindow::ShowInterstitial() {
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowFullScreenAdOrRewardAd(FULL_SCREEN_AD, FULL_SCREEN_FALLBACK_AD, nullptr);
  }
}

// Null when the idle bar is gone, so callers must test the result.
Button* ExploreWindow::GetSetOutBtnForTutorial() const {
  return exploreNotExploringMsgBar ? exploreNotExploringMsgBar->SetOutBtn() : nullptr;
}

}  // namespace lk
