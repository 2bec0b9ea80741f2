/*
 * Loads and sorts the two dish tables and derives the lists of unlocked, newest and older dishes
 * from them. The look-ups build on each other: unlocked ids become rows, which are narrowed by
 * type and then by the player's level. The unlocked ids are fetched anew on each call, so results
 * follow the player's progress, and they point into the tables' own rows.
 */
#include "rules/records/config/dish_config_mgr.h"

#include <algorithm>

#include "foundation/util/random_util.h"
#include "rules/records/config/config_table_load.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_links.h"

namespace lk {
namespace {

void SortRows(std::vector<DishConfig>& rows) {
  // Rows with equal level and id keep their order from the table.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const DishConfig& a, const DishConfig& b) { return a.CompareTo(&b) < 0; });
}

int PlayerLevel() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }

}  // namespace

void DishConfigMgr::Init() {
  normalDishConfigList.Load("config/normal_dish");
  specialDishConfigList.Load("config/special_dish");
  // Sorting moves rows within their list, so it has to happen before anyone holds a pointer to
  // one.
  SortRows(normalDishConfigList.MutableRowsWhileLoading());
  SortRows(specialDishConfigList.MutableRowsWhileLoading());
  Log::Info("normalDishConfig:{0}", JsonUtil::ToString(normalDishConfigList.Rows()));
  Log::Info("specialDishConfig:{0}", JsonUtil::ToString(specialDishConfigList.Rows()));
}

void DishConfigMgr::Check() const {
  for (const DishConfig& row : normalDishConfigList.Rows()) {
    row.Check();
  }
  for (const DishConfig& row : specialDishConfigList.Rows()) {
    row.Check();
  }
}

const DishConfig* DishConfigMgr::Get(int id) const {
  const auto sameId = [id](const DishConfig& row) { return row.id == id; };
  // An id found in both tables gives the normal row, and the special one stays hidden from this
  // look-up.
  if (const DishConfig* row = normalDishConfigList.First(sameId)) {
    return row;
  }
  return specialDishConfigList.First(sameId);
}

void DishConfigMgr::ForEachDish(const std::function<void(const DishConfig&)>& action) const {
  for (const DishConfig& row : normalDishConfigList.Rows()) {
    action(row);
  }
  for (const DishConfig& row : specialDishConfigList.Rows()) {
    action(row);
  }
}

const std::vector<DishConfig>& DishConfigMgr::GetDishConfigList(DishTypeEnum type) const {
  return type == DishTypeEnum::NORMAL ? normalDishConfigList.Rows() : specialDishConfigList.Rows();
}

std::vector<const DishConfig*> DishConfigMgr::GetUnlockDishConfigList() const {
  std::vector<const DishConfig*> result;
  const auto& unlockList = SvrLinks::Get().unlockDishIdList;
  // An unset link would throw when called, so it is logged and answered with an empty list.
  if (!unlockList) {
    Log::Error("the dish service is not running: no unlocked dishes");
    return result;
  }
  for (const int id : unlockList()) {
    // Unlocked ids that neither table knows are dropped silently.
    if (const DishConfig* row = Get(id)) {
      result.push_back(row);
    }
  }
  return result;
}

std::vector<const DishConfig*> DishConfigMgr::GetUnlockDishConfigList(DishTypeEnum type) const {
  std::vector<const DishConfig*> result = GetUnlockDishConfigList();
  std::erase_if(result, [type](const DishConfig* row) { return row->type != type; });
  return result;
}

std::vector<const DishConfig*> DishConfigMgr::GetNewestDishConfig(DishTypeEnum type) const {
  std::vector<const DishConfig*> result = GetUnlockDishConfigList(type);
  const int level = PlayerLevel();
  // The level must match exactly: a player of level 7 gets dishes that unlock at 7, not those of
  // 6, and an empty list if none unlock there.
  std::erase_if(result, [level](const DishConfig* row) { return row->unlockLevel != level; });
  return result;
}

const DishConfig* DishConfigMgr::GetRanNewestSpeDishConfig(DishTypeEnum type) const {
  const std::vector<const DishConfig*> newest = GetNewestDishConfig(type);
  if (newest.empty()) {
    return nullptr;
  }
  return RandomUtil::RandomElement(newest);
}

// Takes both dish types and any level, not just the player's; again only rows of exactly that
// level remain.
std::vector<const DishConfig*> DishConfigMgr::GetUnlockDishConfigByLevel(int level) const {
  std::vector<const DishConfig*> result = GetUnlockDishConfigList();
  std::erase_if(result, [level](const DishConfig* row) { return row->unlockLevel != level; });
  return result;
}

std::vector<const DishConfig*> DishConfigMgr::GetOlderDishConfigList(DishTypeEnum type,
                                                                     std::vector<const DishConfig*>* filter) const {
  std::vector<const DishConfig*> ownFilter;
  // A caller's list is extended in place and still holds the newest rows after the call; with
  // null, a local list takes its role.
  std::vector<const DishConfig*>& excluded = filter != nullptr ? *filter : ownFilter;
  for (const DishConfig* row : GetNewestDishConfig(type)) {
    excluded.push_back(row);
  }
  std::vector<const DishConfig*> result;
  for (const DishConfig* row : GetUnlockDishConfigList(type)) {
    const bool filtered = std::find(excluded.begin(), excluded.end(), row) != excluded.end();
    // Keeps a repeated unlocked id from appearing twice. Comparing pointers is enough, as Get
    // returns the same row for the same id. For a player of level 5 with dishes of levels 1, 3 and
    // 5, an empty filter leaves those of 1 and 3.
    const bool seen = std::find(result.begin(), result.end(), row) != result.end();
    if (!filtered && !seen) {
      result.push_back(row);
    }
  }
  return result;
}

}  // namespace lk
