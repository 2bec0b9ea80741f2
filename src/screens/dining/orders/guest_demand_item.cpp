/*
 * Draws one order line inside a bubble, choosing the picture by the line's type and id and showing
 * a tick from its inventoryEnough flag. The owner calls Init for the picture and then fills
 * demandData and hasData itself; later Refresh calls work from that stored copy.
 */
#include "screens/dining/orders/guest_demand_item.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "presentation/media/object_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/drink_config_mgr.h"
#include "screens/dining/dining_space.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestDemandItem);
LK_REGISTER_POOLED(GuestDemandItem, "Prefab/Home/StoreScene/GuestDemandItem");

void GuestDemandItem::Bind(Binder& bind) {
  bind("dishDemand", dishDemand);
  bind("finishedIcon", finishedIcon);
  // Optional, so countText may be unbound and Init tests the handle before using it.
  bind.Optional("countText", countText);
}

bool GuestDemandItem::Init(const DemandData& data) {
  if (Label* count = countText.Get()) {
    count->GetNode().SetActive(false);
  }
  if (data.type == ItemTypeEnum::DISH_IN_TILE || data.type == ItemTypeEnum::DISH_IN_INVENTORY) {
    const DishConfig* dish = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(data.id) : nullptr;
    if (dish == nullptr) {
      Remove();
      return false;
    }
    dishDemand->SetSprite("texture/home/build_dish/dish_handbook/" + dish->icon);
  } else if (data.type == ItemTypeEnum::DRINK) {
    const DrinkConfig* drink = DrinkConfigMgr::INSTANCE != nullptr ? DrinkConfigMgr::INSTANCE->Get(data.id) : nullptr;
    if (drink == nullptr) {
      Remove();
      return false;
    }
    dishDemand->SetSprite("texture/home/drink_machine/drink_handbook/" + drink->icon);
  }
  return true;
}

void GuestDemandItem::Refresh(const DemandData* data) {
  if (data != nullptr) {
    Init(*data);
  }
  // Checked after Init, which clears hasData through Remove when the row is missing; the tick is
  // then left alone.
  if (hasData) {
    finishedIcon->GetNode().SetActive(demandData.inventoryEnough);
  }
}

bool GuestDemandItem::TickShown() const { return finishedIcon->GetNode().ActiveSelf(); }

void GuestDemandItem::InitLayer(int layerOrder) {
  dishDemand->GetNode().SetSortingLayer(DiningSpace::LAYER);
  // The picture lies one step above the given order and the tick one above that: with 40 passed
  // in, they get 41 and 42, so the tick is never hidden by its picture.
  dishDemand->GetNode().SetSortingOrder(layerOrder + 1);
  finishedIcon->GetNode().SetSortingLayer(DiningSpace::LAYER);
  finishedIcon->GetNode().SetSortingOrder(layerOrder + 2);
}

void GuestDemandItem::Remove() {
  hasData = false;
  // An inactive node is not handed to the pool, so a second Remove after the node has been
  // switched off does not free it again.
  if (ObjectMgr::INSTANCE != nullptr && GetNode().ActiveSelf()) {
    ObjectMgr::INSTANCE->Free(*this);
  }
}

}  // namespace lk
