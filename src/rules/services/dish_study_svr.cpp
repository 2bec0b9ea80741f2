/*
 * Holds the study level of each dish, sells level-ups for coins and turns a level into extra
 * harvest portions. Loaded and recovered lists both pass through CreateIfNeedAndSort, which links
 * the records to the config rows that GetAppendNum and DishStudyUpgrade read. The order depends on
 * the unlock state held by DishSvr, so GetList sorts on each call. A sort moves records, so a
 * pointer from GetData may refer to another dish afterwards.
 */
#include "rules/services/dish_study_svr.h"

#include <algorithm>
#include <tuple>

#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/model/record_json.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/material_config_mgr.h"

namespace lk {

void DishStudySvr::RealInit() {
  dishStudyDataList =
      LoadSvrDocument<std::vector<DishStudyData>>(SvrSavePathConfig::DISH_STUDY).value_or(std::vector<DishStudyData>{});
  CreateIfNeedAndSort();
  Log::Info("dishStudyData:{0}", JsonUtil::ToString(dishStudyDataList));
}

bool DishStudySvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::DISH_STUDY, dishStudyDataList);
}

void DishStudySvr::Recovery(std::vector<DishStudyData> list) {
  dishStudyDataList = std::move(list);
  CreateIfNeedAndSort();
  MarkSave();
}

void DishStudySvr::CreateIfNeedAndSort() {
  const DishStudyConfigMgr& table = *DishStudyConfigMgr::INSTANCE;
  std::vector<DishStudyData> kept;
  for (DishStudyData& data : dishStudyDataList) {
    const DishStudyConfig* row = table.GetByDishId(data.dishId);
    if (row == nullptr) {
      Log::Error("{0} dishStudyConfig is null, record dropped", data.dishId);
      continue;
    }
    // The first record of a dish wins whatever its level: with levels 2 and 5 stored for one dish,
    // in that order, 2 is kept.
    if (std::any_of(kept.begin(), kept.end(), [&](const DishStudyData& k) { return k.dishId == data.dishId; })) {
      continue;  // one record per dish
    }
    data.SetConfig(row);
    // With a highest level of 10, a stored 12 becomes 10 and a stored -1 becomes 0. Price and
    // bonus lookups then start from a level the row has.
    const int clamped = std::clamp(data.level, 0, row->GetMaxLevel());
    if (clamped != data.level) {
      Log::Warning("dish study:{0} level {1} held to {2}", data.dishId, data.level, clamped);
      data.level = clamped;
    }
    kept.push_back(data);
  }
  dishStudyDataList = std::move(kept);
  for (const DishStudyConfig& row : table.GetList()) {
    if (GetData(row.dishId) == nullptr) {
      DishStudyData& added = dishStudyDataList.emplace_back();
      added.dishId = row.dishId;
      added.level = 0;
      added.SetConfig(&row);
    }
  }
  Sort();
}

void DishStudySvr::Sort() {
  // Studies of unlocked dishes first, then by the dish's unlock level, then by dish id. The rows are looked up by
  // dish id, so a record never depends on a link that may not be set yet.
  const DishStudyConfigMgr& table = *DishStudyConfigMgr::INSTANCE;
  // Tuples compare left to right, so an unlocked dish 7 with unlock level 5, (0, 5, 7), comes
  // before a locked dish 3 with unlock level 1, (1, 1, 3). While there is no DishSvr, each dish
  // counts as locked.
  auto key = [&](const DishStudyData& data) {
    const DishStudyConfig* row = table.GetByDishId(data.dishId);
    const bool unlocked = DishSvr::INSTANCE != nullptr && DishSvr::INSTANCE->IsDishUnlock(data.dishId);
    return std::make_tuple(unlocked ? 0 : 1, row != nullptr ? row->unlockLevel : 0, data.dishId);
  };
  std::stable_sort(dishStudyDataList.begin(), dishStudyDataList.end(),
                   [&](const DishStudyData& a, const DishStudyData& b) { return key(a) < key(b); });
}

std::vector<DishStudyData>& DishStudySvr::GetList() {
  Sort();
  return dishStudyDataList;
}

DishStudyData* DishStudySvr::GetData(int dishId) {
  for (DishStudyData& data : dishStudyDataList) {
    if (data.dishId == dishId) {
      return &data;
    }
  }
  return nullptr;
}

int DishStudySvr::GetAppendNum(int dishId, int originProductNum) const {
  const auto it = std::find_if(dishStudyDataList.begin(), dishStudyDataList.end(),
                               [&](const DishStudyData& data) { return data.dishId == dishId; });
  if (it == dishStudyDataList.end() || it->level == 0 || it->config == nullptr) {
    return 0;
  }
  // The bonus is a percentage rounded down, but at least 1 once the dish is studied. At 15
  // percent, 30 portions give 450 / 100 = 4, and 3 portions give 45, which is under 100 and so
  // becomes 1.
  const int percent = originProductNum * it->GetCurUpNumber();
  return percent < 100 ? 1 : percent / 100;
}

bool DishStudySvr::DishStudyUpgrade(DishStudyData& data) {
  if (data.config == nullptr || data.level >= data.config->GetMaxLevel()) {
    return false;
  }
  // The price is looked up by the level held before the purchase: going from 2 to 3 costs the
  // entry for 2. The level cap is tested first, so a finished study never reaches the payment.
  if (!UserSvr::INSTANCE->ReduceCoin(data.config->GetNeedCoinByLevel(data.level))) {
    return false;
  }
  data.level += 1;
  // The argument may refer into the list, where a sort would put another record in its place; the
  // copies keep the report on the dish that was bought.
  const int dishId = data.dishId;
  const int level = data.level;
  MarkSave();
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::BUSINESS_SKILL, TaskConditionKeyEnum::BUSINESS_SKILL_LEVEL,
                                         dishId, level);
  }
  return true;
}

}  // namespace lk
