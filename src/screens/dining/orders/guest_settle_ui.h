#pragma once

#include <cstdint>

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Collider;
class Label;
class Node;
class QRCodeAnim;

class GuestSettleUI;
class GuestSettleUIEvent : public Event<GuestSettleUI&> {};

// The pay bubble over a guest whose order is filled. A tap plays the scan and then reports the payment; the
// guest settles by himself if nobody taps within ten seconds.
class GuestSettleUI : public Component, public IPointerClickHandler {
  LK_COMPONENT(GuestSettleUI)
 public:
  void Bind(Binder& bind) override;
  void OnPointerClick(PointerEvent& event) override;

  void Init(std::int64_t cnt);
  void DoTheSettle();
  void Remove();
  bool SettleDoing() const { return settleDoing; }
  // Hidden bubbles neither draw nor take taps; their scan still runs.
  void SetShown(bool value);

  Event<> onClickEvent;
  Event<> onFinishEvent;
  GuestSettleUIEvent onRemoveEvent;
  bool clickable = true;

 private:
  Handle<Label> payAmountText;
  Handle<Node> coinUi;
  Handle<QRCodeAnim> qrCode;
  Handle<Collider> collider;
  bool settleDoing = false;
  bool shown = true;
};

}  // namespace lk
