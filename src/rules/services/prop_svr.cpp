/*
 * Keeps the list of owned props and announces each change to it through PropEventHolder. Additions
 * merge into the record with the same id or insert a new one and sort; uses and removals find the
 * record by id and take one away. Event handlers get copies of the records, so they do not depend
 * on the list staying as it was.
 */
#include "rules/services/prop_svr.h"

#include <algorithm>
#include <cstdint>

#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "rules/events/prop_event_holder.h"
#include "rules/records/config/item_config.h"
#include "rules/records/model/record_json.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {

void PropSvr::RealInit() { data = LoadSvrDocument<PropTotalData>(SvrSavePathConfig::PROP).value_or(PropTotalData{}); }

bool PropSvr::CollectDocuments(DocumentBatch& batch) { return AddSvrDocument(batch, SvrSavePathConfig::PROP, data); }

std::optional<PropData> PropSvr::CreateProp(const ItemConfig& config) const {
  if (config.type != ItemTypeEnum::PROP) {
    return std::nullopt;
  }
  PropData prop;
  prop.id = config.id;
  prop.obtainTime = DateUtil::GetCurMillisecond();
  prop.count = config.number;
  return prop;
}

PropData* PropSvr::FindOwned(int propId) {
  for (PropData& owned : data.ownPropList) {
    if (owned.id == propId) {
      return &owned;
    }
  }
  return nullptr;
}

void PropSvr::Sort() {
  std::stable_sort(data.ownPropList.begin(), data.ownPropList.end(),
                   [](const PropData& a, const PropData& b) { return a.CompareTo(&b) < 0; });
}

void PropSvr::IncreaseProp(const PropData& propData) {
  // AddOrMergeProp neither saves nor raises an event; both happen here. The copy stays valid even
  // if a handler changes the list.
  const PropData owned = AddOrMergeProp(propData);
  MarkSave();
  PropEventHolder::ON_PROP_ADD.Raise(owned);
}

PropData& PropSvr::AddOrMergeProp(const PropData& propData) {
  if (PropData* owned = FindOwned(propData.id)) {
    // Added in 64 bits and held to the int range, so a full count plus 1 stays at the maximum
    // instead of overflowing. Only the count changes; the existing record keeps its obtain time.
    owned->count = static_cast<int>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(owned->count) + propData.count, INT32_MIN, INT32_MAX));
    return *owned;
  }
  data.ownPropList.push_back(propData);
  Sort();
  // Sorting may have moved the newcomer, so it is looked up again by id.
  return *FindOwned(propData.id);
}

void PropSvr::UseProp(const PropData& propData) {
  PropData* owned = FindOwned(propData.id);
  if (owned == nullptr) {
    return;
  }
  if (owned->config() == nullptr) {
    // Without its row the prop cannot become a boost; it stays owned rather than vanish for nothing.
    Log::Warning("prop:{0} has no row and cannot be used", owned->id);
    return;
  }
  // Copied because a handler of the event may change the list and leave the pointer dangling;
  // DecreaseProp looks the record up afresh.
  const PropData used = *owned;
  PropEventHolder::ON_PROP_USED.Raise(used);
  DecreaseProp(used);
}

void PropSvr::DecreaseProp(const PropData& propData) {
  PropData* owned = FindOwned(propData.id);
  if (owned == nullptr) {
    return;
  }
  // One is taken whatever count the argument carries. The event reports what is left: a last prop
  // goes from 1 to 0, its record is erased, and handlers see count 0.
  owned->count -= 1;
  const PropData consumed = *owned;
  if (owned->count <= 0) {
    std::erase_if(data.ownPropList, [&](const PropData& p) { return p.id == consumed.id; });
  }
  MarkSave();
  PropEventHolder::ON_PROP_CONSUME.Raise(consumed);
}

}  // namespace lk
