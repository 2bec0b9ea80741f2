/*
 * Looks up prop rows and turns a prop's kind and validity into the section, name and duration text
 * to show. Only the row lookup needs Init to have run; the text and section helpers are static and
 * work from their arguments. The overload for owned props fetches the prop's row and hands it on,
 * so both descriptions follow one set of rules.
 */
#include "rules/records/config/prop_config_mgr.h"

#include <fmt/format.h>

#include "rules/records/config/config_table_load.h"
#include "rules/records/model/prop_data.h"

namespace lk {
namespace {

constexpr std::int64_t HOUR_MS = 3600000;
constexpr std::int64_t MINUTE_MS = 60000;
constexpr std::int64_t SECOND_MS = 1000;
constexpr const char* PERMANENT_TEXT = "永久";
// Stands in both for a kind without a name and for a missing row or prop.
constexpr const char* NO_TEXT = "---";

}  // namespace

void PropConfigMgr::Init() { propConfigList.LoadStoreFirst("config/prop"); }

const PropConfig* PropConfigMgr::Get(int configId) const {
  return propConfigList.Last([configId](const PropConfig& row) { return row.id == configId; });
}

int PropConfigMgr::GetSortIndex(PropTypeEnum type) {
  switch (type) {
    case PropTypeEnum::DOUBLE_EARN: return BENEFIT_ID;
    case PropTypeEnum::ONE_CLICK_MERGE:
    case PropTypeEnum::LEVEL_TWO_BUILD:
    case PropTypeEnum::HALF_MATERIALS_COIN: return SYNTHETIC_ID;
    // Kinds not listed above land in the last section, AUTO_HARVEST and the PERMANENT_ kinds among
    // them.
    default: return OTHERS_ID;
  }
}

std::string PropConfigMgr::GetPropName(PropTypeEnum type) {
  switch (type) {
    case PropTypeEnum::DOUBLE_EARN: return "双倍收益";
    case PropTypeEnum::ONE_CLICK_MERGE: return "一键合成";
    case PropTypeEnum::LEVEL_TWO_BUILD: return "二级制作";
    case PropTypeEnum::HALF_MATERIALS_COIN: return "合成材料半价";
    case PropTypeEnum::AUTO_HARVEST: return "自动收菜";
    case PropTypeEnum::HALF_EXPLORE_TIME: return "探索时间减半";
    case PropTypeEnum::PERMANENT_DOUBLE_EARN: return "双倍收益(永久)";
    case PropTypeEnum::PERMANENT_ONE_CLICK_MERGE: return "一键合成(永久)";
    case PropTypeEnum::PERMANENT_LEVEL_TWO_BUILD: return "二级制作(永久)";
    case PropTypeEnum::PERMANENT_HALF_MATERIALS_COIN: return "合成材料半价(永久)";
    case PropTypeEnum::PERMANENT_AUTO_HARVEST: return "自动收菜(永久)";
    case PropTypeEnum::PERMANENT_HALF_EXPLORE_TIME: return "探索时间减半(永久)";
    case PropTypeEnum::TREBLE_EARN: return "三倍收益";
    default: return NO_TEXT;
  }
}

std::string PropConfigMgr::GetPropDescription(const PropConfig* config) {
  if (config == nullptr) {
    return NO_TEXT;
  }
  const std::int64_t v = config->validityTimeMs;
  // Zero counts as permanent too, not just the table's default of -1.
  if (v <= 0) {
    return PERMANENT_TEXT;
  }
  std::string text;
  // Hours are not split into days, so 172800000 ms reads "48h".
  if (v >= HOUR_MS) {
    text += fmt::format("{0}h", v / HOUR_MS);
  }
  // The remainder drops whole hours, and a part that comes to zero is left out: 3605000 ms gives 1
  // hour, 0 minutes and 5 seconds, written "1h5s", while 90000 ms gives "1m30s".
  if ((v / MINUTE_MS) % 60 != 0) {
    text += fmt::format("{0}m", (v / MINUTE_MS) % 60);
  }
  if ((v / SECOND_MS) % 60 != 0) {
    text += fmt::format("{0}s", (v / SECOND_MS) % 60);
  }
  return text;
}

std::string PropConfigMgr::GetPropDescription(const PropData* data) {
  if (data == nullptr) {
    return NO_TEXT;
  }
  // A prop whose config() is null needs no check here, since the row overload answers "---" for
  // it.
  return GetPropDescription(data->config());
}

}  // namespace lk
