/*
 * Each operation here is one switch over an item's type that passes the id, number or level on to
 * the service owning that kind, so no state is kept in between. Grants come as single items, lists
 * or order lines, and a gift bag feeds its contents back through the list overload. Payment runs
 * in two passes: ReduceItem first has CheckOwnItem judge the summed list and only then lets
 * TakeItem subtract line by line. The switches cover different sets of kinds, so a new kind has to
 * be considered in each of them. Naming reads the config tables and falls back to a placeholder.
 */
#include "rules/services/item_svr.h"

#include <optional>
#include <stdexcept>

#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "rules/events/mall_event_holder.h"
#include "rules/records/config/buff_config_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/drink_config_mgr.h"
#include "rules/records/config/guest_config_mgr.h"
#include "rules/records/config/item_config.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/records/config/store_scene_config_mgr.h"
#include "rules/records/model/guest_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/buff_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/drink_svr.h"
#include "rules/services/formula_svr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/material_svr.h"
#include "rules/services/prop_svr.h"
#include "rules/services/tile_svr.h"

namespace lk {
namespace {

// Stands in for a name when there is no item, no config row or no case for the kind.
constexpr const char* NO_NAME = "---";
// Shown as it stands; unlike the table names below, it is not a language key and does not go
// through Text.
constexpr const char* GIFT_BAG_NAME = "礼包";

// Being noreturn, it lets a switch in a function that returns a value end in this call without a
// return after it. The numeric value of the type goes into the message.
[[noreturn]] void Unsupported(const char* what, ItemTypeEnum type) {
  throw std::out_of_range(std::string(what) + ": unsupported item type " + std::to_string(static_cast<int>(type)));
}

std::string Text(const std::string& key) { return LocalizationMgr::INSTANCE.GetLocalizationText(key); }

}  // namespace

void ItemSvr::IncreaseItem(const ItemConfig& item, bool needAnim) {
  switch (item.type) {
    case ItemTypeEnum::COIN: UserSvr::INSTANCE->IncreaseCoin(item.number); return;
    // Of all the kinds, only diamonds make use of needAnim.
    case ItemTypeEnum::DIAMOND: UserSvr::INSTANCE->IncreaseDiamond(item.number, needAnim); return;
    case ItemTypeEnum::DISH_IN_TILE: TileSvr::INSTANCE->IncreaseDish(item.id, item.level); return;
    case ItemTypeEnum::DISH_IN_INVENTORY: DishSvr::INSTANCE->IncreaseInventory(item.id, item.number); return;
    case ItemTypeEnum::MATERIAL: MaterialSvr::INSTANCE->Increase(item.id, item.number); return;
    case ItemTypeEnum::FORMULA: FormulaSvr::INSTANCE->Increase(item.id, item.number); return;
    case ItemTypeEnum::UNLOCK_DISH: DishSvr::INSTANCE->UnlockDishById(item.id); return;
    // The contents are granted before the event is raised, so its listeners find them already
    // handed out. They are granted with needAnim false whatever the caller passed, so diamonds
    // inside a bag arrive without the animation.
    case ItemTypeEnum::GIFT_BAG:
      if (item.itemList == nullptr) {
        Log::Error("gift bag:{0} has no item list", item.id);
      } else {
        IncreaseItem(item.GetBagAllNumberItemList(), false);
      }
      MallEventHolder::ON_GIFT_BAG_GET.Raise(item.id);
      return;
    // For a buff the id is not a table row but the PropTypeEnum value itself, and the length comes
    // from validityTimeMs; number is not read.
    case ItemTypeEnum::BUFF:
      BuffSvr::INSTANCE->AddBuffWithMerge(
          BuffSvr::INSTANCE->CreateBuffData(static_cast<PropTypeEnum>(item.id), item.validityTimeMs));
      return;
    case ItemTypeEnum::PROP:
      // CreateProp may return nothing, and then no prop is added.
      if (std::optional<PropData> prop = PropSvr::INSTANCE->CreateProp(item)) {
        PropSvr::INSTANCE->IncreaseProp(*prop);
      }
      return;
    default: Log::Error("item type:{0} cannot be granted, skipped", static_cast<int>(item.type)); return;
  }
}

void ItemSvr::IncreaseItem(const std::vector<ItemConfig>& list, bool needAnim) {
  // A copy: a grant may re-enter and change the list it came from.
  const std::vector<ItemConfig>& items = list;
  for (const ItemConfig& item : items) {
    IncreaseItem(item, needAnim);
  }
}

// An order line can hold only a drink or an inventory dish here; any other type is ignored without
// a log entry.
void ItemSvr::IncreaseItem(const DemandData& line) {
  switch (line.type) {
    case ItemTypeEnum::DRINK: DrinkSvr::INSTANCE->IncreaseInventory(line.id, line.cnt); return;
    case ItemTypeEnum::DISH_IN_INVENTORY: DishSvr::INSTANCE->IncreaseInventory(line.id, line.cnt); return;
    default: return;
  }
}

bool ItemSvr::CheckOwnItem(const ItemConfig& item) const {
  switch (item.type) {
    case ItemTypeEnum::COIN: return UserSvr::INSTANCE->GetCoin() >= item.number;
    case ItemTypeEnum::DIAMOND: return UserSvr::INSTANCE->GetDiamond() >= item.number;
    // Dishes on the board are counted by id and level, so a level 2 dish does not pay for a level
    // 1 price. Inventory dishes in the next case have no level and are counted by id alone.
    case ItemTypeEnum::DISH_IN_TILE: return DishSvr::INSTANCE->GetDishCnt(item.id, item.level) >= item.number;
    case ItemTypeEnum::DISH_IN_INVENTORY: return DishSvr::INSTANCE->GetInventoryCnt(item.id) >= item.number;
    // A material the player never had gets a record with number 0, so the comparison needs no null
    // check.
    case ItemTypeEnum::MATERIAL: return MaterialSvr::INSTANCE->GetOrCreateMaterialData(item.id).number >= item.number;
    case ItemTypeEnum::FORMULA: return FormulaSvr::INSTANCE->GetOrCreate(item.id).number >= item.number;
    default: Unsupported("CheckOwnItem", item.type);
  }
}

// Judging each entry alone would let a list through that the player cannot pay: with 70 coins,
// prices of 30 and 50 both pass singly, but their sum of 80 does not. An empty list counts as
// owned.
bool ItemSvr::CheckOwnItem(const std::vector<ItemConfig>& list) const {
  std::vector<ItemConfig> summed;
  for (const ItemConfig& item : list) {
    // The merge takes a pointer to a mutable item while the list is const, so it is given a local
    // copy.
    ItemConfig copy = item;
    ItemConfigExtensions::AddAndMergeSameItemNumber(summed, &copy);
  }
  for (const ItemConfig& item : summed) {
    if (!CheckOwnItem(item)) {
      return false;
    }
  }
  return true;
}

// An unsupported kind throws inside the check, before anything is taken. An empty list succeeds
// and takes nothing.
bool ItemSvr::ReduceItem(const std::vector<ItemConfig>& list) {
  if (!CheckOwnItem(list)) {
    return false;
  }
  // The original lines are taken one after another, not the summed ones; the check has covered
  // their total, so the single results are not looked at.
  for (const ItemConfig& item : list) {
    TakeItem(item);
  }
  return true;
}

// Does no check of its own and drops the result of the reduce calls, so it must only run after
// CheckOwnItem has accepted the whole list. Each kind that CheckOwnItem accepts needs a case here,
// or the throw below would come after earlier lines were already paid.
void ItemSvr::TakeItem(const ItemConfig& item) {
  switch (item.type) {
    case ItemTypeEnum::COIN: UserSvr::INSTANCE->ReduceCoin(item.number); return;
    case ItemTypeEnum::DIAMOND: UserSvr::INSTANCE->ReduceDiamond(item.number); return;
    case ItemTypeEnum::DISH_IN_TILE: TileSvr::INSTANCE->ReduceDish(item.id, item.level); return;
    case ItemTypeEnum::DISH_IN_INVENTORY: DishSvr::INSTANCE->ReduceInventory(item.id, item.number); return;
    case ItemTypeEnum::MATERIAL: MaterialSvr::INSTANCE->Reduce(item.id, item.number); return;
    case ItemTypeEnum::FORMULA: FormulaSvr::INSTANCE->Reduce(item.id, item.number); return;
    case ItemTypeEnum::UNLOCK_DISH: return;
    default: Unsupported("ReduceItem", item.type);
  }
}

bool ItemSvr::CheckLackItem(const ItemConfig& item) const {
  switch (item.type) {
    case ItemTypeEnum::MATERIAL: return MaterialSvr::INSTANCE->CheckLackMaterial(item.id);
    // These kinds can be owned but have no notion of lacking here: they are logged and answered
    // with false, while kinds not listed throw.
    case ItemTypeEnum::COIN:
    case ItemTypeEnum::DIAMOND:
    case ItemTypeEnum::DISH_IN_TILE:
    case ItemTypeEnum::DISH_IN_INVENTORY:
    case ItemTypeEnum::FORMULA: Log::Error("un support item type:{0}", static_cast<int>(item.type)); return false;
    default: Unsupported("CheckLackItem", item.type);
  }
}

// Never throws for an unknown kind, unlike the checks above, so it can be used on any item for
// display.
std::string ItemSvr::GetItemName(const ItemConfig* config) const {
  if (config == nullptr) {
    return NO_NAME;
  }
  switch (config->type) {
    case ItemTypeEnum::COIN: return Text("bank_coin");
    case ItemTypeEnum::DIAMOND: return Text("bank_diamond");
    case ItemTypeEnum::DISH_IN_TILE:
    case ItemTypeEnum::DISH_IN_INVENTORY:
    // All three dish kinds carry a dish id, so they share one lookup.
    case ItemTypeEnum::UNLOCK_DISH: {
      const DishConfig* row = DishConfigMgr::INSTANCE->Get(config->id);
      return row != nullptr ? Text(row->name) : NO_NAME;
    }
    case ItemTypeEnum::MATERIAL: {
      const MaterialConfig* row = MaterialConfigMgr::INSTANCE->Get(config->id);
      return row != nullptr ? Text(row->name) : NO_NAME;
    }
    case ItemTypeEnum::FORMULA: {
      const FormulaConfig* row = FormulaConfigMgr::INSTANCE->Get(config->id);
      return row != nullptr ? Text(row->name) : NO_NAME;
    }
    case ItemTypeEnum::DRINK: {
      const DrinkConfig* row = DrinkConfigMgr::INSTANCE->Get(config->id);
      return row != nullptr ? Text(row->name) : NO_NAME;
    }
    case ItemTypeEnum::SCENE: {
      const StoreSceneConfig* row = StoreSceneConfigMgr::INSTANCE->Get(config->id);
      return row != nullptr ? Text(row->sceneName) : NO_NAME;
    }
    case ItemTypeEnum::GUEST: {
      const GuestConfig* row = GuestConfigMgr::INSTANCE->Get(config->id);
      return row != nullptr ? Text(row->name) : NO_NAME;
    }
    case ItemTypeEnum::GIFT_BAG: return GIFT_BAG_NAME;
    // As in the grant, the id is read as a PropTypeEnum value, so there is no row to look up.
    case ItemTypeEnum::BUFF: return BuffConfigMgr::GetBuffName(static_cast<PropTypeEnum>(config->id));
    case ItemTypeEnum::PROP: {
      const PropConfig* row = PropConfigMgr::INSTANCE->Get(config->id);
      // The name follows from the row's type, so props of the same type share one name.
      return row != nullptr ? PropConfigMgr::GetPropName(row->type) : NO_NAME;
    }
    default: return NO_NAME;
  }
}

}  // namespace lk
