/*
 * Wraps a DishDetailWindow as a page that works either as a pop-up window or as a cookbook panel.
 * AddEvent replaces the detail's default explore and back endings with this page's own. UpdateView
 * fills the detail first and then sets the mode, which decides the visible button, the backdrop
 * and whether the page grows in. As a window it leaves through a shrinking tween or directly after
 * exploring; as a panel it is only hidden.
 */
#include "screens/panels/handbook/dish_handbook_detail_window.h"

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/ui/window_registry.h"
#include "screens/panels/handbook/cookbook.h"
#include "screens/panels/handbook/dish_detail_window.h"

namespace lk {

LK_REGISTER_COMPONENT(DishHandbookDetailWindow);
LK_REGISTER_WINDOW(DishHandbookDetailWindow, "Prefab/Window/Handbook/DishHandbookDetailWindow");

void DishHandbookDetailWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("detail", detail);
  bind("windowAndMaskBg", windowAndMaskBg);
  bind("bg", bg);
}

// Its own creation step: the page grows in only once it knows that it is a window.
void DishHandbookDetailWindow::Awake() {
  // TransIn and TransOutAndRemove scale the body without testing it, so a page with no body bound
  // uses its own node.
  if (!body) {
    body = &GetNode();
  }
  AddEvent();
}

void DishHandbookDetailWindow::AddEvent() {
  detail->afterExplore = [this] { AfterExplore(); };
  detail->onBack = [this] { BackBtnClick(); };
  if (Button* close = closeBtn.Get()) {
    close->onClick.Add(this, [this] { CloseBtnClick(); });
  }
}

void DishHandbookDetailWindow::UpdateView(const DishConfig* dishConfig, bool isWindow) {
  isWindowState = isWindow;
  detail->UpdateView(dishConfig);
  IsWindow(isWindowState);
}

void DishHandbookDetailWindow::IsWindow(bool state) {
  // The back and close buttons are opposites: a window shows close, a panel shows back.
  detail->BackBtn()->GetNode().SetActive(!state);
  if (Button* close = closeBtn.Get()) {
    close->GetNode().SetActive(state);
  }
  windowAndMaskBg->SetActive(state);
  if (state) {
    // WINDOW_OPEN is raised when the growth ends, not when it starts, and never for a panel.
    TransIn([this] { WindowEventHolder::WINDOW_OPEN.Raise(*this); });
  }
}

void DishHandbookDetailWindow::TransIn(Action complete) {
  // Both nodes start from zero so that the tweens have something to grow from, even if an earlier
  // transition left them at full size.
  for (Node* target : {body.Get(), bg.Get()}) {
    if (target != nullptr) {
      target->SetLocalScale(0.0f);
    }
  }
  Tweens::Scale(*body, 1.0f, kTransInSeconds).SetEase(Ease::OUT_BACK);
  TweenHandle grow = Tweens::Scale(*bg, 1.0f, kTransInSeconds).SetEase(Ease::OUT_BACK);
  if (complete) {
    grow.OnComplete(std::move(complete));
  }
}

void DishHandbookDetailWindow::CloseBtnClick() {
  // The leaving flag stops a second tap during the shrink from starting the tweens and the removal
  // again.
  if (leaving || !Interactable()) {
    return;
  }
  TransOutAndRemove();
}

void DishHandbookDetailWindow::TransOutAndRemove() {
  leaving = true;
  Tweens::Scale(*bg, 0.0f, kTransOutSeconds).SetEase(Ease::IN_BACK);
  // The tween's callback holds a handle rather than this, because the page may be destroyed before
  // the shrink ends; the callback then does nothing.
  Handle<DishHandbookDetailWindow> self(this);
  Tweens::Scale(*body, 0.0f, kTransOutSeconds).SetEase(Ease::IN_BACK).OnComplete([self] {
    if (self) {
      self->Remove();
    }
  });
}

void DishHandbookDetailWindow::AfterExplore() {
  // A window goes at once, without the shrink. The detail's click handler returns straight after
  // this callback.
  if (isWindowState) {
    Remove();
    return;
  }
  if (Cookbook::instance != nullptr) {
    Cookbook::instance->Close();
  }
  GetNode().SetActive(false);
}

void DishHandbookDetailWindow::BackBtnClick() {
  if (Cookbook::instance != nullptr) {
    Cookbook::instance->CloseDishDetailWindow();
  }
  GetNode().SetActive(false);
}

Button* DishHandbookDetailWindow::GetExploreBtnForTutorial() const {
  return detail ? detail->GetExploreBtnForTutorial() : nullptr;
}

}  // namespace lk
