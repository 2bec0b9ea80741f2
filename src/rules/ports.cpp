/*
 * Registers, during static initialisation, a reset that empties the slots of RulesPorts and so
 * drops whatever the connected functions captured; a slot added to the header needs its own line
 * here, or it keeps its old function through a reset.
 */
#include "rules/ports.h"

#include "engine/core/static_state.h"

namespace lk {
namespace {

[[maybe_unused]] const bool REGISTERED = StaticState::Register([] {
  RulesPorts::addDishToBoard = nullptr;
  RulesPorts::removeDishFromBoard = nullptr;
  RulesPorts::removeDishFromBelt = nullptr;
  RulesPorts::addBeltTile = nullptr;
  RulesPorts::cheatFreeLevelUp = nullptr;
  RulesPorts::sendGameOperationEvent = nullptr;
  RulesPorts::sendGameOperationEventById = nullptr;
  RulesPorts::getPaySuccessTradeOrder = nullptr;
  RulesPorts::finishTradeOrder = nullptr;
  RulesPorts::getTradeOrder = nullptr;
  RulesPorts::getProductList = nullptr;
  RulesPorts::runLater = nullptr;
});

}  // namespace
}  // namespace lk
