#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/config/item_config.h"

namespace lk {

enum class ExploreAreaStatusEnum { NONE = 0, EXPLORING = 1, FINISHED = 2 };
enum class ExploreAreaTypeEnum { NORMAL = 0, SPECIAL = 1 };
enum class StartExploreResultEnum {
  SUCCESS = 0,
  SPECIAL_EXPLORE_NORMAL_DISH = 1,
  SPECIAL_EXPLORE_SPECIAL_DISH = 2,
  EXIST_UNFINISHED_EXPLORE = 10,
  COIN_NOT_ENOUGH = 11,
};
enum class StartSpecialExploreResultEnum { SUCCESS = 0, EXIST_UNFINISHED_EXPLORE = 10, DIAMOND_NOT_ENOUGH = 12 };
enum class DiamondAccelerateExploreResultEnum {
  SUCCESS = 0,
  NOT_EXIST_EXPLORING_AREA = 1,
  DIAMOND_NOT_ENOUGH = 2,
  SPECIAL_EXPLORE_CAN_NOT_ACCELERATE = 3,
};
enum class AdAccelerateExploreResultEnum {
  SUCCESS = 0,
  NOT_EXIST_EXPLORING_AREA = 1,
  ALREADY_USED = 2,
  SPECIAL_EXPLORE_CAN_NOT_ACCELERATE = 3,
};

// An area of the exploration map: its price, its time and what it can give.
struct ExploreAreaConfig {
  int id = 0;
  std::string name;  // language key
  int costCoin = 0;
  int costTime = 0;  // ms
  std::vector<int> materialIdList;
  std::vector<int> formulaIdList;
  int random = 0;  // draws of a normal expedition's reward
  LK_JSON_FIELDS(ExploreAreaConfig, id, name, costCoin, costTime, materialIdList, formulaIdList, random)
};

// One expedition. A special one carries the reward drawn at its start; a normal one has none (null).
struct ExploreAreaData {
  int id = 0;
  ExploreAreaStatusEnum status = ExploreAreaStatusEnum::NONE;
  ExploreAreaTypeEnum type = ExploreAreaTypeEnum::NORMAL;
  std::int64_t startTime = 0;
  bool useHalf = false;
  std::optional<std::vector<ItemConfig>> rewardList;
  LK_JSON_FIELDS(ExploreAreaData, id, status, type, startTime, useHalf, rewardList)

  ExploreAreaData() = default;
  ExploreAreaData(int id, ExploreAreaStatusEnum status, ExploreAreaTypeEnum type, std::int64_t startTime, bool useHalf)
      : id(id), status(status), type(type), startTime(startTime), useHalf(useHalf) {}
};

// The exploration service's document.
struct ExploreData {
  int notGetFormulaNumber = 0;  // normal expeditions in a row without a formula
  int notHappenSpecialExploreNumber = 0;
  bool alreadyUseMustHappenSpecialExplore = false;
  std::vector<ExploreAreaData> exploreAreaDataList;
  LK_JSON_FIELDS(ExploreData, notGetFormulaNumber, notHappenSpecialExploreNumber, alreadyUseMustHappenSpecialExplore,
                 exploreAreaDataList)
};

}  // namespace lk
