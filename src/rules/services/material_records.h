#pragma once

#include <string>
#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

struct DishConfig;

// A row of the material table: a material's name, picture and the diamonds one missing unit costs.
struct MaterialConfig {
  int id = 0;
  int costDiamond = 0;
  std::string icon;
  std::string name;  // language key
  std::string description;
  LK_JSON_FIELDS(MaterialConfig, id, costDiamond, icon, name, description)
};

// A row of the formula table: the recipe of one dish.
struct FormulaConfig {
  int id = 0;
  std::string name;  // language key
  int dishId = 0;
  std::string description;
  LK_JSON_FIELDS(FormulaConfig, id, name, dishId, description)
};

// A row of the dish-study table: the harvest bonus in percent for each study level (index 0 unused) and the
// coins that raise the study from each level. Linked to its dish row when loaded.
struct DishStudyConfig {
  int dishId = 0;
  std::vector<int> upNumber;
  std::vector<int> needCoin;
  const DishConfig* dishConfig = nullptr;
  int unlockLevel = 0;  // the dish's unlock level for a normal dish, 15 for any other
  LK_JSON_FIELDS(DishStudyConfig, dishId, upNumber, needCoin, dishConfig, unlockLevel)

  int GetMaxLevel() const { return static_cast<int>(needCoin.size()); }
  // Zero outside the lists.
  int GetNeedCoinByLevel(int level) const;
  int GetUpNumberByLevel(int level) const;
  void SetDishConfig(const DishConfig* row);
};

// Units of one material the player owns.
struct MaterialData {
  int id = 0;
  int number = 0;
  LK_JSON_FIELDS(MaterialData, id, number)
  MaterialData() = default;
  MaterialData(int id, int number) : id(id), number(number) {}
};

// Copies of one formula the player owns.
struct FormulaData {
  int id = 0;
  int number = 0;
  LK_JSON_FIELDS(FormulaData, id, number)
  FormulaData() = default;
  FormulaData(int id, int number) : id(id), number(number) {}
};

// The study level of one dish, linked to its row after loading.
struct DishStudyData {
  int dishId = 0;
  int level = 0;
  const DishStudyConfig* config = nullptr;
  LK_JSON_FIELDS(DishStudyData, dishId, level, config)

  void SetConfig(const DishStudyConfig* row);
  // The bonus in percent at the current level.
  int GetCurUpNumber() const { return config != nullptr ? config->GetUpNumberByLevel(level) : 0; }
};

}  // namespace lk
