#pragma once

#include <vector>

#include "engine/events/event.h"

namespace lk {

class Button;
class Node;

// What the drink machine and its windows offer the drink tutorial. A dining-room component implements the
// interface it answers for; the tutorial finds it on the machine or on the opened window.
class ITutorialDrinkMachine {
 public:
  virtual ~ITutorialDrinkMachine() = default;
  // Shows the machine above the overlay's masks and stocks the tutorial's drink when none is left.
  virtual void TeachState(bool state) = 0;
};

class ITutorialDrinkStock {
 public:
  virtual ~ITutorialDrinkStock() = default;
  // While set, every control of the stock window but its buy button does nothing.
  virtual void SetBlockInputExceptBuyBtnForTutorial(bool block) = 0;
};

class ITutorialMoraGame {
 public:
  virtual ~ITutorialMoraGame() = default;
  virtual void SetDownCountStop(bool stop) = 0;
  // Fixes the merchant's hand so that the player wins (true) or loses (false) the coming rounds.
  virtual void SetWinOrLose(bool win) = 0;
  virtual void WinOrLose() = 0;
  virtual Node* GetMoraBtnContainerForTutorial() = 0;
  // Scissors, rock, paper.
  virtual std::vector<Button*> GetMoraBtnListForTutorial() = 0;
  // Raised when the player taps the window after a won round that did not end the game.
  virtual Event<>& GameWinEvent() = 0;
};

}  // namespace lk
