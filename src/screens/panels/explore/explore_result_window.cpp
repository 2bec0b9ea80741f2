/*
 * Presents an expedition's rewards by choosing one of two faces and handing it the data.
 * UpdateData makes the choice, the chosen face fills itself, and the recipe face may report back a
 * dish that is now complete. That dish waits in the window until Close, which opens its handbook
 * page before closing this one.
 */
#include "screens/panels/explore/explore_result_window.h"

#include "engine/anim/tweens.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/achievement_event.h"
#include "rules/records/enums/item_type_enum.h"
#include "screens/panels/explore/explore_result_views.h"
#include "screens/panels/handbook/dish_handbook_detail_window.h"

namespace lk {

LK_REGISTER_COMPONENT(ExploreResultWindow);
LK_REGISTER_WINDOW(ExploreResultWindow, "Prefab/Window/Explore/ExploreResultWindow");

void ExploreResultWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("exploreResultGetFormulaView", exploreResultGetFormulaView);
  bind("exploreResultNoFormulaView", exploreResultNoFormulaView);
  bind("bgLight", bgLight);
  bind("bgLightFx", bgLightFx);
}

// Grows from nothing to full size, using the whole node when no body is bound. The completion
// callback is attached only if one was given.
void ExploreResultWindow::TransIn(Action complete) {
  Node& target = body ? *body : GetNode();
  target.SetLocalScale(0.0f);
  TweenHandle grow = Tweens::Scale(target, 1.0f, kAppearSeconds).SetEase(Ease::LINEAR);
  if (complete) {
    grow.OnComplete(std::move(complete));
  }
}

void ExploreResultWindow::Start() {
  SetWindowToLayer2();
  GetNode().SetSortingLayer("Window");
  // One full turn repeated without end; linear easing keeps the speed even where the turns join.
  Tweens::Rotate(*bgLight, bgLight->LocalRotation() + 360.0f, kLightTurnSeconds).SetEase(Ease::LINEAR).SetLoops(-1);
  bgLightFx->Play();
}

// The first recipe page decides the face, and other items in the list are then not shown. An empty
// list leads to the plain face.
void ExploreResultWindow::UpdateData(std::vector<ItemConfig> resultItemList) {
  for (const ItemConfig& item : resultItemList) {
    if (item.type == ItemTypeEnum::FORMULA) {
      ShowGetFormulaView(item);
      return;
    }
  }
  ShowNotGetFormulaView(std::move(resultItemList));
}

void ExploreResultWindow::ShowGetFormulaView(const ItemConfig& formula) {
  exploreResultNoFormulaView->GetNode().SetActive(false);
  exploreResultGetFormulaView->GetNode().SetActive(true);
  exploreResultGetFormulaView->UpdateData(*this, formula);
}

void ExploreResultWindow::ShowNotGetFormulaView(std::vector<ItemConfig> rewards) {
  exploreResultGetFormulaView->GetNode().SetActive(false);
  exploreResultNoFormulaView->GetNode().SetActive(true);
  exploreResultNoFormulaView->UpdateData(*this, std::move(rewards));
}

void ExploreResultWindow::Close() {
  if (!Interactable()) {
    return;
  }
  // Null unless the recipe face found enough pages for a known dish.
  if (dishUnlockByFormula != nullptr && WindowMgr::INSTANCE != nullptr) {
    if (auto* page = WindowMgr::INSTANCE->Show<DishHandbookDetailWindow>()) {
      page->UpdateView(dishUnlockByFormula, true);
    }
  }
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Raise();
  WindowBase::Close();
}

}  // namespace lk
