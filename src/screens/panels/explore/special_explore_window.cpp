/*
 * Shows the offer with its price and duration and, on confirmation, asks ExploreSvr to start the
 * expedition. UpdateData has to run before the player can confirm, because it stores the area,
 * dish type and opener that OnConfirmBtnClick reads later. Both buttons act only while
 * Interactable() holds. A successful start is reported to the opener and closes the window; the
 * other results leave it open.
 */
#include "screens/panels/explore/special_explore_window.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/services/explore_records.h"
#include "rules/services/explore_svr.h"
#include "screens/panels/explore/explore_time_text.h"
#include "screens/panels/explore/explore_window.h"

namespace lk {

LK_REGISTER_COMPONENT(SpecialExploreWindow);
LK_REGISTER_WINDOW(SpecialExploreWindow, "Prefab/Window/Explore/SpecialExploreWindow");

void SpecialExploreWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("needTimeText", needTimeText);
  bind("studyBtnText", studyBtnText);
  bind("refuseBtn", refuseBtn);
  bind("confirmBtn", confirmBtn);
  bind("boxImgCanvas", boxImgCanvas);
}

void SpecialExploreWindow::AddEvent() {
  WindowBase::AddEvent();
  refuseBtn->onClick.Add(this, &SpecialExploreWindow::OnRefuseBtnClick);
  confirmBtn->onClick.Add(this, &SpecialExploreWindow::OnConfirmBtnClick);
}

void SpecialExploreWindow::RemoveEvent() {
  WindowBase::RemoveEvent();
  // The handles are tested here, unlike in AddEvent, so that removal still works when a button can
  // no longer be resolved.
  if (Button* button = refuseBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
  if (Button* button = confirmBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

void SpecialExploreWindow::UpdateData(int area, DishTypeEnum dishType, ExploreWindow* window) {
  SetWindowToLayer2();
  areaId = area;
  dishTypeEnum = dishType;
  exploreWindow = window;
  studyBtnText->SetNonLocalizationParam({std::to_string(kPriceDiamond)});
  boxImgCanvas->SetSortingLayer("Window");
  // SPECIAL gives 8 hours and any other type 6. The hours are widened to 64 bits before the
  // multiplication, so 8 reaches ExploreTimeText as 28800 seconds.
  const int hours = dishType == DishTypeEnum::SPECIAL ? kSpecialDishHours : kNormalDishHours;
  needTimeText->SetText(ExploreTimeText(static_cast<std::int64_t>(hours) * 3600));
}

void SpecialExploreWindow::OnRefuseBtnClick() {
  if (Interactable()) {
    Close();
  }
}

void SpecialExploreWindow::OnConfirmBtnClick() {
  if (!Interactable() || ExploreSvr::INSTANCE == nullptr) {
    return;
  }
  switch (static_cast<StartSpecialExploreResultEnum>(ExploreSvr::INSTANCE->StartSpecialExplore(areaId, dishTypeEnum))) {
    case StartSpecialExploreResultEnum::SUCCESS:
      // The opener is tested because its handle may be empty. It hears of the start before this
      // window closes.
      if (exploreWindow) {
        exploreWindow->OnSpecialExploreWindowStudyBtnClick();
      }
      Close();
      break;
    case StartSpecialExploreResultEnum::EXIST_UNFINISHED_EXPLORE:
      Log::Error("special explore exist unfinished explore");
      break;
    case StartSpecialExploreResultEnum::DIAMOND_NOT_ENOUGH:
      // Close is not called here, so the offer stays up when the player is short of diamonds.
      if (WindowMgr::INSTANCE != nullptr) {
        WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
      }
      break;
    default: break;
  }
}

}  // namespace lk
