/*
 * Runs one pay bubble. Init fills in the amount and shows the coin; a tap or a direct call to
 * DoTheSettle swaps the coin for the scan, and the scan's end raises onFinishEvent. settleDoing
 * lets one settlement through until Init or Remove resets it. Remove returns the bubble to the
 * pool.
 */
#include "screens/dining/orders/guest_settle_ui.h"

#include "engine/core/log.h"
#include "engine/input/collider.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/util/num_util.h"
#include "presentation/media/object_mgr.h"
#include "screens/dining/orders/qr_code_anim.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestSettleUI);
LK_REGISTER_POOLED(GuestSettleUI, "Prefab/Home/StoreScene/GuestSettleUI");

void GuestSettleUI::Bind(Binder& bind) {
  bind.Optional("payAmountText", payAmountText);
  bind("coinUi", coinUi);
  bind("qrCode", qrCode);
  collider = bind.GetNode().GetComponent<Collider>();
  bind.Field("clickable", clickable);
}

void GuestSettleUI::Init(std::int64_t cnt) {
  // Zero is accepted. A negative amount removes the bubble on the spot, so onRemoveEvent can fire
  // before Init returns.
  if (cnt < 0) {
    Log::Error("订单金额计算错误!");
    Remove();
    return;
  }
  settleDoing = false;
  if (Label* text = payAmountText.Get()) {
    text->SetText(NumUtil::ConvertNumber(cnt));
  }
  coinUi->SetActive(true);
  qrCode->GetNode().SetActive(false);
}

void GuestSettleUI::OnPointerClick(PointerEvent&) {
  if (clickable && shown) {
    DoTheSettle();
  }
}

void GuestSettleUI::DoTheSettle() {
  if (settleDoing) {
    return;
  }
  settleDoing = true;
  coinUi->SetActive(false);
  onClickEvent.Raise();
  // The callback holds a handle instead of this, so a scan that outlasts its bubble raises
  // nothing.
  Handle<GuestSettleUI> self = this;
  qrCode->Play([self] {
    if (GuestSettleUI* ui = self.Get()) {
      ui->onFinishEvent.Raise();
    }
  });
}

void GuestSettleUI::SetShown(bool value) {
  shown = value;
  GetNode().SetAlpha(value ? 1.0f : 0.0f);
  if (Collider* hit = collider.Get()) {
    hit->SetEnabled(value);
  }
}

void GuestSettleUI::Remove() {
  // Raised before the clearing, or the listeners would never hear of it. The clearing keeps them
  // from being called for the next guest who gets this pooled bubble.
  onRemoveEvent.Raise(*this);
  onFinishEvent.Clear();
  onClickEvent.Clear();
  onRemoveEvent.Clear();
  SetShown(true);
  settleDoing = false;
  if (ObjectMgr::INSTANCE != nullptr && GetNode().ActiveSelf()) {
    ObjectMgr::INSTANCE->Free(*this);
  }
}

}  // namespace lk
