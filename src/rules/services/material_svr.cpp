/*
 * Keeps the player's material counts in one list that is loaded in RealInit and saved as one
 * document. Changes to a count go through Increase or Reduce, which mark the list for saving and
 * raise the change event. Costs are judged by the total a list asks of each material, and the
 * recipe side reaches these checks through SvrLinks. What the board still needs comes from
 * TileSvr.
 */
#include "rules/services/material_svr.h"

#include <algorithm>
#include <cstdint>

#include "foundation/util/log.h"
#include "rules/events/material_event.h"
#include "rules/records/config/material_condition_config.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/tile_svr.h"

namespace lk {
namespace {

// What the whole list asks of one material: a cost may name it on several lines. A line below zero asks nothing.
int TotalNeed(const std::vector<MaterialConditionConfig>& list, int materialId) {
  // Summed in 64 bits and capped at the end, since several large lines could overflow an int.
  std::int64_t total = 0;
  for (const MaterialConditionConfig& need : list) {
    if (need.id == materialId) {
      total += std::max(need.number, 0);
    }
  }
  return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

}  // namespace

MaterialSvr::MaterialSvr() : AbstractSvr(SvrKind::MATERIAL) {
  SvrLinks& links = SvrLinks::Get();
  // Both links hold this and are cleared in the destructor; they let callers check and pay a cost
  // without including this service.
  links.hasMaterials = [this](const std::vector<MaterialConditionConfig>& need) {
    return CheckMaterialConditionConfigMatch(need);
  };
  links.reduceMaterials = [this](const std::vector<MaterialConditionConfig>& need) { return Reduce(need); };
}

MaterialSvr::~MaterialSvr() {
  SvrLinks& links = SvrLinks::Get();
  links.hasMaterials = nullptr;
  links.reduceMaterials = nullptr;
}

void MaterialSvr::RealInit() {
  // With no stored document the player starts with an empty list.
  materialDataList =
      LoadSvrDocument<std::vector<MaterialData>>(SvrSavePathConfig::MATERIAL).value_or(std::vector<MaterialData>{});
}

bool MaterialSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::MATERIAL, materialDataList);
}

void MaterialSvr::RecoveryData(std::vector<MaterialData> dataList) {
  materialDataList = std::move(dataList);
  MarkSave();
}

// The pointer goes into the vector, so it is good only until a record is added or the list is
// replaced.
MaterialData* MaterialSvr::GetMaterialData(int materialId) {
  for (MaterialData& data : materialDataList) {
    if (data.id == materialId) {
      return &data;
    }
  }
  return nullptr;
}

MaterialData& MaterialSvr::GetOrCreateMaterialData(int materialId) {
  if (MaterialData* data = GetMaterialData(materialId)) {
    return *data;
  }
  // Adding a record may move the others, so do not hold a reference from an earlier call across
  // this one. A record with 0 means the same as none, so it is not marked for saving.
  return materialDataList.emplace_back(materialId, 0);
}

void MaterialSvr::Increase(int materialId, int number) {
  MaterialData& data = GetOrCreateMaterialData(materialId);
  // Added in 64 bits, so a large grant stops at INT32_MAX instead of wrapping to a negative count.
  data.number = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(data.number) + number, INT32_MAX));
  MarkSave();
  MaterialEvent::ON_MATERIAL_CHANGE.Raise();
}

bool MaterialSvr::Reduce(int materialId, int num) {
  MaterialData& data = GetOrCreateMaterialData(materialId);
  if (data.number < num) {
    return false;
  }
  data.number -= num;
  MarkSave();
  MaterialEvent::ON_MATERIAL_CHANGE.Raise();
  return true;
}

bool MaterialSvr::CheckMaterialConditionConfigMatch(const std::vector<MaterialConditionConfig>& list) {
  for (const MaterialConditionConfig& need : list) {
    const int owned = GetOrCreateMaterialData(need.id).number;
    // With 5 owned and two lines of 3 and 4 for the same material, the total of 7 fails, though
    // either line alone would pass.
    const int total = TotalNeed(list, need.id);
    Log::Info("material:{0}, data:{1} - condition:{2}", need.id, owned, total);
    if (owned < total) {
      return false;
    }
  }
  return true;
}

bool MaterialSvr::Reduce(const std::vector<MaterialConditionConfig>& list) {
  if (!CheckMaterialConditionConfigMatch(list)) {
    return false;
  }
  // Each material is covered by what the whole list needs of it, so no count falls below zero.
  for (const MaterialConditionConfig& need : list) {
    // Lines below zero are cut to 0 just as in TotalNeed; otherwise such a line would add units.
    GetOrCreateMaterialData(need.id).number -= std::max(need.number, 0);
  }
  MarkSave();
  MaterialEvent::ON_MATERIAL_CHANGE.Raise();
  return true;
}

// Tops up only the shortfall. With 2 owned and lines of 3 and 4, the first line adds 5 to reach 7,
// and the second then finds nothing missing.
void MaterialSvr::WatchAdTakeNeedMaterial(const std::vector<MaterialConditionConfig>& list) {
  for (const MaterialConditionConfig& need : list) {
    const int owned = GetOrCreateMaterialData(need.id).number;
    const int total = TotalNeed(list, need.id);
    if (owned < total) {
      Increase(need.id, total - owned);
    }
  }
  MarkSave();
}

int MaterialSvr::GetNeedNumOfMaterial(int materialId) const {
  // Without a tile service the need is 0, so no material with a count of 0 or more is reported as
  // lacking.
  return TileSvr::INSTANCE != nullptr ? TileSvr::INSTANCE->GetNeedNumOfMaterial(materialId) : 0;
}

bool MaterialSvr::CheckLackMaterial(int materialId) {
  const int need = GetNeedNumOfMaterial(materialId);
  const int own = GetOrCreateMaterialData(materialId).number;
  Log::Info("material:{0}, need:{1}, own:{2}", materialId, need, own);
  // Owning exactly what is needed does not count as lacking.
  return own < need;
}

}  // namespace lk
