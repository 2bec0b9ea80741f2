#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/handle.h"
#include "screens/tutorial/tutorial_base.h"

namespace lk {

class Button;
class WindowBase;

// Reached at level 10, once the level-up window is confirmed: the trader's shop is opened, its first deal and
// its refresh are explained, the shop is closed again and the player is led to the first big dish's button,
// switching the build list over first when the normal one shows.
class TutorialLevel10 : public TutorialBase {
  LK_COMPONENT(TutorialLevel10)
 public:
  static constexpr float UNIT = 100.0f;
  static constexpr const char* WINDOW = "ShopWindow";

  Handle<WindowBase> shopWindow;
  glm::vec3 switchBtnTipsPos{0.0f};
  Handle<Button> firstSpecialDishBtn;

 protected:
  void SelfStartTutorial() override;

 private:
  void StepOne();
  void OnShopPageOpen(WindowBase& window);
  void StepTwo(WindowBase& window);
  void StepThree();
  void OnShopWindowClose();
  void StepFour();
  void StepFive();
  glm::vec3 SwitchTipsPos() const;
};

}  // namespace lk
