#include "presentation/ui/window_base.h"

#include <glm/vec2.hpp>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "presentation/ui/ui_motion.h"
#include "presentation/ui/window_mgr.h"

namespace lk {

void WindowBase::Bind(Binder& bind) { bind.Optional("body", body); }

void WindowBase::Awake() {
  if (!body) {
    body = &GetNode();
  }
  TransIn([this] { WindowEventHolder::WINDOW_OPEN.Raise(*this); });
  AddEvent();
}

void WindowBase::TransIn(Action complete) {
  StopMotion();
  Handle<Node> target = body;
  const glm::vec2 full = target->LocalScale();
  target->SetLocalScale(0.0f);
  motion = UiMotion::Play(
      *this, kTransInSeconds, Ease::OUT_BACK,
      [target, full](float t) {
        if (target) {
          target->SetLocalScale(full * t);
        }
      },
      std::move(complete));
}

void WindowBase::TransOut(Action complete) {
  StopMotion();
  Handle<Node> target = body ? body : Handle<Node>(&GetNode());
  const glm::vec2 from = target->LocalScale();
  motion = UiMotion::Play(
      *this, kTransOutSeconds, Ease::IN_BACK,
      [target, from](float t) {
        if (target) {
          target->SetLocalScale(from * (1.0f - t));
        }
      },
      std::move(complete));
}

void WindowBase::Close() {
  if (closing || removed || GetNode().DestroyQueued()) {
    return;
  }
  closing = true;
  TransOut([this] { Remove(); });
}

void WindowBase::Remove() {
  if (removed || GetNode().DestroyQueued()) {
    return;
  }
  removed = true;
  StopMotion();
  onWindowRemove.Raise(*this);
  WindowEventHolder::WINDOW_CLOSE.Raise(*this);
  RemoveEvent();
  GetNode().Destroy();
}

void WindowBase::OnDestroy() {
  StopMotion();
  // A window taken away without Remove (everything closed at a logout) raises nothing, but it must not stay
  // subscribed to anything once it is gone.
  if (!removed) {
    removed = true;
    RemoveEvent();
  }
}

bool WindowBase::Interactable() const { return !closing && !removed && !GetNode().DestroyQueued(); }

WindowBase::Action WindowBase::Guard(Action action) {
  Handle<WindowBase> self(this);
  return [self, action = std::move(action)] {
    if (self && self->Interactable() && action) {
      action();
    }
  };
}

void WindowBase::SetWindowToLayer2() {
  WindowMgr* mgr = WindowMgr::INSTANCE;
  if (mgr == nullptr || !mgr->layer2) {
    return;
  }
  GetNode().SetParent(mgr->layer2.Get(), false);
}

void WindowBase::StopMotion() {
  UiMotion::Stop(motion);
  motion = 0;
}

}  // namespace lk
