#pragma once

#include <string>
#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

// A side room of a scene: 0 on the left, 2 on the right. A negative cost means it cannot be bought.
struct SubSceneConfig {
  int index = 0;
  int unlockCost = 0;
  LK_JSON_FIELDS(SubSceneConfig, index, unlockCost)
};

// A row of the store-scene table: one of the six restaurants.
struct StoreSceneConfig {
  int sceneId = 0;
  std::string sceneName;  // language key
  std::vector<int> unlockGuest;
  std::vector<int> appearGuest;
  int gain = 0;  // percent added to every bill
  std::vector<SubSceneConfig> subSceneConfigList;
  LK_JSON_FIELDS(StoreSceneConfig, sceneId, sceneName, unlockGuest, appearGuest, gain, subSceneConfigList)
};

}  // namespace lk
