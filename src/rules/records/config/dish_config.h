#pragma once

#include <string>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/config/material_condition_config.h"
#include "rules/records/enums/dish_type_enum.h"

namespace lk {

// A row of the normal or special dish table: what a dish costs, how fast it produces and how much it holds at
// each level, and how it unlocks. Entry L-1 of `prodTime`, `capacity` and `levelUpNeedMaterialList` is level L.
struct DishConfig {
  int id = 0;
  DishTypeEnum type = DishTypeEnum::NORMAL;
  std::string icon;
  std::string name;  // language key
  int unlockLevel = 0;
  int buildCoin = 0;
  int productSellCoin = 0;
  int buildTime = 0;
  std::vector<int> prodTime;
  std::vector<int> capacity;
  int kind = 0;             // cuisine, 1 to 4; no rule reads it
  std::string description;  // language key
  int formulaId = -1;
  int formulaNumber = 0;
  std::vector<MaterialConditionConfig> buildNeedMaterial;
  std::vector<std::vector<MaterialConditionConfig>> levelUpNeedMaterialList;

  LK_JSON_FIELDS(DishConfig, id, type, icon, name, unlockLevel, buildCoin, productSellCoin, buildTime, prodTime,
                 capacity, kind, description, formulaId, formulaNumber, buildNeedMaterial, levelUpNeedMaterialList)

  bool IsUnlockByLevel() const { return formulaId < 0 || formulaNumber <= 0; }
  bool IsUnlockByFormula() const { return !IsUnlockByLevel(); }
  bool CanUnlockByLevel(int level) const { return IsUnlockByLevel() && level >= unlockLevel; }
  bool CanUnlockByFormula(int formula, int number) const {
    return IsUnlockByFormula() && formula == formulaId && number >= formulaNumber;
  }
  // 12 for a normal dish, 10 for any other.
  int GetMaxLevel() const;
  // By unlock level, then id; a missing other counts as smaller.
  int CompareTo(const DishConfig* other) const;
  // The row as JSON, for logs.
  std::string ToString() const;
  // Logs a row whose lists do not cover every level, or a normal dish without a study row; changes nothing.
  void Check() const;
};

// A row together with whether the player has unlocked it, to order the build bar: unlocked first.
struct DishConfigWrapper {
  const DishConfig* config = nullptr;
  bool unlock = false;

  explicit DishConfigWrapper(const DishConfig* row);
  int CompareTo(const DishConfigWrapper* other) const;
};

}  // namespace lk
