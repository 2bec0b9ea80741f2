/*
 * Runs the trader's slots: it loads them, redraws them when the hour is over or on request, sells
 * new slots and exchanges deals. New deals come from RandomUniqueItemData, which compares the
 * goods table with the slots now in the list, so the list must be up to date before each draw. The
 * time of the last automatic redraw is kept in CommonSvr, while the running countdown lives only
 * here. ShopConfigMgr, CommonSvr and UserSvr must be ready before RealInit.
 */
#include "rules/services/shop_svr.h"

#include <algorithm>

#include "foundation/clock/time_sync_mgr.h"
#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "rules/events/shop_event_holder.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/common_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/item_svr.h"
#include "rules/services/shop_config_mgr.h"
#include "rules/services/shop_records.h"

namespace lk {

ShopSvr::ShopSvr() : AbstractSvr(SvrKind::SHOP) {
  // The link captures this object, so the destructor clears it; otherwise a level-up after
  // destruction would call into a dead service.
  SvrLinks::Get().shopLevelUp = [this](int level) { OnLevelUp(level); };
}

ShopSvr::~ShopSvr() { SvrLinks::Get().shopLevelUp = nullptr; }

void ShopSvr::RealInit() {
  Load();
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  const std::int64_t last = CommonSvr::INSTANCE->GetShopLastAutoRefreshTime();
  // No redraw was ever recorded, so the first full hour starts now and the loaded slots stay.
  if (last <= 0) {
    CommonSvr::INSTANCE->SetShopLastAutoRefreshTime(now);
    refreshTimeCountDown = ShopConfig::AUTO_REFRESH_TIME;
    return;
  }
  const std::int64_t passed = now - last;
  if (passed < ShopConfig::AUTO_REFRESH_TIME) {
    refreshTimeCountDown = ShopConfig::AUTO_REFRESH_TIME - passed;
    return;
  }
  // However many hours were missed, one redraw covers them, and the hourly rhythm is kept. After
  // 9000000 ms away the rest is 1800000: the last redraw is set to half an hour ago and the next
  // comes in half an hour.
  const std::int64_t rest = passed % ShopConfig::AUTO_REFRESH_TIME;
  CommonSvr::INSTANCE->SetShopLastAutoRefreshTime(now - rest);
  refreshTimeCountDown = ShopConfig::AUTO_REFRESH_TIME - rest;
  RefreshAll();
  MarkSave();
}

void ShopSvr::Load() {
  std::vector<ShopItemData> stored =
      LoadSvrDocument<std::vector<ShopItemData>>(SvrSavePathConfig::SHOP_ITEM).value_or(std::vector<ShopItemData>{});
  if (stored.size() > static_cast<std::size_t>(ShopConfig::MAX_ITEM_NUM)) {
    Log::Warning("shop slots {0} held to {1}", stored.size(), ShopConfig::MAX_ITEM_NUM);
    stored.resize(static_cast<std::size_t>(ShopConfig::MAX_ITEM_NUM));
  }
  shopItemDataList.clear();
  for (const ShopItemData& slot : stored) {
    shopItemDataList.push_back(std::make_shared<ShopItemData>(slot));
  }
  // A deal that left the goods table cannot be ordered or exchanged; its slot gets a new one.
  for (auto& slot : shopItemDataList) {
    if (ShopConfigMgr::INSTANCE->Get(slot->id) != nullptr) {
      continue;
    }
    Log::Error("shop slot deal:{0} has no row, drawn anew", slot->id);
    // If no deal is left to draw, the slot keeps id 0 and is erased below, provided no row has
    // that id.
    slot->id = 0;
    std::shared_ptr<ShopItemData> fresh = RandomUniqueItemData();
    if (fresh != nullptr) {
      slot = fresh;
    }
    MarkSave();
  }
  std::erase_if(shopItemDataList, [](const auto& slot) { return ShopConfigMgr::INSTANCE->Get(slot->id) == nullptr; });
  CreateInitItemDataIfNeed();
}

void ShopSvr::CreateInitItemDataIfNeed() {
  // The first two slots cost 0 in the price list, so UnlockItem gives them without a charge. A
  // failed unlock must end the loop, since the list would not grow and it would never finish.
  while (static_cast<int>(shopItemDataList.size()) < ShopConfig::INITIAL_ITEM_NUM) {
    if (!UnlockItem()) {
      break;
    }
  }
}

bool ShopSvr::CollectDocuments(DocumentBatch& batch) {
  std::vector<ShopItemData> slots;
  slots.reserve(shopItemDataList.size());
  for (const auto& slot : shopItemDataList) {
    slots.push_back(*slot);
  }
  return AddSvrDocument(batch, SvrSavePathConfig::SHOP_ITEM, slots);
}

void ShopSvr::OnEachRefresh(int ms) {
  refreshTimeCountDown -= ms;
  if (refreshTimeCountDown > 0) {
    return;
  }
  // The new hour counts from now, and the overshoot is dropped: with 400 ms left, a tick of 1000
  // gives -600, and the countdown starts again at the full 3600000.
  CommonSvr::INSTANCE->SetShopLastAutoRefreshTime(TimeSyncMgr::GetCurMillisecond());
  refreshTimeCountDown = ShopConfig::AUTO_REFRESH_TIME;
  RefreshAll();
  MarkSave();
  ShopEventHolder::ON_COUNT_DOWN_REFRESH.Raise();
}

void ShopSvr::OnLevelUp(int level) {
  // Calls at later levels find the two slots already there and add nothing.
  if (level >= ShopConfig::UNLOCK_LEVEL) {
    CreateInitItemDataIfNeed();
    MarkSave();
  }
}

const std::vector<std::shared_ptr<ShopItemData>>& ShopSvr::GetShopItemDataList() {
  std::vector<std::shared_ptr<ShopItemData>> affordable;
  std::vector<std::shared_ptr<ShopItemData>> unaffordable;
  std::vector<std::shared_ptr<ShopItemData>> bought;
  // Slots are sorted into three groups by pointer, so the objects stay the same and the order
  // within a group is kept. A deal without a row counts as unaffordable.
  for (const auto& slot : shopItemDataList) {
    if (slot->hasBuy) {
      bought.push_back(slot);
      continue;
    }
    const ShopItemConfig* row = ShopConfigMgr::INSTANCE->Get(slot->id);
    if (row != nullptr && ItemSvr::INSTANCE->CheckOwnItem(row->need)) {
      affordable.push_back(slot);
    } else {
      unaffordable.push_back(slot);
    }
  }
  shopItemDataList = std::move(affordable);
  shopItemDataList.insert(shopItemDataList.end(), unaffordable.begin(), unaffordable.end());
  shopItemDataList.insert(shopItemDataList.end(), bought.begin(), bought.end());
  return shopItemDataList;
}

int ShopSvr::GetCurUnlockCostDiamond() const {
  const auto& costs = ShopConfig::UNLOCK_ITEM_COST_DIAMOND_LIST;
  // Held to the last entry, because a full shop of 6 slots would read past the end of the six
  // prices. Two slots held give 5 diamonds, five give 40.
  const std::size_t index = std::min(shopItemDataList.size(), costs.size() - 1);
  return costs[index];
}

bool ShopSvr::UnlockItem() {
  if (static_cast<int>(shopItemDataList.size()) >= ShopConfig::MAX_ITEM_NUM) {
    return false;
  }
  std::shared_ptr<ShopItemData> slot = RandomUniqueItemData();
  if (slot == nullptr) {
    return false;  // nothing new to show: no slot, no charge
  }
  // The price depends on the slots held, so it is taken before the new one is added.
  if (!UserSvr::INSTANCE->ReduceDiamond(GetCurUnlockCostDiamond())) {
    return false;
  }
  shopItemDataList.push_back(std::move(slot));
  MarkSave();
  return true;
}

bool ShopSvr::RefreshAllByDiamond() {
  if (!UserSvr::INSTANCE->ReduceDiamond(ShopConfig::REFRESH_COST_DIAMOND)) {
    return false;
  }
  RefreshAll();
  MarkSave();
  return true;
}

bool ShopSvr::RefreshAllByAd() {
  RefreshAll();
  MarkSave();
  return true;
}

void ShopSvr::RefreshAll() {
  const std::size_t count = shopItemDataList.size();
  // Emptying the list first lets the old deals be drawn again. Each new slot is added before the
  // next draw, which keeps the deals different; with fewer deals than slots the list ends up
  // shorter.
  shopItemDataList.clear();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<ShopItemData> slot = RandomUniqueItemData();
    if (slot == nullptr) {
      break;
    }
    shopItemDataList.push_back(std::move(slot));
  }
}

std::shared_ptr<ShopItemData> ShopSvr::RandomUniqueItemData() const {
  std::vector<const ShopItemConfig*> candidates;
  for (const ShopItemConfig& row : ShopConfigMgr::INSTANCE->GetList()) {
    const bool shown = std::any_of(shopItemDataList.begin(), shopItemDataList.end(),
                                   [&](const auto& slot) { return slot->id == row.id; });
    // An id that appears in several rows is listed once, so repetition does not raise its chance.
    const bool listed =
        std::any_of(candidates.begin(), candidates.end(), [&](const ShopItemConfig* c) { return c->id == row.id; });
    if (!shown && !listed) {
      candidates.push_back(&row);
    }
  }
  if (candidates.empty()) {
    Log::Error("every deal of the shop is shown, no new slot");
    return nullptr;
  }
  auto slot = std::make_shared<ShopItemData>();
  slot->id = (RandomUtil::RandomElement(candidates))->id;
  slot->hasBuy = false;
  return slot;
}

bool ShopSvr::Buy(const std::shared_ptr<ShopItemData>& slot) {
  if (slot == nullptr || slot->hasBuy) {
    return false;
  }
  const ShopItemConfig* row = ShopConfigMgr::INSTANCE->Get(slot->id);
  if (row == nullptr) {
    Log::Error("shop deal:{0} has no row", slot->id);
    return false;
  }
  // Payment comes before anything is changed here: if it fails, the slot stays open and no goods
  // are given.
  if (!ItemSvr::INSTANCE->ReduceItem(row->need)) {
    Log::Warning("need item not enough");
    return false;
  }
  // Set before the goods are handed out, so a further call for the same slot is refused from here
  // on.
  slot->hasBuy = true;
  MarkSave();
  ItemSvr::INSTANCE->IncreaseItem(row->target, false);
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::EXCHANGE, TaskConditionKeyEnum::EXCHANGE_NUMBER, 0, 1);
  }
  return true;
}

void ShopSvr::Recovery(int shopItemNum) {
  const int count = std::clamp(shopItemNum, 0, ShopConfig::MAX_ITEM_NUM);
  shopItemDataList.clear();
  for (int i = 0; i < count; ++i) {
    // Empty slots only give RefreshAll the number to draw; it replaces them all. A request for 9
    // is held to 6, a negative one to 0.
    shopItemDataList.push_back(std::make_shared<ShopItemData>());
  }
  RefreshAll();
  CommonSvr::INSTANCE->SetShopLastAutoRefreshTime(TimeSyncMgr::GetCurMillisecond());
  MarkSave();
}

}  // namespace lk
