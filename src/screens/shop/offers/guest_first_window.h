#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "rules/records/model/guest_data.h"
#include "screens/shop/offers/offer_window.h"

namespace lk {

class GuestFirstItemUI;
class LocalizationText;
class Node;

// Offers the dishes that angry guests are waiting for, for diamonds or an advertisement. Nothing in the game
// opens it at present; it stays registered for whoever wants to.
class GuestFirstWindow : public OfferWindow {
  LK_COMPONENT(GuestFirstWindow)
 public:
  GuestFirstWindow();

  Event<> onCancelEvent;
  Event<> onReceiveEvent;

  void Init(const std::vector<DemandData>& data);

  void Bind(Binder& bind) override;
  void Start() override;
  void OnCloseButton() override;

 protected:
  Grant AdGrant() override;
  void AfterGrant() override;

 private:
  static constexpr float MIN_CELL = 48.0f;  // the smallest cell that still shows its dish and count

  void FitRows();

  Handle<LocalizationText> pageContentText;
  Handle<LocalizationText> diamondText;
  Handle<Node> dishLayout;
  std::vector<Handle<GuestFirstItemUI>> rows;
  std::vector<DemandData> demandList;
  int angryCnt = 0;
};

}  // namespace lk
