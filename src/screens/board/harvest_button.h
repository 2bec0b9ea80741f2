#pragma once

#include <cstdint>

#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class LocalizationText;
class Node;
struct DishData;

// The harvest button: a tap gathers every portion on the board and the belt into the inventory while their
// icons fly to the top bar. While the auto-harvest boost runs it harvests by itself every thirty seconds and
// shows the seconds left; it sways while a dish is full.
class HarvestButton : public Component, public SingleInstance<HarvestButton> {
  LK_COMPONENT(HarvestButton)
 public:
  static constexpr float AUTO_HARVEST_MS = 30000.0f;
  // A new player is shown where to harvest, at most once in this long while portions are ready.
  static constexpr int SOFT_TIP_MAX_LEVEL = 2;
  static constexpr std::int64_t SOFT_TIP_SPACE_MS = 15000;

  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void Init();
  void OnClick();
  void DoHarvest();
  void PlayCanHarvestAnim(bool state);
  void CheckAutoDoHarvest(int ms);
  bool IsPlayingCanHarvest() const { return canHarvest; }
  void ShowSoftHarvestTip(std::int64_t curTime);
  void HideSoftHarvestTip(std::int64_t curTime);

 private:
  void OnEachSecond(int ms);
  void OnDishProduceFinish(const std::shared_ptr<DishData>& dish);

  Handle<LocalizationText> autoHarvestCountDownText;
  Handle<Node> autoHarvestBadge;
  Handle<Button> button;
  Handle<Node> icon;
  TweenHandle swing;
  float autoHarvestCountDown = AUTO_HARVEST_MS;
  bool isAutoHarvest = true;
  bool canHarvest = false;
  std::int64_t lastShowNotifyHarvestTime = 0;
};

}  // namespace lk
