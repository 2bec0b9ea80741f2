// How DemandMgr makes up a new order: how many lines, which dish each line asks for, and how many portions.
#include <algorithm>
#include <cmath>

#include "foundation/util/random_util.h"
#include "rules/records/config/demand_config_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_svr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/store_scene.h"

namespace lk {

namespace {
// Size of the pool DISH_LOWEST draws from; DISH_OTHERS gets the dishes left after these.
constexpr int LOWEST_CNT = 2;

int PlayerLevel() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }

// The rate is a weight relative to the other entries of the same list, so the rates need not add
// up to 100.
DemandTypeConfig Kind(DemandEnum demand, int rate, DishTypeEnum type = DishTypeEnum::NORMAL) {
  DemandTypeConfig config;
  config.demandEnum = demand;
  config.dishType = type;
  config.rate = rate;
  return config;
}

void Erase(std::vector<const DishConfig*>& list, const DishConfig* dish) {
  list.erase(std::remove(list.begin(), list.end(), dish), list.end());
}

bool Contains(const std::vector<const DishConfig*>& list, const DishConfig* dish) {
  return std::find(list.begin(), list.end(), dish) != list.end();
}

std::vector<const DishConfig*> Without(const std::vector<const DishConfig*>& list,
                                       const std::vector<const DishConfig*>& out) {
  std::vector<const DishConfig*> rest;
  for (const DishConfig* dish : list) {
    if (!Contains(out, dish)) {
      rest.push_back(dish);
    }
  }
  return rest;
}

// The line starts as not covered and stays so until a stock check says otherwise.
DemandData LineFor(const DishConfig& dish, int cnt) {
  DemandData line;
  line.type = ItemTypeEnum::DISH_IN_INVENTORY;
  line.id = dish.id;
  line.name = dish.name;
  line.price = dish.productSellCoin;
  line.cnt = cnt;
  line.inventoryEnough = false;
  return line;
}
}  // namespace

// Chooses a demand kind for each line, turns each kind into a dish, and then works out the
// portions. The level given here steers the number of lines and the weights of the first one; the
// helpers that pick the dish and the portions read the player's own level. A level of zero or less
// means the player's level.
std::unique_ptr<GuestDemandInfo> DemandMgr::GetGuestDemand_Old(int level) {
  const int L = level > 0 ? level : PlayerLevel();
  int n = DemandConfigMgr::INSTANCE != nullptr ? DemandConfigMgr::INSTANCE->GetDemandCnt(L) : 1;
  if (n < 2) {
    n = 1;
  }
  std::vector<const DishConfig*> normal = DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::NORMAL);
  std::vector<const DishConfig*> special = DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::SPECIAL);
  const int unlockCnt = static_cast<int>(normal.size() + special.size());

  std::vector<std::optional<DemandTypeConfig>> kinds;
  for (int i = 0; i < n; ++i) {
    if (i == 0) {
      kinds.push_back(GetFirstDemand_Old(L, unlockCnt));
    } else if (i == 1) {
      kinds.push_back(GetSecondDemand_Old(unlockCnt));
    } else {
      kinds.emplace_back(Kind(DemandEnum::DISH_RAN, 1));
    }
  }
  // The order can end up with fewer than n lines, since a kind that yields no dish is skipped.
  std::vector<const DishConfig*> selected;
  for (const auto& kind : kinds) {
    if (!kind) {
      continue;
    }
    const DishConfig* dish = GetDishWithDemandType(*kind, normal, special, selected);
    if (dish == nullptr) {
      continue;
    }
    // The fallback to all unlocked dishes can return one that was already chosen, so this keeps a
    // dish to a single line.
    if (!Contains(selected, dish)) {
      selected.push_back(dish);
    }
    Erase(kind->dishType == DishTypeEnum::NORMAL ? normal : special, dish);
  }
  // An order whose every line fell out could never be filled: it asks for one normal dish instead.
  if (selected.empty()) {
    std::vector<const DishConfig*> all = DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::NORMAL);
    std::vector<const DishConfig*> none;
    // The list is fetched afresh because the picks above may have erased dishes from the first
    // copy. With no normal dish unlocked the order is left without lines.
    if (const DishConfig* dish = GetDishWithDemandType(Kind(DemandEnum::DISH_RAN, 1), all, none, none)) {
      selected.push_back(dish);
    }
  }
  auto info = std::make_unique<GuestDemandInfo>();
  for (std::size_t j = 0; j < selected.size(); ++j) {
    info->demandDataList.push_back(LineFor(*selected[j], GetDemandCnt_Old(*selected[j], static_cast<int>(j))));
  }
  return info;
}

// Builds a weighted list for the first line. Above level 9 the weights are 5, 5, 50 and 40; when
// there is no newest dish its entry is left out and the others share 95, so DISH_LOWEST rises from
// 50 to about 53 percent.
std::optional<DemandTypeConfig> DemandMgr::GetFirstDemand_Old(int level, int unlockCnt) {
  const bool newest = !DishConfigMgr::INSTANCE->GetNewestDishConfig(DishTypeEnum::NORMAL).empty();
  std::vector<DemandTypeConfig> list;
  if (level > 9) {
    list.push_back(Kind(DemandEnum::DISH_RAN, 5, DishTypeEnum::SPECIAL));
    if (newest) {
      list.push_back(Kind(DemandEnum::DISH_NEWEST, 5));
    }
    list.push_back(Kind(DemandEnum::DISH_LOWEST, 50));
    list.push_back(Kind(DemandEnum::DISH_OTHERS, 40));
  } else if (unlockCnt < 4) {
    if (newest) {
      list.push_back(Kind(DemandEnum::DISH_NEWEST, 50));
    }
    list.push_back(Kind(DemandEnum::DISH_OLDER, 50));
  } else {
    if (newest) {
      list.push_back(Kind(DemandEnum::DISH_NEWEST, 5));
    }
    list.push_back(Kind(DemandEnum::DISH_LOWEST, 55));
    list.push_back(Kind(DemandEnum::DISH_OTHERS, 40));
  }
  return DemandCulFormList(list);
}

// With four dishes or fewer the list has one entry, so the second line asks for an older dish.
std::optional<DemandTypeConfig> DemandMgr::GetSecondDemand_Old(int unlockCnt) {
  if (unlockCnt > 4) {
    return DemandCulFormList({Kind(DemandEnum::DISH_OLDER, 60), Kind(DemandEnum::DISH_OTHERS, 40)});
  }
  return DemandCulFormList({Kind(DemandEnum::DISH_OLDER, 100)});
}

std::optional<DemandTypeConfig> DemandMgr::DemandCulFormList(const std::vector<DemandTypeConfig>& list) {
  if (list.empty()) {
    return std::nullopt;
  }
  std::vector<int> weights;
  weights.reserve(list.size());
  for (const auto& config : list) {
    weights.push_back(config.rate);
  }
  // An index outside the list becomes an empty result, which the caller skips as a line without a
  // kind.
  const int index = RandomUtil::RandomIndexByWeight(weights);
  if (index < 0 || index >= static_cast<int>(list.size())) {
    return std::nullopt;
  }
  return list[static_cast<std::size_t>(index)];
}

// Picks a candidate of the wanted kind, then swaps it for another while too many lines already ask
// for it. Rejected dishes are erased from the caller's list, so they are also gone for the later
// lines of the same order. The selected list is consulted for DISH_OLDER alone.
const DishConfig* DemandMgr::GetDishWithDemandType(const DemandTypeConfig& config,
                                                   std::vector<const DishConfig*>& norUnlockList,
                                                   std::vector<const DishConfig*>& speUnlockList,
                                                   const std::vector<const DishConfig*>& selectedList) {
  std::vector<const DishConfig*>& own = config.dishType != DishTypeEnum::NORMAL ? speUnlockList : norUnlockList;
  if (own.empty()) {
    return nullptr;
  }
  const int level = PlayerLevel();
  // Newest here means unlocked at exactly the player's current level.
  auto newestOf = [&] {
    std::vector<const DishConfig*> list;
    for (const DishConfig* dish : own) {
      if (dish->unlockLevel == level) {
        list.push_back(dish);
      }
    }
    return list;
  };
  const DishConfig* candidate = nullptr;
  switch (config.demandEnum) {
    case DemandEnum::DISH_RAN: candidate = RandomUtil::RandomElement(own); break;
    case DemandEnum::DISH_NEWEST:
      candidate = DishConfigMgr::INSTANCE->GetRanNewestSpeDishConfig(config.dishType);
      break;
    case DemandEnum::DISH_OLDER: {
      const auto older =
          Without(DishConfigMgr::INSTANCE->GetOlderDishConfigList(config.dishType, nullptr), selectedList);
      if (!older.empty()) {
        candidate = RandomUtil::RandomElement(older);
      }
      break;
    }
    case DemandEnum::DISH_LOWEST:
    case DemandEnum::DISH_OTHERS: {
      // With five dishes left after the newest are taken out, DISH_LOWEST draws from two and
      // DISH_OTHERS from three. With two or fewer, the lowest take them all, DISH_OTHERS finds an
      // empty pool, and the pick falls through to the end of the method.
      const auto rest = Without(own, newestOf());
      const auto lowest = GetLowestDishInList(rest, LOWEST_CNT);
      const auto pool = config.demandEnum == DemandEnum::DISH_LOWEST ? lowest : Without(rest, lowest);
      if (!pool.empty()) {
        candidate = RandomUtil::RandomElement(pool);
      }
      break;
    }
    default: break;
  }
  if (candidate != nullptr) {
    // A rejected dish is erased before the next one is drawn from the same list, so the list
    // shrinks until a dish passes or none is left. In the latter case a dish of either type is
    // returned without testing it again.
    while (candidate != nullptr) {
      DemandData line;
      line.type = ItemTypeEnum::DISH_IN_INVENTORY;
      line.id = candidate->id;
      if (!CheckIsMoreSameDish(&line)) {
        return candidate;
      }
      Erase(own, candidate);
      if (own.empty()) {
        const auto all = DishConfigMgr::INSTANCE->GetUnlockDishConfigList();
        return all.empty() ? nullptr : RandomUtil::RandomElement(all);
      }
      candidate = RandomUtil::RandomElement(own);
    }
  }
  // No dish of the wanted kind exists, so one of the same type is taken without the test for too
  // many lines.
  if (!own.empty()) {
    return RandomUtil::RandomElement(own);
  }
  const auto all = DishConfigMgr::INSTANCE->GetUnlockDishConfigList();
  return all.empty() ? nullptr : RandomUtil::RandomElement(all);
}

// Returns at most cnt dishes, taken from the end of the sorted list. Totals of 9, 7, 3 and 1 with
// a cnt of 2 skip two entries and give the dishes with 3 and 1. A list no longer than cnt comes
// back whole.
std::vector<const DishConfig*> DemandMgr::GetLowestDishInList(const std::vector<const DishConfig*>& list, int cnt) {
  std::vector<std::pair<const DishConfig*, int>> totals;
  totals.reserve(list.size());
  for (const DishConfig* dish : list) {
    totals.emplace_back(dish, DishSvr::INSTANCE != nullptr ? DishSvr::INSTANCE->GetDishDataTotalLevel(dish->id) : 0);
  }
  // Highest total first, and of equal totals the higher id first; the last `cnt` are the lowest.
  std::stable_sort(totals.begin(), totals.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first->id > b.first->id;
  });
  std::vector<const DishConfig*> result;
  const std::size_t skip =
      totals.size() > static_cast<std::size_t>(cnt) ? totals.size() - static_cast<std::size_t>(cnt) : 0;
  for (std::size_t i = skip; i < totals.size(); ++i) {
    result.push_back(totals[i].first);
  }
  return result;
}

// Tells whether a dish is already asked for too often. With 5 orders the limit is 3.5 rounded up
// to 4, so the dish is refused once 5 lines name it. Finished orders still in the table count too,
// and a null line is refused.
bool DemandMgr::CheckIsMoreSameDish(const DemandData* demandData) const {
  if (demandData == nullptr) {
    return true;
  }
  const int orders = OrderCount();
  if (orders == 0) {
    return false;
  }
  const int limit = static_cast<int>(std::ceil(0.7f * static_cast<float>(orders)));
  int same = 0;
  IterateDemandDataList([&](const DemandData& line) {
    if (line.type == demandData->type && line.id == demandData->id) {
      ++same;
    }
  });
  return same > limit;
}

// Portions are a share of the stock plus the production ability times a level-based amount and a
// random factor. For a normal first dish at level 4 with 2 seats, 10 in stock and an ability of
// 0.002, that is 1 + 0.002 * 14000 * r with r from 0.5 to about 0.69, so 15 to 20 portions.
int DemandMgr::GetDemandCnt_Old(const DishConfig& dishConfig, int dishIdx) {
  const int level = PlayerLevel();
  const auto L = static_cast<float>(level);
  const int seats = StoreScene::INSTANCE != nullptr ? StoreScene::INSTANCE->GetUnlockSeatCnt() : 2;
  // The divisor grows by one for each nine seats: 9 seats give 1, while 10 give 2 and halve the
  // base amount.
  const float t = std::max(1.0f, std::ceil(static_cast<float>(seats) / 9.0f));
  float lo = 1.0f;
  float hi = 2.0f;
  // These are the bounds of the random factor. At level 12 the lower bound stays 1 and the upper
  // is 0.8 + 0.8 = 1.6; above level 15 the range is 1 to 2.
  if (level < 5) {
    lo = L / 40.0f + 0.4f;
    hi = L / 45.0f + 0.6f;
  } else if (level <= 10) {
    lo = L / 25.0f + 0.5f;
    hi = L / 15.0f + 0.8f;
  } else if (level <= 15) {
    hi = L / 15.0f + 0.8f;
  }
  DishSvr* dishes = DishSvr::INSTANCE;
  const bool isSpecial = dishConfig.type == DishTypeEnum::SPECIAL;
  float ability = 0.0f;
  float e = 1.0f;
  // Without the dish service both ability and stock are zero, so the result falls to the minimum
  // of one portion.
  if (dishes != nullptr) {
    ability = std::max(dishes->GetDishProduceAbility(dishConfig.id, -1),
                       dishes->GetDishProduceAbility(dishConfig.id, isSpecial ? 1 : 3));
  }
  if (isSpecial) {
    // Special dishes are eased in by level: the factor is 0.25 at level 10 and reaches its cap of
    // 1 at level 13.
    e = std::min((L - 9.0f) * 0.25f, 1.0f);
  }
  const float stock = dishes != nullptr ? static_cast<float>(dishes->GetInventoryCnt(dishConfig.id)) : 0.0f;
  const float m = dishes != nullptr ? static_cast<float>(dishes->GetMaxDishLevel(dishConfig.id)) : 1.0f;
  float r = 1.0f;
  float g = 0.1f;
  // The first line uses the full range, which a special dish's highest level narrows: at level 5
  // the bounds shrink to 0.8 and 0.9 of their size. The next four lines use 0.3 of the range but a
  // larger share of the stock.
  if (dishIdx == 0) {
    r = isSpecial ? RandomUtil::RandomInclude(lo * (1.0f - 0.04f * m), hi * (1.0f - 0.02f * m))
                  : RandomUtil::RandomInclude(lo, hi);
  } else if (dishIdx <= 2) {
    r = RandomUtil::RandomInclude(0.3f * lo, 0.3f * hi);
    g = 0.2f;
  } else if (dishIdx <= 4) {
    r = RandomUtil::RandomInclude(0.3f * lo, 0.3f * hi);
    g = 0.25f;
  }
  const float base = (1000.0f * L + 10000.0f) / t;
  const float x = g * stock + ability * ((e * base) * r);
  // Under the default rounding mode a half goes to the even number, so 2.5 gives 2 and 3.5 gives
  // 4.
  const int cnt = static_cast<int>(std::nearbyint(x));
  return cnt <= 1 ? 1 : cnt;
}

}  // namespace lk
