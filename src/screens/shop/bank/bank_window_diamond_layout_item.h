#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class LocalizationText;

// One free-diamond offer of the bank: claimable once a calendar day for an advertisement, once the player has
// played long enough that day. It waits for play time, offers its advertisement, or shows that it was claimed.
class BankWindowDiamondLayoutItem : public Component {
  LK_COMPONENT(BankWindowDiamondLayoutItem)
 public:
  enum class State { WAITING, CLAIM, CLAIMED };

  // Fills the row from its table row; the window calls it before the row evaluates its state.
  void Fill(int id, int diamonds, std::int64_t playTimeNeeded);
  // Works out the state from today's play and the last watch, then follows the count-down tick.
  void Evaluate();
  void Refresh();
  void OnEachRefresh(int ms);
  void AdButton();
  State GetState() const { return state; }

  int diamondNum = 0;
  int itemId = 0;
  std::int64_t needPlayTime = 0;
  bool needShowTimeButton = false;
  std::int64_t lastWatchTime = 0;
  std::int64_t todayPlayTime = 0;

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetState(State next);

  Handle<LocalizationText> diamondNumText;
  Handle<LocalizationText> timeText;
  Handle<Button> adSmallButton;
  Handle<Button> disableSmallButton;
  Handle<Button> timeSmallButton;
  State state = State::WAITING;
  bool evaluated = false;
  // One payout for the row, shared with its advertisement requests, which may outlive it.
  std::shared_ptr<bool> granted = std::make_shared<bool>(false);
};

}  // namespace lk
