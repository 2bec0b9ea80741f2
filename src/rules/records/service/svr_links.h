#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/records/enums/task_enums.h"

namespace lk {

struct DishData;
struct DishInventoryData;
struct MaterialConditionConfig;

// The values of the advertisement settings that the constants defer to.
enum class AdTuning {
  MYSTERIOUS_BOX_CHECK_INTERVAL,
  GUEST_FREE_KEEP_TIME,
  FREE_LEVEL_UP_INTERVAL_NUM_RANGE_LOW,
  FREE_LEVEL_UP_INTERVAL_NUM_RANGE_HIGH,
};

// What the records, the player and the tables ask of the game services that stand beside them, of the server
// client, the backup and the board's effects. Each of those fills in its entries when it is created and clears
// them when it is destroyed; an entry that is empty means that part of the game is not running, and the caller
// logs it and goes on. The application resets all of it with the rest of the static state.
struct SvrLinks {
  // The dish service.
  std::function<DishInventoryData(DishData& dish)> harvestByDelete;
  std::function<void(DishData& dish)> checkDishDataHighestLevel;
  std::function<bool(int dishId)> isDishUnlock;
  std::function<std::vector<int>()> unlockDishIdList;  // ascending ids
  // The dish-study table: whether a dish has a study row.
  std::function<bool(int dishId)> hasDishStudyConfig;
  // The material service.
  std::function<bool(const std::vector<MaterialConditionConfig>& need)> hasMaterials;
  std::function<bool(const std::vector<MaterialConditionConfig>& need)> reduceMaterials;  // false when short
  // The achievement service.
  std::function<void(TaskCategoryEnum, TaskConditionKeyEnum, int id, int value)> addProcess;
  // The level-two build boost: 2 while it runs, else 1.
  std::function<int()> buildFinishTargetLevel;
  // The tile service: the offline coins computed at start-up.
  std::function<int()> offlineEarningCoin;
  // A level reached, in this order: the dish, shop and table services, then the server, then (after the level
  // event) the backup upload.
  std::function<void(int level)> dishLevelUp;
  std::function<void(int level)> shopLevelUp;
  std::function<void(int level)> tableLevelUp;
  std::function<void(int level)> saveLevelToServer;
  std::function<void()> backupAllDataToServer;
  // The upgrades of older data: the table levels, then the side-room states.
  std::function<void()> tableUpgradeVersion;
  std::function<void()> sceneUnlockUpgradeVersion;
  // The dining room: whether any seated guest lacks a dish that the inventory does not cover.
  std::function<bool()> hasLackingDemand;
  // The device's game id.
  std::function<std::string()> deviceGameId;
  // A setting of the advertisement service; 0 or less when it is not set or the service is not running.
  std::function<int(AdTuning)> adSetting;
  // The board's effects and analytics of a sale.
  std::function<void(float x, float y, int dishId, const DishInventoryData& harvested)> playSellEffects;
  std::function<void(int dishId)> reportDishSold;

  static SvrLinks& Get();
};

}  // namespace lk
