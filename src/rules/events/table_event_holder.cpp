/*
 * Creates the table events and registers one callback that clears them, including the two with
 * mixed-case names. Most carry one int.
 */
#include "rules/events/table_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

TableEvent TableEventHolder::ON_TABLE_UPGRADE;
TableEvent TableEventHolder::ON_TABLE_UNLOCK;
TableEvent TableEventHolder::ON_TABLE_LOCK_SHOW;
TableEvent TableEventHolder::ON_TABLE_UPGRADE_WITHOUT_ANIM;
TableEvent TableEventHolder::ON_TABLE_UPGRADE_WITH_ANIM;
TableEvent TableEventHolder::ON_TABLE_CAN_UNLOCK;
// This event and the animation one below carry no table id, so a listener has to find out for
// itself which table is concerned.
TablePointEvent TableEventHolder::ON_TABLE_CAN_UNLOCK_OR_UPGRADE;
TableAnimEvent TableEventHolder::ON_TABLE_ANIM_CAN_PLAY;
TableEvent TableEventHolder::TableInfoWindowBuyTableSuccess;
TableEvent TableEventHolder::TableInfoWindowBuyTableFail;

namespace {

// Runs once during static initialisation, after the events above are set up; the clearing itself
// waits until StaticState calls the lambda.
const bool REGISTERED = StaticState::Register([] {
  TableEventHolder::ON_TABLE_UPGRADE.Clear();
  TableEventHolder::ON_TABLE_UNLOCK.Clear();
  TableEventHolder::ON_TABLE_LOCK_SHOW.Clear();
  TableEventHolder::ON_TABLE_UPGRADE_WITHOUT_ANIM.Clear();
  TableEventHolder::ON_TABLE_UPGRADE_WITH_ANIM.Clear();
  TableEventHolder::ON_TABLE_CAN_UNLOCK.Clear();
  TableEventHolder::ON_TABLE_CAN_UNLOCK_OR_UPGRADE.Clear();
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.Clear();
  TableEventHolder::TableInfoWindowBuyTableSuccess.Clear();
  TableEventHolder::TableInfoWindowBuyTableFail.Clear();
});

}  // namespace

}  // namespace lk
