#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/handle.h"
#include "screens/tutorial/tutorial_base.h"

namespace lk {

class Button;
class WindowBase;

// Reached at level 5, once the level-up window is confirmed: the business-skill button, the dish-study tab and
// the first row's upgrade button, one after the other.
class TutorialLevel5 : public TutorialBase {
  LK_COMPONENT(TutorialLevel5)
 public:
  static constexpr float UNIT = 100.0f;
  static constexpr const char* WINDOW = "BusinessSkillWindow";
  // How long the button's window may take to appear before the step is given up.
  static constexpr double WINDOW_WAIT = 3.0;
  static constexpr glm::vec2 STUDY_HOLE{164.0f, 230.0f};

  Handle<WindowBase> businessSkillWindow;
  Handle<Node> firstDishStudyItem;

 protected:
  void SelfStartTutorial() override;

 private:
  void StepOne();
  void OnBusinessBtnClick();
  void OnBusinessPageOpen(WindowBase& window);
  void StepFive();
  void StepSix();

  Handle<Button> businessBtn;
  bool windowShown = false;
};

}  // namespace lk
