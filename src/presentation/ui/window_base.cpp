#include "presentation/ui/window_base.h"

#include <glm/vec2.hpp>

#include "engine/anim/tweens.h"
#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"

namespace lk {

void WindowBase::Bind(Binder& bind) {
  bind.Optional("body", body);
  bind.Optional("title", title);
  bind.Optional("closeBtn", closeBtn);
  bind.Field("title-key", titleKey);
}

void WindowBase::Awake() {
  if (!body) {
    body = &GetNode();
  }
  if (!titleKey.empty()) {
    SetTitle(titleKey);
  }
  if (Button* close = closeBtn.Get()) {
    close->onClick.Add(this, [this] { OnCloseButton(); });
  }
  TransIn([this] { WindowEventHolder::WINDOW_OPEN.Raise(*this); });
  AddEvent();
}

void WindowBase::TransIn(Action complete) {
  StopMotion();
  Node& target = body ? *body : GetNode();
  const glm::vec2 full = target.LocalScale();
  target.SetLocalScale(0.0f);
  motion = Tweens::Scale(target, full, kTransInSeconds).SetEase(Ease::OUT_BACK);
  if (complete) {
    motion.OnComplete(std::move(complete));
  }
}

void WindowBase::TransOut(Action complete) {
  StopMotion();
  Node& target = body ? *body : GetNode();
  motion = Tweens::Scale(target, 0.0f, kTransOutSeconds).SetEase(Ease::IN_BACK);
  if (complete) {
    motion.OnComplete(std::move(complete));
  }
}

void WindowBase::Close() {
  if (closing || removed || GetNode().DestroyQueued()) {
    return;
  }
  closing = true;
  BlockInput();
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

void WindowBase::SetTitle(const std::string& key) {
  if (LocalizationText* label = title.Get()) {
    label->SetKeyWithParam(key);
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
  motion.Kill();
  motion = TweenHandle();
}

void WindowBase::BlockInput() {
  // Topmost in the window and over all of it: presses land here and go no further.
  Node& blocker = GetNode().AddChild("inputBlocker");
  blocker.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  blocker.SetSize({0.0f, 0.0f});
  auto& image = blocker.AddComponent<Image>();
  image.SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
  image.SetRaycastTarget(true);
}

}  // namespace lk
