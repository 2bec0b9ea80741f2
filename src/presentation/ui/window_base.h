#pragma once

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/events/window_event_holder.h"

namespace lk {

class Button;
class LocalizationText;
class Node;

// The base of every window. A window is a template under the window manager's layer with a short class on its
// root: it grows in when created, subscribes its events, shrinks away when closed, tells its listeners it is
// gone and destroys itself. Each of Close and Remove acts once; from Close on a blocker over the whole window
// keeps the pointer from its controls, and from what lies beneath it.
class WindowBase : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr float kTransInSeconds = 0.3f;
  static constexpr float kTransOutSeconds = 0.25f;

  // Raised once, when the window is removed, before WINDOW_CLOSE.
  WindowBaseEvent onWindowRemove;
  // What scales while the window opens and closes; the window's own node when the template names none.
  Handle<Node> body;
  // The shared frame's title ribbon and round close button, when the template has them.
  Handle<LocalizationText> title;
  Handle<Button> closeBtn;

  // A window subscribes to what it hears here, and lets go in RemoveEvent.
  virtual void AddEvent() {}
  virtual void RemoveEvent() {}
  // Shrinks the window away, then removes it.
  virtual void Close();
  // Takes the window away at once: its removal event, WINDOW_CLOSE, RemoveEvent, then its node is destroyed.
  virtual void Remove();
  virtual void TransIn(Action complete);
  void TransOut(Action complete);
  // What the round close button does; a window with more to do on closing (a banner, an offer) overrides it.
  virtual void OnCloseButton() { Close(); }
  // Shows a key's text in the title ribbon.
  void SetTitle(const std::string& key);
  // Moves the window under the window manager's second layer, above the first.
  void SetWindowToLayer2();

  bool IsClosing() const { return closing; }
  bool IsRemoved() const { return removed; }
  // Whether the window still takes input: open, not closing, not removed.
  bool Interactable() const;
  // Wraps a control's action so that it does nothing once the window has begun to close.
  Action Guard(Action action);

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopMotion();
  void BlockInput();

  TweenHandle motion;
  std::string titleKey;
  bool closing = false;
  bool removed = false;
};

}  // namespace lk
