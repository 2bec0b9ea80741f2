#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/config/demand_config.h"
#include "screens/dining/orders/guest_demand_info.h"

namespace lk {

class Guest;
class GuestDemandUI;
class Label;
class Node;
struct DishConfig;

// The dining room's orders. It makes up a guest's order when the waiter has taken it (or rebuilds it after a
// restart), shows its bubble, fills it from the stock as soon as the stock covers it, says what each guest
// pays, and closes it when the guest has paid or gone. It builds the lack lists the build buttons and the gift
// box use, and runs the guest-free mode in which every order is served without stock. Orders keep slots: a new
// order takes the slot freed last, and walks go slot by slot, which decides who is served first.
class DemandMgr : public Component, public SingleInstance<DemandMgr> {
  LK_COMPONENT(DemandMgr)
 public:
  static constexpr int BUBBLE_POOL = 5;
  static constexpr int WAITER_TIPS_MS = 60000;

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void Init();
  void ProvideDemandForGuest(const std::shared_ptr<Guest>& guest, std::unique_ptr<GuestDemandInfo> info);
  void RecoverDemandInfo(const std::shared_ptr<Guest>& guest, bool hadFinish);
  std::int64_t GetDemandSettleAmount(const Guest& guest) const;
  void CloseTheDemand(const Guest& guest);
  void Refresh(int ms);
  void RefreshDemandList(int itemId, int cnt);
  void RemoveDemandItem(GuestDemandUI& ui);
  void GuestFreeStart();
  void GuestFreeEnd();
  void ShowWaiterTips();
  bool GuestFree() const { return guestFree; }

  std::vector<DemandData> GetUnFinishDemandList() const;
  std::vector<DemandData> GetDemandDetailList() const;
  std::vector<DemandData> GetMostLackList(int cnt, int type) const;
  bool CheckIsLack(ItemTypeEnum type, int id) const;
  bool LackTipsCheck(const DishConfig& config) const;
  const GuestDemandInfo* FindDemand(const Guest& guest) const;
  int OrderCount() const;
  void IterateDemandDataList(const std::function<void(const DemandData&)>& action) const;

  // Order generation, one step to a method.
  std::unique_ptr<GuestDemandInfo> GetGuestDemand_Old(int level);
  std::optional<DemandTypeConfig> GetFirstDemand_Old(int level, int unlockCnt);
  std::optional<DemandTypeConfig> GetSecondDemand_Old(int unlockCnt);
  static std::optional<DemandTypeConfig> DemandCulFormList(const std::vector<DemandTypeConfig>& list);
  const DishConfig* GetDishWithDemandType(const DemandTypeConfig& config, std::vector<const DishConfig*>& norUnlockList,
                                          std::vector<const DishConfig*>& speUnlockList,
                                          const std::vector<const DishConfig*>& selectedList);
  static std::vector<const DishConfig*> GetLowestDishInList(const std::vector<const DishConfig*>& list, int cnt);
  bool CheckIsMoreSameDish(const DemandData* demandData) const;
  int GetDemandCnt_Old(const DishConfig& dishConfig, int dishIdx);

  int demandForFree = 0;
  int waiterTipSwitch = 1;
  bool lackTipsSwitch = true;
  int waiterTipsCheckInterval = WAITER_TIPS_MS;
  int guestFreeKeepTime = 0;

 private:
  struct Order {
    std::weak_ptr<Guest> guest;
    const Guest* key = nullptr;
    std::unique_ptr<GuestDemandInfo> info;
  };
  struct Bubble {
    const Guest* key = nullptr;
    Handle<GuestDemandUI> ui;
  };

  GuestDemandUI* GetDemandUI();
  void DemandCheckFinished(GuestDemandInfo& info, Guest& guest);
  void FinishDemandForGuest(Guest& guest);
  void RefreshByInventoryChange();
  void GuestFreeCheck(int ms);
  void RefreshFreeCountDownText();
  void GuestFreeAniState(bool state);
  void WriteBack(const GuestDemandInfo& info, Guest& guest);
  Order* FindOrder(const Guest& guest);
  const Order* FindOrder(const Guest& guest) const;

  Handle<Node> demandItemHolder;
  Handle<Label> guestFreeCountDownText;
  Handle<Node> effector;
  std::vector<std::optional<Order>> demandInfoList;
  std::vector<std::size_t> freeOrderSlots;
  std::vector<std::optional<Bubble>> demandInfoItemList;
  std::vector<std::size_t> freeBubbleSlots;
  bool guestFree = false;
  bool refreshing = false;
};

}  // namespace lk
