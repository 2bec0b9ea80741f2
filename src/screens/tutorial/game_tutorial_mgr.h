#pragma once

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"

namespace lk {

// Decides which tutorial starts and when: the beginner's on a first play, and one for each of player levels 3,
// 5, 7, 10 and 15. Level 3 starts at once; the others wait for the level-up window to be confirmed.
class GameTutorialMgr : public Component, public SingleInstance<GameTutorialMgr> {
  LK_COMPONENT(GameTutorialMgr)
 public:
  static constexpr double LEVEL4_DELAY = 0.3;

  void OnDestroy() override;
  void Init();
  void ShowTutorialBeginner();
  void OnLevelChange(int curLevel);

  void OnLevel4CloseLevelUpWindow();
  void OnLevel5CloseLevelUpWindow();
  void OnLevel7CloseLevelUpWindow();
  void OnLevel10CloseLevelUpWindow();
  void OnLevel15CloseLevelUpWindow();

 private:
  void AddEvent();
};

}  // namespace lk
