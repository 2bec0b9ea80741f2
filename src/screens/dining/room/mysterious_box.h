#pragma once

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

// What a gift box gives: coins, or portions of the dishes the waiting orders lack.
struct MysteriousAwardData {
  int awardLevel = 1;
  MysteriousBoxAwardEnum awardEnum = MysteriousBoxAwardEnum::COIN;
  std::vector<DemandData> demandDataList;
};

// The window that offers a box's award; the shop builds it. It takes the award and tells whether the player
// took it or closed the window.
class IMysteriousBoxWindow {
 public:
  virtual ~IMysteriousBoxWindow() = default;
  virtual void Init(const MysteriousAwardData& award) = 0;
  Event<> onReceiveEvent;
  Event<> onCancelEvent;
};

// A gift box that drops into the room now and then. It falls onto a drop point, shakes and shines, and a tap
// opens the award window; taking the award removes it. From the first tap its award is drawn again every
// minute.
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
  TweenHandle dropTweener;
  TweenHandle shakeTweener;
  TweenHandle shineTweener;
  TweenHandle resetCor;
};

}  // namespace lk
