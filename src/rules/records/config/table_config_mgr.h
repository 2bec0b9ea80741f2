#pragma once

#include <map>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/table_config.h"

namespace lk {

// The tables of the room: how each level is shown, and each table's levels with prices and bonuses.
class TableConfigMgr : public ConfigMgrBase, public SingleInstance<TableConfigMgr> {
 public:
  using SingleInstance<TableConfigMgr>::INSTANCE;

  TableConfigMgr() : ConfigMgrBase(ConfigMgrKind::TABLE) {}

  void Init() override;
  const TableLevelConfig* GetTableInfo(int tableLevel) const;
  const std::vector<TableIdUnlockConfig>& GetTableUnlockAll() const { return tableUnlockList.Rows(); }
  // The rows of one table, or null for a table the room does not have.
  const TableIdUnlockConfig* FindTable(int tableId) const;
  // Level `tableLevel` of a table; null outside its levels. Throws std::out_of_range for an unknown table.
  const TableLevelUnlockConfig* GetUnlockInfo(int tableId, int tableLevel) const;
  // The highest level of the table that a player of `userLevel` may have; 0 when none. Throws for an unknown table.
  int GetMaxTableLevel(int tableId, int userLevel) const;

 private:
  const TableIdUnlockConfig& Table(int tableId) const;

  ConfigTable<TableLevelConfig> tableInfoList;
  ConfigTable<TableIdUnlockConfig> tableUnlockList;
  std::map<int, const TableLevelConfig*> infoByLevel;
  std::map<int, const TableIdUnlockConfig*> unlockByTableId;
};

}  // namespace lk
