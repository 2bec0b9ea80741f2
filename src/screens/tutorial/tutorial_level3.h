#pragma once

#include <glm/vec3.hpp>

#include "screens/tutorial/tutorial_base.h"

namespace lk {

// Reached at level 3: the player drags the dining room over to the left room and opens it with coins. From then
// on the rooms scroll freely. A press outside the button in the second step lets the player decide later.
class TutorialLevel3 : public TutorialBase {
  LK_COMPONENT(TutorialLevel3)
 public:
  static constexpr float UNIT = 100.0f;

 protected:
  void SelfStartTutorial() override;

 private:
  void StepOne();
  void StepTwo();
  void OnStreetSwitch(int sceneId);
  glm::vec3 BackgroundPos() const;
};

}  // namespace lk
