/*
 * Lays out an order's bubble and keeps its ticks in step with the order's lines. SetLean has to
 * come before Init, which reads the lean while sizing and placing the body and then fills it with
 * pooled pictures. Refresh only copies stock flags to those pictures, and Remove gives them back
 * and raises an event for the bubble itself. The order is held by a plain pointer that this class
 * does not own, so it must stay alive until Remove or OnDisable clears it.
 */
#include "screens/dining/orders/guest_demand_ui.h"

#include <algorithm>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/media/object_mgr.h"
#include "screens/dining/dining_space.h"
#include "screens/dining/orders/guest_demand_info.h"
#include "screens/dining/orders/guest_demand_item.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestDemandUI);
LK_REGISTER_POOLED(GuestDemandUI, "Prefab/Home/StoreScene/GuestDemandUI");

void GuestDemandUI::Bind(Binder& bind) {
  bind("dishDemandBackgroundCorner", dishDemandBackgroundCorner);
  bind("dishDemandBackground", dishDemandBackground);
}

namespace {
// How far in from its end the body keeps the tail, and from the room's edge the body keeps itself.
constexpr float TAIL_HOLD = 26.0f;
constexpr float EDGE_MARGIN = 6.0f;
}  // namespace

void GuestDemandUI::OnDisable() {
  guestDemandInfo = nullptr;
  // The span limits can keep their old values, as Init reads them only when leanSide is not 0.
  leanSide = 0;
}

void GuestDemandUI::SetLean(int side, float minWorldX, float maxWorldX) {
  leanSide = side;
  leanMinX = minWorldX;
  leanMaxX = maxWorldX;
}

void GuestDemandUI::ReleaseItems() {
  // Pictures go back to the pool and are forgotten here, so no other bubble's picture is touched later.
  auto items = std::move(guestDemandItemList);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly before the pictures
  // are removed.
  guestDemandItemList.clear();
  for (GuestDemandItem* item : items) {
    if (item != nullptr) {
      item->Remove();
    }
  }
}

void GuestDemandUI::Init(const GuestDemandInfo* info) {
  if (info == nullptr || info->demandDataList.empty()) {
    Remove();
    return;
  }
  guestDemandInfo = info;
  const int n = static_cast<int>(info->demandDataList.size());
  ReleaseItems();
  Node& background = dishDemandBackground->GetNode();
  // Runs after ReleaseItems so that the listed pictures are returned before leftover children are
  // destroyed. Detaching each child lowers ChildCount at once, so the loop does not depend on when
  // Destroy takes effect.
  while (background.ChildCount() > 0) {
    Node& child = background.Child(background.ChildCount() - 1);
    child.SetParent(nullptr, false);
    child.Destroy();
  }
  const bool twoRows = n > LINE_FEED_MAX_CNT;
  // Two rows are as wide as three pictures in one row: (3 + 0.3) * 50 = 165. Two pictures give
  // 115.
  const float width = twoRows ? 165.0f : (static_cast<float>(n) + 0.3f) * DISH_PIC_SIZE;
  const float height = twoRows ? 115.0f : 65.0f;
  background.SetSize({width, height});
  float shift = static_cast<float>(leanSide) * std::max(0.0f, width * 0.5f - TAIL_HOLD);
  if (leanSide != 0) {
    const float tailX = GetNode().WorldPosition().x;
    const float reach = std::max(0.0f, width * 0.5f - TAIL_HOLD);
    // Both limits are shifts relative to the tail. With the tail at 100, a room from 0 to 200 and
    // a width of 165, they are -11.5 and 11.5, so a right lean of 56.5 is cut to 11.5.
    const float lowest = leanMinX + EDGE_MARGIN + width * 0.5f - tailX;
    const float highest = leanMaxX - EDGE_MARGIN - width * 0.5f - tailX;
    // Inside the room first; the tail never leaves the body, whatever the room's edge asks.
    shift = std::max(std::min(shift, highest), lowest);
    shift = std::max(std::min(shift, reach), -reach);
  }
  background.SetLocalPosition(glm::vec2(shift, height * 0.5f + OFFSET_Y));
  InitLayer();
  // Read only after InitLayer has set it, since the pictures are stacked relative to this order.
  const int order = background.SortingOrder();
  for (int i = 0; i < n; ++i) {
    auto* item = ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get<GuestDemandItem>(&background) : nullptr;
    if (item == nullptr) {
      continue;
    }
    const auto& line = info->demandDataList[static_cast<std::size_t>(i)];
    if (!item->Init(line)) {
      continue;  // its place stays empty
    }
    item->InitLayer(order);
    item->demandData = line;
    item->hasData = true;
    guestDemandItemList.push_back(item);
    const bool wrapped = i >= LINE_FEED_FIX_CNT && n >= 5;
    const int column = wrapped ? i - LINE_FEED_FIX_CNT : i;
    const float x = (DISH_PIC_SIZE - width) * 0.5f + 5.0f + static_cast<float>(column) * DISH_PIC_SIZE;
    const float y = (n >= 5 ? 25.0f : 0.0f) - (wrapped ? 50.0f : 0.0f);
    item->GetNode().SetLocalPosition(glm::vec3(x, y, 0.0f));
    item->GetNode().SetActive(true);
  }
}

void GuestDemandUI::InitLayer() {
  Node& background = dishDemandBackground->GetNode();
  const int order = DiningSpace::GetSortingOrder(GetNode().WorldPosition());
  background.SetSortingLayer(DiningSpace::LAYER);
  background.SetSortingOrder(order);
  dishDemandBackgroundCorner->GetNode().SetSortingLayer(DiningSpace::LAYER);
  dishDemandBackgroundCorner->GetNode().SetSortingOrder(order + 1);
}

void GuestDemandUI::Refresh() {
  if (guestDemandInfo == nullptr) {
    return;
  }
  for (GuestDemandItem* item : guestDemandItemList) {
    for (const auto& line : guestDemandInfo->demandDataList) {
      // Matched by type and id, not by position: a line without a picture shifts the later ones,
      // so the second picture may belong to the third line.
      if (line.type == item->demandData.type && line.id == item->demandData.id) {
        item->demandData.inventoryEnough = line.inventoryEnough;
      }
    }
    item->Refresh(nullptr);
  }
}

void GuestDemandUI::Remove() {
  // The removing flag stops a listener of the event below from re-entering, and an inactive bubble
  // raises no event.
  if (removing || !GetNode().ActiveSelf()) {
    return;
  }
  removing = true;
  ReleaseItems();
  guestDemandInfo = nullptr;
  StoreSceneEventHolder::ON_GUEST_DEMAND_UI_REMOVE.Raise(*this);
  removing = false;
}

}  // namespace lk
