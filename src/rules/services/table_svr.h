#pragma once

#include <map>
#include <utility>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

// The level of each of the nine tables of the dining room, raised when the player pays, each giving its bonus to
// the bills of its seats. A level-up that makes an upgrade available tells the views.
class TableSvr : public AbstractSvr, public SingleInstance<TableSvr> {
 public:
  using SingleInstance<TableSvr>::INSTANCE;
  static constexpr int TABLE_COUNT = 9;
  static constexpr int MAX_TABLE_LEVEL = 6;

  TableSvr();
  ~TableSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;

  const std::map<int, int>& GetTableLevel() const { return tableLevelMap; }
  int GetTableLevel(int tableId) const;
  int GetMaxTableId() const { return maxTableId; }
  // The caller has taken the price.
  void UpgradeTable(int tableId);
  // The bonus in percent of the table at its level; 0 for a table with no row or a level it does not have.
  float GetGain(int tableId) const;
  void OnLevelUp(int level);
  bool GetNeedScroll() const { return needScroll; }
  void SetNeedScroll() { needScroll = false; }
  // The first upgrade the player's level allows, as (table id, level); (0, 0) when none.
  std::pair<float, float> CheckFirstCanUnlock() const;
  void ToTableUpgradeVersion();

 protected:
  void RealInit() override;

 private:
  void CheckHaveTableCanUnlock(int level);

  std::map<int, int> tableLevelMap;
  bool needScroll = false;
  int maxTableId = 1;
};

}  // namespace lk
