#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/records/model/dish_inventory_data.h"
#include "rules/records/profile/user_data.h"
#include "rules/services/achievement_records.h"
#include "rules/services/explore_records.h"
#include "rules/services/material_records.h"
#include "rules/services/tile_svr.h"

namespace lk {

struct LegacySave;

// What a conversion cannot read: a key that is no integer, an id met twice in one map, or a scene the tables do
// not know. It fails that one conversion; the others still run.
class LegacyFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stock, the unlocked dishes and their highest levels, as the dish service takes them.
struct LegacyDishRecords {
  std::vector<DishInventoryData> inventory;
  std::vector<int> unlockDishIds;
  std::map<int, int> highestLevels;
};

// The restaurant the player stands in and which side rooms are open.
struct LegacyStoreScene {
  int storeSceneId = 0;
  std::map<int, bool> subSceneLockState;
};

// The six parts of the achievements that an earlier save carries.
struct LegacyAchievementRecords {
  std::map<int, AchievementData> main;
  std::map<int, AchievementData> branch;
  std::map<int, DishAchievementValueData> dish;
  std::map<int, GuestAchievementValueData> guest;
  ExchangeAchievementValueData exchange;
  ExploreAchievementValueData explore;
};

// Turns the earlier release's saved game into this release's records. It only reads the save and the tables;
// handing the records to the services is the importer's job. Numbers are 64 bits in the save and keep their low
// 32 bits in a 32-bit field, apart from coins and diamonds, which are held at the limits of a 32-bit integer.
// Maps are read in stored order. An entry whose id has no table row is left out with a warning naming it, so no
// later look-up meets an id the game does not know.
class LegacyRecordConverter {
 public:
  explicit LegacyRecordConverter(const LegacySave& save) : save(save) {}

  // The creation time as stored (milliseconds) and the play time, stored in seconds, in milliseconds.
  std::int64_t CreateTimestamp() const;
  std::int64_t TotalOnlineMs() const;
  // A new player record with the save's progress under the given game id; data version 0.
  UserData User(const std::string& gameId) const;
  // Tile i of either list is tile i of this release.
  std::vector<LegacyTileMessage> BoardTiles() const;
  std::vector<LegacyTileMessage> BeltTiles() const;
  // These throw LegacyFormatError for what they cannot read.
  LegacyDishRecords Dishes() const;
  // Nothing when the save holds no achievements.
  std::optional<LegacyStoreScene> StoreScene() const;
  ExploreData Explore() const;
  LegacyAchievementRecords Achievements() const;
  std::vector<FormulaData> Formulas() const;
  std::vector<MaterialData> Materials() const;
  std::vector<DishStudyData> DishStudy() const;
  int ShopUnlockNumber() const;

  // The low 32 bits of a stored number, and a stored number held inside the 32-bit range.
  static int Low32(std::int64_t value);
  static int Saturate32(std::int64_t value);
  // A map key: a decimal 32-bit integer and nothing else.
  static int ParseId(const std::string& key);

 private:
  const LegacySave& save;
};

}  // namespace lk
