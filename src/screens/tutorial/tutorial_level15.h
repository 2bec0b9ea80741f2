#pragma once

#include "engine/scene/handle.h"
#include "screens/tutorial/tutorial_base.h"

namespace lk {

class Button;
class WindowBase;

// Reached at level 15, once the level-up window is confirmed: a dish that needs a recipe is pointed at in the
// build list; its detail leads to exploring, and the exploration window to setting out.
class TutorialLevel15 : public TutorialBase {
  LK_COMPONENT(TutorialLevel15)
 public:
  static constexpr float UNIT = 100.0f;
  static constexpr const char* DETAIL_WINDOW = "DishHandbookDetailWindow";
  static constexpr const char* EXPLORE_WINDOW = "ExploreWindow";
  // How long a window that a pressed button opens may take before the step is given up.
  static constexpr double WINDOW_WAIT = 3.0;

  // The first dish of the normal build list that a recipe unlocks and that is still locked; -1 when none is.
  static int FindFirstLockedFormulaDishIndex();

  Handle<Button> handBookWindowExploreBtn;
  Handle<Button> exploreSetoutBtn;
  int firstNeedUnlockDishIndex = -1;

 protected:
  void SelfStartTutorial() override;
  void OnDestroy() override;

 private:
  void StepOne();
  void RealStepTwo();
  void PointAtDish();
  void StepThree(WindowBase& window);
  void StepFour(WindowBase& window);
  void StepFive();
  void HoldList(bool hold);

  bool listHeld = false;
  bool exploreShown = false;
};

}  // namespace lk
