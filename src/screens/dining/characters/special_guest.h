#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/handle.h"
#include "rules/records/model/guest_data.h"
#include "screens/dining/characters/person.h"

namespace lk {

class GuestAmazingTips;
class GuestAppointWindow;
class GuestClickMask;
class Label;

// The guest who makes an appointment. He walks to his spot in the room, waits for the player to confirm, then
// shows the hours left over his head; when they have run (also while the game was closed) the player collects
// his coins and he walks out. He sits at no table, orders nothing, and the room's pause and clearing leave him
// where he is. Every step is written to his record and marked, so a restart cannot pay an appointment twice.
class SpecialGuest : public Person, public std::enable_shared_from_this<SpecialGuest> {
 public:
  static constexpr float WALK_SPEED = 150.0f;  // pixels a second
  static constexpr std::int64_t HOUR_MS = 3600000;

  ~SpecialGuest() override;

  bool Init(std::shared_ptr<SpecialGuestData> data, Node* cdUI, Node* guestUI, glm::vec2 getIn, glm::vec2 getOut,
            glm::vec2 stayPos);
  std::string GetSkinName(const std::string& skinKey) override;
  void Leave() override;
  std::string GetAniName(int aniFlow) override;

  void TryRecovery();
  void GoToPoint(Action action, bool immediately);
  void AppointWaiting();
  void AppointSure();
  void AppointFinished();
  void SettleAndLeave();
  void Remove();
  void DoCommand(SpecialGuestFlow flow);
  void RefreshWaitTime();
  void CountDownTextState(bool state);
  void ShowAmazingTips(GuestAmazingTips* tips);
  void CloseAmazingTips();
  void ShowGuestAppointWindow();
  void GuestGetClick();
  void AniStand(int playTime, Action complete);

  const std::shared_ptr<SpecialGuestData>& GuestData() const { return guestData; }
  SpecialGuestFlow Flow() const { return guestData ? guestData->guestFlow : SpecialGuestFlow::UNSET; }
  GuestAppointWindow* AppointWindow() const { return guestAppointWindow.Get(); }
  GuestAmazingTips* AmazingTips() const { return guestAmazingTips.Get(); }
  Label* CountDownText() const { return countDownText.Get(); }
  Node* CountDownRoot() const { return countDownRoot.Get(); }
  bool Removed() const { return removed; }

 private:
  // The window's main button, read at the press: a window opened while the appointment ran may collect it
  // once the time is up.
  void OnRevive();

  std::shared_ptr<SpecialGuestData> guestData;
  glm::vec2 stayPoint{0.0f};
  Handle<GuestAmazingTips> guestAmazingTips;
  Handle<GuestAppointWindow> guestAppointWindow;
  Handle<Node> countDownRoot;
  Handle<Label> countDownText;
  Handle<GuestClickMask> clickMask;
  std::int64_t hourMs = 0;
  bool removed = false;
};

}  // namespace lk
