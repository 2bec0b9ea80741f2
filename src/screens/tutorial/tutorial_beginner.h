#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "screens/tutorial/tutorial_base.h"

namespace lk {

class BuildDishButtonRender;
class Guest;
class MergeTile;
struct DishData;

// The first play's tutorial: build a dish, merge dishes twice, harvest, and take a guest's payment. Two guests
// are seated for it, each ordering one portion of the first dish, and they wait for the player's tap to pay.
// A press on the build button that builds nothing (too few coins, no room) must not leave the input blocked:
// once no build and no window is left, the finger goes back to the button if a build can now succeed, and the
// tutorial ends otherwise.
class TutorialBeginner : public TutorialBase {
  LK_COMPONENT(TutorialBeginner)
 public:
  static constexpr double START_DELAY = 1.0;
  static constexpr float UNIT = 100.0f;

  void OnDestroy() override;
  void Update(float deltaTime) override;

  Handle<BuildDishButtonRender> firstNormalDish;
  std::vector<std::shared_ptr<Guest>> defaultGuestList;

 protected:
  void SelfStartTutorial() override;

 private:
  void StepOne();
  void PointAtBuildButton();
  void StepTwo();
  void CheckBuildUnderWay();
  bool CanBuildFirstDish() const;
  void StepThree();
  void StepFour();
  void StepSix();
  void StepSeven();
  void Finish();
  MergeTile* Tile(int row, int col);
  bool guestsTaught = false;
  bool scrollHeld = false;
  bool waitingForBuild = false;
};

}  // namespace lk
