/*
 * Loads the two table configs and indexes their rows by table level and by table id, so that
 * lookups return pointers to rows the config tables own. Lookups find entries only after Init has
 * filled the maps. An unknown tableId gives null from FindTable but an exception from
 * GetUnlockInfo and GetMaxTableLevel, which go through Table.
 */
#include "rules/records/config/table_config_mgr.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "rules/records/config/config_table_load.h"

namespace lk {

void TableConfigMgr::Init() {
  tableInfoList.Load("config/table_info");
  tableUnlockList.Load("config/table_unlock");
  // The maps point into the loaded rows, so they are emptied and rebuilt after each load;
  // otherwise they could keep pointers to replaced rows.
  infoByLevel.clear();
  unlockByTableId.clear();
  for (const TableLevelConfig& row : tableInfoList.Rows()) {
    // When a level occurs twice, the later row wins.
    infoByLevel.insert_or_assign(row.level, &row);
  }
  for (const TableIdUnlockConfig& row : tableUnlockList.Rows()) {
    unlockByTableId.insert_or_assign(row.tableId, &row);
  }
}

const TableLevelConfig* TableConfigMgr::GetTableInfo(int tableLevel) const {
  const auto it = infoByLevel.find(tableLevel);
  return it != infoByLevel.end() ? it->second : nullptr;
}

const TableIdUnlockConfig* TableConfigMgr::FindTable(int tableId) const {
  const auto it = unlockByTableId.find(tableId);
  return it != unlockByTableId.end() ? it->second : nullptr;
}

const TableIdUnlockConfig& TableConfigMgr::Table(int tableId) const {
  const TableIdUnlockConfig* table = FindTable(tableId);
  if (table == nullptr) {
    throw std::out_of_range(fmt::format("unknown tableId {0}", tableId));
  }
  return *table;
}

const TableLevelUnlockConfig* TableConfigMgr::GetUnlockInfo(int tableId, int tableLevel) const {
  const TableIdUnlockConfig& table = Table(tableId);
  // Levels count from 1 and the entry is picked by position, not by its tableLevel field: level 3
  // reads index 2.
  if (tableLevel <= 0 || tableLevel > static_cast<int>(table.tableUnlockList.size())) {
    return nullptr;
  }
  return &table.tableUnlockList[static_cast<std::size_t>(tableLevel - 1)];
}

int TableConfigMgr::GetMaxTableLevel(int tableId, int userLevel) const {
  int best = 0;
  for (const TableLevelUnlockConfig& entry : Table(tableId).tableUnlockList) {
    if (entry.unlockLevel <= userLevel) {
      best = std::max(best, entry.tableLevel);
    }
  }
  return best;
}

}  // namespace lk
