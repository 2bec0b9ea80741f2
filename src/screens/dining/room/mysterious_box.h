#pragma once

#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/enums/shop_enums.h"
#include "rules/records/model/guest_data.h"

#include <glm/vec3.hpp>
#include <memory>

namespace lk {

class Image;
class WindowBase;

// What a gift box gives: coins, or portions of the dishes the waiting orders lack.
struct MysteriousAwardData {
  int awardLevel = 1;
  MysteriousBoxAwardEnum awardEnum = MysteriousBoxAwardEnum::COIN;
  std::vector<DemandData> demandDataList;
};

// A dropped box's one claim on its award. Every window the box opens and every advertisement those windows ask
// for hold the same claim, so the box pays once, whatever order closes, verdicts and taps come in. Whoever pays
// sets `paid` and then calls `onPaid`, which takes the box out of the room if it is still there.
struct MysteriousBoxClaim {
  bool paid = false;
  std::function<void()> onPaid;
};

// The window that offers a box's award; the shop builds it. It takes the award and the box's claim (none: a
// claim of its own), and tells whether the player took it or closed the window.
class IMysteriousBoxWindow {
 public:
  virtual ~IMysteriousBoxWindow() = default;
  virtual void Init(const MysteriousAwardData& award, std::shared_ptr<MysteriousBoxClaim> claim) = 0;
  Event<> onReceiveEvent;
  Event<> onCancelEvent;
};

// A gift box that drops into the room now and then. It falls onto a drop point, shakes and shines, and a tap
// opens the award window; taking the award removes it, and so does an advertisement that pays after its window
// was closed. From the first tap its award is drawn again every minute.
class MysteriousBox : public Component, public IPointerClickHandler {
  LK_COMPONENT(MysteriousBox)
 public:
  static constexpr float DROP_HEIGHT = 800.4001f;
  static constexpr float RESET_SECONDS = 60.0f;

  void Bind(Binder& bind) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnDisable() override;

  void Init(glm::vec3 targetPoint);
  void Reset();
  static std::shared_ptr<MysteriousAwardData> GetAwardData(int awardLv);
  void Refresh() { boxOpening = false; }
  void Remove();
  bool BoxOpening() const { return boxOpening; }
  bool Paid() const { return claim != nullptr && claim->paid; }
  const MysteriousAwardData* Award() const { return awardData.get(); }

  Event<> onBoxRemove;

 private:
  void ShineAni(float aniTime);
  void DropAni(glm::vec3 targetPoint);
  void ShakeAni();
  void StopAni();

  Handle<Image> boxSprite;
  Handle<Image> shineSprite;
  bool boxOpening = false;
  std::shared_ptr<MysteriousAwardData> awardData;
  // The claim of the current drop; none once the box has been removed.
  std::shared_ptr<MysteriousBoxClaim> claim;
  Handle<WindowBase> window;
  TweenHandle dropTweener;
  TweenHandle shakeTweener;
  TweenHandle shineTweener;
  TweenHandle resetCor;
};

}  // namespace lk
