#pragma once

#include "engine/events/event.h"

namespace lk {

class TableEvent : public Event<int> {};
class TablePointEvent : public Event<> {};
class TableAnimEvent : public Event<> {};

// Tables of the dining room, by table id. Two events keep the mixed-case names their raisers use.
class TableEventHolder {
 public:
  static TableEvent ON_TABLE_UPGRADE;
  static TableEvent ON_TABLE_UNLOCK;
  static TableEvent ON_TABLE_LOCK_SHOW;
  static TableEvent ON_TABLE_UPGRADE_WITHOUT_ANIM;
  static TableEvent ON_TABLE_UPGRADE_WITH_ANIM;
  static TableEvent ON_TABLE_CAN_UNLOCK;
  static TablePointEvent ON_TABLE_CAN_UNLOCK_OR_UPGRADE;
  static TableAnimEvent ON_TABLE_ANIM_CAN_PLAY;
  static TableEvent TableInfoWindowBuyTableSuccess;
  static TableEvent TableInfoWindowBuyTableFail;

  TableEventHolder() = delete;
};

}  // namespace lk
