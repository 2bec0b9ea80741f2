#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/handle.h"
#include "screens/tutorial/tutorial_base.h"

namespace lk {

class MergeTile;

// Reached at level 7, once the level-up window is confirmed: the belt is explained and opened, a dish of the
// first board row goes onto it and comes back, and a last word says why. Only the first row and the belt take
// drags meanwhile, and a dish may land only there.
class TutorialLevel7 : public TutorialBase {
  LK_COMPONENT(TutorialLevel7)
 public:
  static constexpr float UNIT = 100.0f;
  static constexpr double BELT_SETTLE = 0.1;

  glm::vec3 tipsPos{0.0f};
  Handle<MergeTile> firstMergeTile;

 protected:
  void SelfStartTutorial() override;

 private:
  void StepOne();
  void StepTwo();
  void StepThree();
  void StepFour();
  void StepFive();
  std::vector<Handle<Node>> RowZero() const;
};

}  // namespace lk
