#pragma once

#include <memory>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Guest;
class Node;
class Waiter;
enum class WaiterFlowEnum : int;

// Sends a waiter for every order taking and every serving, and turns the waiters' steps into the guests'.
// Unlike the guests' counter, the waiters follow the last pause event.
class WaiterMgr : public Component, public SingleInstance<WaiterMgr> {
  LK_COMPONENT(WaiterMgr)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void GameInit();
  void CreatNewWaiter(const std::shared_ptr<Guest>& guest);
  Node* GetWaiterItem();
  void RemoveWaiterItem(Waiter& waiter);
  void WaiterDoCommand(WaiterFlowEnum flow, Waiter& waiter);
  void WaiterFlowState(bool state);
  const std::vector<std::shared_ptr<Waiter>>& WaiterList() const { return waiterList; }
  bool WaiterFlowStateOn() const { return waiterFlowState; }

 private:
  Handle<Node> waiterHolder;
  std::vector<std::shared_ptr<Waiter>> waiterList;
  bool waiterFlowState = true;
};

}  // namespace lk
