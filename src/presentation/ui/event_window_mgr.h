#pragma once

#include <memory>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"

namespace lk {

struct DishData;

// What the windows that game events open take from them; each such window implements its one.
class ILevelUpWindow {
 public:
  virtual ~ILevelUpWindow() = default;
  virtual void UpdateData(int rewardCoin, int rewardDiamond, int curLevel) = 0;
};
class IDishLevelUpWindow {
 public:
  virtual ~IDishLevelUpWindow() = default;
  virtual void UpdateData(const std::shared_ptr<DishData>& dishData) = 0;
};
class IGuestUnlockWindow {
 public:
  virtual ~IGuestUnlockWindow() = default;
  virtual void UpdateData(const std::vector<int>& newGuestIdList) = 0;
};

// Opens windows in answer to game events: the level-up window with the level's rewards, a dish's window when it
// reaches a new highest level (a normal dish from level 5, a special dish at any level), and the window that
// greets newly unlocked guests.
class EventWindowMgr : public Component, public SingleInstance<EventWindowMgr> {
  LK_COMPONENT(EventWindowMgr)
 public:
  static constexpr int kNormalDishWindowLevel = 5;

  EventWindowMgr();
  ~EventWindowMgr() override;

  void OnLevelChange(int curLevel);
  void OnDishNewHighestLevel(const std::shared_ptr<DishData>& dishData);
  void OnGuestUnlock(const std::vector<int>& guestList);

  void Start() override;
  void OnDestroy() override;

 private:
  void StopListening();
  bool listening = false;
};

}  // namespace lk
