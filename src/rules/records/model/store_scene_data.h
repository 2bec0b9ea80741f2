#pragma once

#include <map>

#include "foundation/json/json_fields.h"

namespace lk {

// The current store scene and its side rooms (0 left, 2 right): true means unlocked.
struct StoreSceneData {
  int storeSceneId = 1;
  std::map<int, bool> subSceneLockState = {{0, false}, {2, false}};
  std::map<int, int> subSceneAdCount = {{0, 0}, {2, 0}};
  LK_JSON_FIELDS(StoreSceneData, storeSceneId, subSceneLockState, subSceneAdCount)
};

}  // namespace lk
