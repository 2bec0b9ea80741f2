#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "rules/records/enums/person_enums.h"
#include "screens/dining/characters/person.h"
#include "screens/dining/characters/scene_leave_hook.h"

namespace lk {

class Guest;

// A waiter sent for one errand: to take a guest's order or to serve it. He walks in from the side opposite
// the guest's, stands at the table for two seconds, and walks out on the guest's side. His steps are in the
// table in waiter.cpp; the waiter manager turns them into the guest's next step.
class Waiter : public Person, public std::enable_shared_from_this<Waiter> {
 public:
  static constexpr float TASK_SECONDS = 2.0f;

  ~Waiter() override;

  void Init(const std::shared_ptr<Guest>& guest, Node* waiterUI, glm::vec2 getIn, glm::vec2 getOut);
  std::string GetSkinName(const std::string& skinKey) override;
  void ChooseTheSeat(Seat* seat) override;
  void GoToSeat(Action fun) override;
  void Leave() override;
  std::string GetAniName(int aniFlow) override;
  void FlowState(bool state) override;

  void DoTask();
  void PlaceTheOrder(bool state);
  void ServeTheDish(bool state);
  void DoCommand(WaiterFlowEnum flow);
  void Remove();
  void StopTheTask();

  std::shared_ptr<Guest> AimGuest() const { return aimGuest.lock(); }
  WaiterFlowEnum waiterFlowEnum = WaiterFlowEnum::UNSET;
  WaiterAniEnum waiterAniEnum = WaiterAniEnum::UNSET;

 private:
  void StopFlowCor();
  void OnRoomCleared();

  std::weak_ptr<Guest> aimGuest;
  TweenHandle flowCor;
  SceneLeaveHook sceneLeave;
  bool removed = false;
};

}  // namespace lk
