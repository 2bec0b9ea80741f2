/*
 * Keeps the guests' orders and their bubbles in two tables, from placing an order through stock
 * checks to settling and closing it. A new order, a change in dish or drink stock and the start of
 * free serving all lead to DemandCheckFinished, which finishes an order once it is covered. Closed
 * entries leave empty slots for reuse, so a walk over either table must test each slot first. The
 * refresh tick drives the waiter tips and the countdown of free serving.
 */
#include "screens/dining/orders/demand_mgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/date_util.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/scene_effect_mgr.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/events/drink_machine_event.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/game_config.h"
#include "rules/records/service/svr_links.h"
#include "screens/dining/characters/boss_area.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/orders/guest_demand_ui.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/windows/waiter_tips.h"

namespace lk {

LK_REGISTER_COMPONENT(DemandMgr);

void DemandMgr::Bind(Binder& bind) {
  bind("demandItemHolder", demandItemHolder);
  // The countdown label is optional, so its users test the handle before touching it.
  bind.Optional("guestFreeCountDownText", guestFreeCountDownText);
}

void DemandMgr::Init() {
  if (ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->CreatPool(GuestDemandUI::kTypeName, BUBBLE_POOL, demandItemHolder.Get());
  }
  guestFreeKeepTime = GameConfig::GUEST_FIRST_KEEP_TIME();
  if (Label* text = guestFreeCountDownText.Get()) {
    text->GetNode().SetActive(false);
  }
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.Add(this, &DemandMgr::Refresh);
  StoreSceneEventHolder::ON_GUEST_DEMAND_UI_REMOVE.Add(this, &DemandMgr::RemoveDemandItem);
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.Add(this, &DemandMgr::RefreshDemandList);
  DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.Add(this, &DemandMgr::RefreshDemandList);
  // The callback captures this object, so OnDestroy has to clear it, or a later call would reach a
  // destroyed manager.
  SvrLinks::Get().hasLackingDemand = [this] { return !GetDemandDetailList().empty(); };
}

void DemandMgr::OnDestroy() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.RemoveOwner(this);
  StoreSceneEventHolder::ON_GUEST_DEMAND_UI_REMOVE.RemoveOwner(this);
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.RemoveOwner(this);
  DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.RemoveOwner(this);
  SvrLinks::Get().hasLackingDemand = nullptr;
}

// Matches on the guest's address rather than the stored weak pointer, so a plain reference is
// enough. The pointer returned goes into the table and must not be kept across an insertion, which
// may move the entries.
DemandMgr::Order* DemandMgr::FindOrder(const Guest& guest) {
  for (auto& slot : demandInfoList) {
    if (slot && slot->key == &guest) {
      return &*slot;
    }
  }
  return nullptr;
}

const DemandMgr::Order* DemandMgr::FindOrder(const Guest& guest) const {
  for (const auto& slot : demandInfoList) {
    if (slot && slot->key == &guest) {
      return &*slot;
    }
  }
  return nullptr;
}

// The order owns the result, which is gone once CloseTheDemand clears the slot.
const GuestDemandInfo* DemandMgr::FindDemand(const Guest& guest) const {
  const Order* order = FindOrder(guest);
  return order != nullptr ? order->info.get() : nullptr;
}

// The table's size will not do here, because it includes emptied slots.
int DemandMgr::OrderCount() const {
  return static_cast<int>(
      std::count_if(demandInfoList.begin(), demandInfoList.end(), [](const auto& s) { return s.has_value(); }));
}

GuestDemandUI* DemandMgr::GetDemandUI() {
  return ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get<GuestDemandUI>(demandItemHolder.Get()) : nullptr;
}

// Stores an order for the guest, making one up when none is passed in, and ties a pooled bubble to
// it if one can be had. The order works without a bubble.
void DemandMgr::ProvideDemandForGuest(const std::shared_ptr<Guest>& guest, std::unique_ptr<GuestDemandInfo> info) {
  if (guest == nullptr) {
    return;
  }
  // One order to a guest: a second request replaces nothing.
  if (FindOrder(*guest) != nullptr) {
    return;
  }
  if (info == nullptr) {
    info = GetGuestDemand_Old(-1);
  }
  info->Init(guest->guestData.seatIdx, DemandInfoFlowEnum::UNFINISHED);
  GuestDemandUI* ui = GetDemandUI();
  // Moving the owning pointer into the table leaves the object where it is, so this plain pointer
  // still reaches it, even if the table grows.
  GuestDemandInfo* kept = info.get();
  Order order{guest, guest.get(), std::move(info)};
  // The slot freed last is reused first, so table order is not order of arrival: after slot 1 of 0
  // to 2 is freed, the next order lands between two older ones.
  if (!freeOrderSlots.empty()) {
    demandInfoList[freeOrderSlots.back()] = std::move(order);
    freeOrderSlots.pop_back();
  } else {
    demandInfoList.emplace_back(std::move(order));
  }
  if (ui != nullptr) {
    Bubble bubble{guest.get(), ui};
    if (!freeBubbleSlots.empty()) {
      demandInfoItemList[freeBubbleSlots.back()] = bubble;
      freeBubbleSlots.pop_back();
    } else {
      demandInfoItemList.emplace_back(bubble);
    }
  }
  guest->OrderCreatSuccess(*kept, ui);
  // RemoveDemandItem can make the guest forget the bubble, so the link is tested before Init and
  // again before Refresh.
  if (ui != nullptr && guest->DemandUI() == ui) {
    ui->Init(kept);
    if (guest->DemandUI() == ui) {
      ui->Refresh();
    }
  }
  // Stock may already cover the new order, in which case it is finished within this same call.
  DemandCheckFinished(*kept, *guest);
}

// Rebuilds an order from the lines stored with the guest, keeping whether it was finished. A guest
// without stored lines gets no order.
void DemandMgr::RecoverDemandInfo(const std::shared_ptr<Guest>& guest, bool hadFinish) {
  if (guest == nullptr || guest->guestData.demandDataList.empty()) {
    return;
  }
  auto info = std::make_unique<GuestDemandInfo>();
  info->demandDataList = guest->guestData.demandDataList;
  info->Init(guest->guestData.seatIdx, hadFinish ? DemandInfoFlowEnum::FINISHED : DemandInfoFlowEnum::UNFINISHED);
  ProvideDemandForGuest(guest, std::move(info));
}

// The guest's copy must follow the order's lines, since RecoverDemandInfo rebuilds from it.
void DemandMgr::WriteBack(const GuestDemandInfo& info, Guest& guest) { guest.SetDemandLines(info.demandDataList); }

// Free serving is applied before the stock check, and the lines are written back before finishing,
// so the guest holds the current ones when OrderSettle runs.
void DemandMgr::DemandCheckFinished(GuestDemandInfo& info, Guest& guest) {
  if (demandForFree > 0) {
    info.FinishByFree();
  }
  const bool covered = info.InventoryCheck();
  WriteBack(info, guest);
  if (covered || info.Status() == DemandInfoFlowEnum::FINISHED) {
    FinishDemandForGuest(guest);
  }
}

// Nothing is settled unless TryFinishDemand agrees. The order keeps its slot afterwards, so its
// amount can still be read until CloseTheDemand.
void DemandMgr::FinishDemandForGuest(Guest& guest) {
  Order* order = FindOrder(guest);
  if (order == nullptr || !order->info->TryFinishDemand()) {
    return;
  }
  if (GuestDemandUI* ui = guest.DemandUI()) {
    ui->Remove();
  }
  guest.OrderSettle();
}

std::int64_t DemandMgr::GetDemandSettleAmount(const Guest& guest) const {
  const GuestDemandInfo* info = FindDemand(guest);
  return info != nullptr ? info->SettleAmountValue() : 0;
}

// Each slot is emptied as its index goes on the free list, and empty slots are passed over, so
// closing the same guest again does not list an index twice.
void DemandMgr::CloseTheDemand(const Guest& guest) {
  if (GuestDemandUI* ui = guest.DemandUI()) {
    ui->Remove();
  }
  for (std::size_t i = 0; i < demandInfoList.size(); ++i) {
    if (demandInfoList[i] && demandInfoList[i]->key == &guest) {
      demandInfoList[i].reset();
      freeOrderSlots.push_back(i);
    }
  }
  for (std::size_t i = 0; i < demandInfoItemList.size(); ++i) {
    if (demandInfoItemList[i] && demandInfoItemList[i]->key == &guest) {
      demandInfoItemList[i].reset();
      freeBubbleSlots.push_back(i);
    }
  }
}

// Takes away the bubble alone; the guest's order stays in its table.
void DemandMgr::RemoveDemandItem(GuestDemandUI& ui) {
  for (std::size_t i = 0; i < demandInfoItemList.size(); ++i) {
    if (demandInfoItemList[i] && demandInfoItemList[i]->ui.Get() == &ui) {
      // The guest forgets the bubble as it goes back to the pool, so nobody shows another's lines.
      for (auto& order : demandInfoList) {
        if (order && order->key == demandInfoItemList[i]->key) {
          if (auto guest = order->guest.lock()) {
            guest->ForgetDemandUI(&ui);
          }
        }
      }
      demandInfoItemList[i].reset();
      freeBubbleSlots.push_back(i);
      break;
    }
  }
  // A bubble whose node is already inactive is not handed to the pool again.
  if (ObjectMgr::INSTANCE != nullptr && ui.GetNode().ActiveSelf()) {
    ObjectMgr::INSTANCE->Free(ui);
  }
}

// The first argument is ignored: whatever item changed, all orders are checked again. A count of
// zero ends the call.
void DemandMgr::RefreshDemandList(int, int cnt) {
  if (cnt == 0) {
    return;
  }
  RefreshByInventoryChange();
}

void DemandMgr::RefreshByInventoryChange() {
  // A stock change raised during the pass would come back here through RefreshDemandList. The flag
  // drops such a call, so passes do not nest.
  if (refreshing) {
    return;
  }
  refreshing = true;
  if (OrderCount() > 0) {
    // By index: a finished check may place a new order.
    for (std::size_t i = 0; i < demandInfoList.size(); ++i) {  // NOLINT(modernize-loop-convert)
      if (!demandInfoList[i]) {
        continue;
      }
      // The locked pointer keeps the guest alive for the whole check, even if settling lets go of
      // other references.
      auto guest = demandInfoList[i]->guest.lock();
      GuestDemandInfo* info = demandInfoList[i]->info.get();
      if (guest != nullptr && info != nullptr) {
        DemandCheckFinished(*info, *guest);
      }
    }
    for (auto& bubble : demandInfoItemList) {
      if (bubble) {
        if (GuestDemandUI* ui = bubble->ui.Get()) {
          ui->Refresh();
        }
      }
    }
    // Type 1 leaves drinks out, and -1 asks for the list uncut.
    const auto lack = GetMostLackList(-1, 1);
    if (!lack.empty()) {
      DishDataEventHolder::ON_LACK.Raise(lack);
    }
  }
  refreshing = false;
}

// The tip timer runs down only while the switch is above zero, and it restarts from the full
// interval, dropping any overshoot.
void DemandMgr::Refresh(int ms) {
  if (waiterTipSwitch > 0) {
    waiterTipsCheckInterval -= ms;
    if (waiterTipsCheckInterval <= 0) {
      waiterTipsCheckInterval = WAITER_TIPS_MS;
      ShowWaiterTips();
    }
  }
  GuestFreeCheck(ms);
}

// The first waiting order in table order names its first uncovered line; a finished order is passed over, and
// no later order is tried when the first waiting one lacks nothing.
void DemandMgr::ShowWaiterTips() {
  for (const auto& slot : demandInfoList) {
    if (!slot || slot->info->Status() == DemandInfoFlowEnum::FINISHED) {
      continue;
    }
    auto guest = slot->guest.lock();
    const auto& lines = slot->info->demandDataList;
    auto line = std::find_if(lines.begin(), lines.end(), [](const DemandData& d) { return !d.inventoryEnough; });
    if (guest == nullptr || line == lines.end() || WindowMgr::INSTANCE == nullptr) {
      return;
    }
    if (auto* tips = WindowMgr::INSTANCE->Show<WaiterTips>()) {
      tips->Init(*guest, *line);
    }
    return;
  }
}

// Relies on the flags left by the last stock check and keeps one entry per line, so the same dish
// can appear several times.
std::vector<DemandData> DemandMgr::GetUnFinishDemandList() const {
  std::vector<DemandData> list;
  for (const auto& slot : demandInfoList) {
    if (!slot) {
      continue;
    }
    for (const DemandData& line : slot->info->demandDataList) {
      if (!line.inventoryEnough) {
        list.push_back(line);
      }
    }
  }
  return list;
}

// Merges uncovered lines by type and id: two orders wanting 3 and 4 of one dish become a single
// entry of 7. Other fields come from the first line found.
std::vector<DemandData> DemandMgr::GetDemandDetailList() const {
  std::vector<DemandData> result;
  for (const DemandData& line : GetUnFinishDemandList()) {
    auto it = std::find_if(result.begin(), result.end(),
                           [&](const DemandData& entry) { return entry.type == line.type && entry.id == line.id; });
    if (it != result.end()) {
      // Counts come from stored orders; their sum is capped rather than allowed to wrap.
      it->cnt =
          static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(it->cnt) + line.cnt,
                                                    std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else {
      result.push_back(line.Clone());
    }
  }
  return result;
}

// Type 0 keeps everything, 1 leaves out drinks and 2 keeps drinks alone. The list runs from
// smallest to largest count, and the cut drops entries from the front: counts of 2, 5 and 9 with a
// cnt of 2 leave 5 and 9. A cnt of zero or less cuts nothing.
std::vector<DemandData> DemandMgr::GetMostLackList(int cnt, int type) const {
  std::vector<DemandData> list;
  for (const DemandData& entry : GetDemandDetailList()) {
    const bool drink = entry.type == ItemTypeEnum::DRINK;
    if (type == 0 || (type == 1 && !drink) || (type == 2 && drink)) {
      list.push_back(entry);
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const DemandData& a, const DemandData& b) { return a.cnt < b.cnt; });
  if (cnt > 0 && static_cast<int>(list.size()) > cnt) {
    list.erase(list.begin(), list.end() - cnt);
  }
  return list;
}

bool DemandMgr::CheckIsLack(ItemTypeEnum type, int id) const {
  for (const DemandData& entry : GetMostLackList(-1, 0)) {
    if (entry.type == type && entry.id == id) {
      return true;
    }
  }
  return false;
}

// With the switch off the answer is false and no list is built.
bool DemandMgr::LackTipsCheck(const DishConfig& config) const {
  return lackTipsSwitch && CheckIsLack(ItemTypeEnum::DISH_IN_INVENTORY, config.id);
}

void DemandMgr::IterateDemandDataList(const std::function<void(const DemandData&)>& action) const {
  for (const auto& slot : demandInfoList) {
    if (slot) {
      for (const DemandData& line : slot->info->demandDataList) {
        action(line);
      }
    }
  }
}

// Starting again while free serving is on just resets the clock. The counter is not raised a
// second time, which matches the single decrement in GuestFreeEnd.
void DemandMgr::GuestFreeStart() {
  guestFreeKeepTime = GameConfig::GUEST_FIRST_KEEP_TIME();
  if (guestFree) {
    RefreshFreeCountDownText();
    return;
  }
  guestFree = true;
  // The counter has to go up before the pass below, since DemandCheckFinished reads it to serve
  // the waiting orders free.
  ++demandForFree;
  RefreshByInventoryChange();
  RefreshFreeCountDownText();
  if (Label* text = guestFreeCountDownText.Get()) {
    text->GetNode().SetActive(true);
  }
  GuestFreeAniState(true);
  if (BossArea::INSTANCE != nullptr) {
    BossArea::INSTANCE->SetBossSpeed(2.0f);
  }
}

// Stars over the middle of the view while every order is served free.
void DemandMgr::GuestFreeAniState(bool state) {
  if (SceneEffectMgr::INSTANCE == nullptr) {
    return;
  }
  if (state) {
    Node* view = HomeCameraMgr::INSTANCE != nullptr ? &HomeCameraMgr::INSTANCE->GetNode() : nullptr;
    effector = SceneEffectMgr::INSTANCE->ShowEffectAt(SceneEffectEnum::HOT_SELL_STAR, glm::vec2(0.0f), view);
  } else {
    // The handle stored when the effect was shown is what identifies it for removal, so it is
    // cleared only afterwards.
    SceneEffectMgr::INSTANCE->EffectorRemove(effector.Get(), false, SceneEffectEnum::HOT_SELL_STAR);
    effector = nullptr;
  }
}

// The last tick can take the time below zero; the label still shows zero because
// RefreshFreeCountDownText clamps it.
void DemandMgr::GuestFreeCheck(int ms) {
  if (!guestFree) {
    return;
  }
  guestFreeKeepTime -= ms;
  RefreshFreeCountDownText();
  if (guestFreeKeepTime <= 0) {
    GuestFreeEnd();
  }
}

// Undoes what GuestFreeStart switched on; the early return keeps a second call from lowering the
// counter again.
void DemandMgr::GuestFreeEnd() {
  if (!guestFree) {
    return;
  }
  guestFree = false;
  --demandForFree;
  if (Label* text = guestFreeCountDownText.Get()) {
    text->GetNode().SetActive(false);
  }
  GuestFreeAniState(false);
  if (BossArea::INSTANCE != nullptr) {
    BossArea::INSTANCE->SetBossSpeed(1.0f);
  }
}

void DemandMgr::RefreshFreeCountDownText() {
  if (Label* text = guestFreeCountDownText.Get()) {
    text->SetText(DateUtil::ConvertMilliSecond2(std::max(guestFreeKeepTime, 0)));
  }
}

}  // namespace lk
