/*
 * Loads the restaurants and indexes them by scene id. Lookups use the index and iteration follows
 * table order; the index points into the loaded rows, so the two have to be rebuilt together.
 */
#include "rules/records/config/store_scene_config_mgr.h"

#include <fmt/format.h>

#include "rules/records/config/config_table_load.h"

namespace lk {

void StoreSceneConfigMgr::Init() {
  storeSceneConfigList.Load("config/store_scene");
  // Without this, a second Init would find the ids already present and report them as duplicates.
  bySceneId.clear();
  for (const StoreSceneConfig& row : storeSceneConfigList.Rows()) {
    // emplace reports false when the id is already there, which stops the load instead of silently
    // keeping the first row.
    if (!bySceneId.emplace(row.sceneId, &row).second) {
      throw ConfigLoadError("config/store_scene", fmt::format("scene {} comes twice", row.sceneId));
    }
  }
}

const StoreSceneConfig* StoreSceneConfigMgr::Get(int sceneId) const {
  const auto it = bySceneId.find(sceneId);
  return it != bySceneId.end() ? it->second : nullptr;
}

void StoreSceneConfigMgr::IterateStoreSceneConfigList(
    const std::function<void(const StoreSceneConfig&)>& action) const {
  for (const StoreSceneConfig& row : storeSceneConfigList.Rows()) {
    action(row);
  }
}

}  // namespace lk
