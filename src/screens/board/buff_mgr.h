#pragma once

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"

namespace lk {

struct BuffData;
struct PropData;

// Ties the boosts to the home scene: it runs their expiry on the count-down tick, starts the boost of a used
// prop, and keeps the buff bar's icons in step with the boosts that start and end.
class BuffMgr : public Component, public SingleInstance<BuffMgr> {
  LK_COMPONENT(BuffMgr)
 public:
  // Hears the boosts, ends those that ran out while the game was away, and shows an icon for each one held.
  void Init();
  void OnDestroy() override;

 private:
  void Refresh(int ms);
  void OnPropUse(const PropData& propData);
  void OnBuffStart(const BuffData& buff);
  void OnBuffEnd(const BuffData& buff);
  void BuffRecover();
};

}  // namespace lk
