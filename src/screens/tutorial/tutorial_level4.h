#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/handle.h"
#include "screens/tutorial/tutorial_base.h"

namespace lk {

class Button;
class MoraWindow;
class WindowBase;

// The drink machine's tutorial: open the machine, pick the first drink, buy stock of it and win the first round
// of the bargaining game, a win the script arranges. No level starts it while the machine stays hidden.
class TutorialLevel4 : public TutorialBase {
  LK_COMPONENT(TutorialLevel4)
 public:
  static constexpr float UNIT = 100.0f;
  static constexpr const char* MACHINE_WINDOW = "DrinkMachineWindow";
  static constexpr const char* STOCK_WINDOW = "DrinkStockWindow";
  static constexpr const char* MORA_WINDOW = "MoraWindow";
  static constexpr const char* FIRST_DRINK_NAME = "可乐";
  static constexpr double MORA_DELAY = 3.0;
  static constexpr double FINGER_STEP = 1.0;

  Handle<Node> drinkMachineFirstItem;
  Handle<Button> drinkStockWindowBuyBtn;
  Handle<WindowBase> moraWindow;
  std::vector<Handle<Button>> moraBtnList;

 protected:
  void SelfStartTutorial() override;

 private:
  void StepOne();
  void StepTwo(WindowBase& window);
  void StepThree(WindowBase& window);
  void OnMoraWindowOpen(WindowBase& window);
  void StepFour();
  void MoraBtnClickProcess();
  void OnWin();
  void TeachMachine(bool state);
  MoraWindow* Mora() const;

  std::size_t fingerAt = 0;
  bool fingerCycling = false;
  std::uint64_t fingerTask = 0;
};

}  // namespace lk
