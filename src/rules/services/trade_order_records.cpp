/*
 * Turns a server product into the mall's own record and gives products a fixed sort order. The
 * comparison goes from coarse to fine, and each step decides only when the one before it found a
 * tie.
 */
#include "rules/services/trade_order_records.h"

#include "foundation/json/json_util.h"
#include "rules/records/config/prop_config.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/records/model/prop_data.h"

namespace lk {

// The currency is not taken from the server product, so it keeps its default, RMB.
ProductConfig::ProductConfig(const ProductDTO& dto)
    : id(dto.id),
      category(dto.category),
      icon(dto.icon),
      title(dto.name),
      description(dto.description),
      realPrice(dto.realPrice),
      originPrice(dto.originPrice),
      discount(dto.discount),
      itemConfig(JsonUtil::ToObject<ItemConfig>(dto.itemConfig)),
      canBuyTime(dto.canBuyTime) {}

namespace {

// Something missing sorts before what is there, and two missing ones are equal, so that any two products answer
// the same question both ways round and a sort can rely on it.
int CompareMissing(bool mineMissing, bool theirsMissing) {
  if (mineMissing == theirsMissing) {
    return 0;
  }
  return mineMissing ? -1 : 1;
}

}  // namespace

int ProductConfig::CompareTo(const ProductConfig* other) const {
  if (other == nullptr) {
    return 1;
  }
  if (!itemConfig || !other->itemConfig) {
    return CompareMissing(!itemConfig, !other->itemConfig);
  }
  const ItemConfig& a = *itemConfig;
  const ItemConfig& b = *other->itemConfig;
  // Kinds sort by their enum value, so reordering that enum changes the order of the mall.
  if (a.type != b.type) {
    return a.type < b.type ? -1 : 1;
  }
  if (a.type != ItemTypeEnum::PROP) {
    return a.id == b.id ? 0 : (a.id < b.id ? -1 : 1);
  }
  // Without a prop manager both rows are null, and any two props compare as equal.
  const PropConfig* propA = PropConfigMgr::INSTANCE != nullptr ? PropConfigMgr::INSTANCE->Get(a.id) : nullptr;
  const PropConfig* propB = PropConfigMgr::INSTANCE != nullptr ? PropConfigMgr::INSTANCE->Get(b.id) : nullptr;
  if (propA == nullptr || propB == nullptr) {
    return CompareMissing(propA == nullptr, propB == nullptr);
  }
  const int indexA = PropData::GetPropSortIndex(static_cast<int>(propA->type));
  const int indexB = PropData::GetPropSortIndex(static_cast<int>(propB->type));
  if (indexA != indexB) {
    return indexA < indexB ? -1 : 1;
  }
  // Props with the same sort index and validity are equal here even if their ids differ.
  if (propA->validityTimeMs == propB->validityTimeMs) {
    return 0;
  }
  return propA->validityTimeMs < propB->validityTimeMs ? -1 : 1;
}

}  // namespace lk
