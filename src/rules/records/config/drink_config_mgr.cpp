/*
 * Answers which drinks exist and which are open, from rows that Init has to load first. The unlock
 * queries compare each row's unlockLevel with a level, and the id list is derived from the pointer
 * list, so both share one rule and the table's order.
 */
#include "rules/records/config/drink_config_mgr.h"

#include "rules/records/config/config_table_load.h"
#include "rules/records/profile/user_svr.h"

namespace lk {
namespace {

// Without a UserSvr the player counts as level 1, so rows with unlockLevel 0 or 1 still show as
// open.
int PlayerLevel() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }

}  // namespace

void DrinkConfigMgr::Init() { drinkConfigList.Load("config/drink"); }

const DrinkConfig* DrinkConfigMgr::Get(int id) const {
  return drinkConfigList.Last([id](const DrinkConfig& row) { return row.id == id; });
}

void DrinkConfigMgr::IterateDrinkConfigList(const std::function<void(const DrinkConfig&)>& action) const {
  for (const DrinkConfig& row : drinkConfigList.Rows()) {
    action(row);
  }
}

bool DrinkConfigMgr::CheckIsUnlock(int id) const {
  const DrinkConfig* row = Get(id);
  return row != nullptr && PlayerLevel() >= row->unlockLevel;
}

std::vector<const DrinkConfig*> DrinkConfigMgr::GetUnlockDrinkConfigList(int level) const {
  const int atLevel = level <= 0 ? PlayerLevel() : level;
  std::vector<const DrinkConfig*> result;
  for (const DrinkConfig& row : drinkConfigList.Rows()) {
    if (row.unlockLevel <= atLevel) {
      // This points into the table's own row, so the result must not outlive the loaded rows.
      result.push_back(&row);
    }
  }
  return result;
}

std::vector<int> DrinkConfigMgr::GetUnlockDrinkIdList(int level) const {
  std::vector<int> ids;
  for (const DrinkConfig* row : GetUnlockDrinkConfigList(level)) {
    ids.push_back(row->id);
  }
  return ids;
}

}  // namespace lk
