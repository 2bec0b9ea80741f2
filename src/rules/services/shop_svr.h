#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/shop_records.h"

namespace lk {

// The travelling trader's deals: two slots at first, up to six bought with diamonds, each showing a different
// deal, all redrawn every hour or on demand. A slot is a shared object, so a row that still shows a slot from
// before a redraw or a reordering can still act on it.
class ShopSvr : public AbstractSvr, public SingleInstance<ShopSvr> {
 public:
  using SingleInstance<ShopSvr>::INSTANCE;

  ShopSvr();
  ~ShopSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;
  void OnEachRefresh(int ms);
  void OnLevelUp(int level);

  // Reorders the slots (affordable, unaffordable, bought) and keeps that order.
  const std::vector<std::shared_ptr<ShopItemData>>& GetShopItemDataList();
  std::int64_t GetRefreshTimeCountDown() const { return refreshTimeCountDown; }
  int GetCurUnlockCostDiamond() const;
  bool UnlockItem();
  bool RefreshAllByDiamond();
  bool RefreshAllByAd();
  bool Buy(const std::shared_ptr<ShopItemData>& slot);
  void Recovery(int shopItemNum);

 protected:
  void RealInit() override;

 private:
  void Load();
  void CreateInitItemDataIfNeed();
  void RefreshAll();
  // A slot for a deal no slot shows; nothing (logged) when every deal is shown.
  std::shared_ptr<ShopItemData> RandomUniqueItemData() const;

  std::vector<std::shared_ptr<ShopItemData>> shopItemDataList;
  std::int64_t refreshTimeCountDown = 0;
};

}  // namespace lk
