/*
 * Multiplies out gift bags and merges equal items in a list. Both work in 64 bits and then clamp
 * to the int range, so large counts stop at the limit instead of wrapping round.
 */
#include "rules/records/config/item_config.h"

#include <algorithm>
#include <limits>

#include "foundation/util/log.h"

namespace lk {
namespace {

int ClampToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool IsSameItem(const ItemConfig& a, const ItemConfig& b) {
  if (a.type != b.type) {
    return false;
  }
  switch (a.type) {
    case ItemTypeEnum::COIN:
    case ItemTypeEnum::DIAMOND: return true;
    case ItemTypeEnum::DISH_IN_TILE: return a.id == b.id && a.level == b.level;
    case ItemTypeEnum::FUNCTION: return a.id == b.id && a.validityTimeMs == b.validityTimeMs;
    // Duration plays no part here: two BUFF items with one id merge, and the earlier entry's
    // validityTimeMs stays.
    default: return a.id == b.id;
  }
}

}  // namespace

std::vector<ItemConfig> ItemConfig::GetBagAllNumberItemList() const {
  std::vector<ItemConfig> result;
  if (!itemList) {
    Log::Error("gift bag:{0} has no itemList", id);
    return result;
  }
  result.reserve(itemList->size());
  for (const ItemConfig& entry : *itemList) {
    ItemConfig item;
    item.type = entry.type;
    item.id = entry.id;
    item.level = entry.level;
    item.validityTimeMs = entry.validityTimeMs;
    // Only one level is opened. A nested bag stays a single item that shares its list, and its own
    // number carries the multiplier.
    item.itemList = entry.itemList;
    // The cast comes before the multiplication, so 2000000 x 2000 is 4000000000 and clamps to
    // 2147483647.
    item.number = ClampToInt(static_cast<std::int64_t>(entry.number) * number);
    result.push_back(std::move(item));
  }
  return result;
}

namespace ItemConfigExtensions {

void AddAndMergeSameItemNumber(std::vector<ItemConfig>& itemList, const ItemConfig* newItem) {
  if (newItem == nullptr) {
    return;
  }
  for (ItemConfig& entry : itemList) {
    if (IsSameItem(entry, *newItem)) {
      entry.number = ClampToInt(static_cast<std::int64_t>(entry.number) + newItem->number);
      return;
    }
  }
  itemList.push_back(*newItem);
}

}  // namespace ItemConfigExtensions

}  // namespace lk
