/*
 * Runs a dish's life from its table row: building, producing portions up to capacity, harvest,
 * levelling and merging. Per-level values come from the row's lists at index level - 1, while
 * level 0 means no production. Config throws while no row is linked, so SetConfig must come first
 * on a loaded dish. Material checks go through a function in SvrLinks and answer false when it is
 * not set.
 */
#include "rules/records/model/dish_data.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/util/log.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/service/svr_links.h"

namespace lk {

namespace {

// The row a new dish is made from; a dish without one is refused before any field is read from it.
const DishConfig* Required(const DishConfig* row) {
  if (row == nullptr) {
    throw std::invalid_argument("a dish without a row");
  }
  return row;
}

}  // namespace

// The config member is declared first and so initialised first; a null row throws before id and
// remainBuildMs read from it.
DishData::DishData(const DishConfig* row, int level)
    : config(Required(row)), id(config->id), level(level), remainBuildMs(config->buildTime) {
  Log::Info("dishConfig:{0}, level:{1}", Config().ToString(), level);
  SetProduceMs();
}

void DishData::SetConfig(const DishConfig* row) { config = Required(row); }

const DishConfig& DishData::Config() const {
  if (config == nullptr) {
    throw std::logic_error(fmt::format("dish {} has no row", id));
  }
  return *config;
}

int DishData::GetMaxLevel() const { return Config().GetMaxLevel(); }

void DishData::SetProduceMs() {
  if (level <= 0) {
    return;
  }
  remainProduceMs = CurProdMs();
  // Covers only the portions still to come: at 2000 ms each, capacity 3 and 1 held, 4000 ms.
  totalRemainProduceMs = CurProdMs() * (CurCapacity() - productNum);
}

int DishData::CurProdMs() const {
  if (level <= 0) {
    return BUILDING_PROD_MS;
  }
  return Config().prodTime.at(static_cast<std::size_t>(level - 1));
}

int DishData::CurCapacity() const {
  if (level <= 0) {
    return 0;
  }
  return Config().capacity.at(static_cast<std::size_t>(level - 1));
}

const std::vector<MaterialConditionConfig>& DishData::CurLevelUpNeedMaterial() const {
  if (level <= 0) {
    throw std::out_of_range(fmt::format("dish {} has no level to raise", id));
  }
  return Config().levelUpNeedMaterialList.at(static_cast<std::size_t>(level - 1));
}

float DishData::BuildProgress() const {
  const int buildTime = Config().buildTime;
  // A dish without build time counts as finished, which also avoids dividing by zero.
  if (buildTime <= 0) {
    return 1.0f;
  }
  return static_cast<float>(buildTime - remainBuildMs) / static_cast<float>(buildTime);
}

float DishData::ProduceProgress() const {
  const int capacity = CurCapacity();
  if (capacity <= 0) {
    return 0.0f;
  }
  return static_cast<float>(productNum) / static_cast<float>(capacity);
}

bool DishData::CanBuild() const {
  const auto& hasMaterials = SvrLinks::Get().hasMaterials;
  if (!hasMaterials) {
    Log::Error("the material service is not running");
    return false;
  }
  return hasMaterials(Config().buildNeedMaterial);
}

bool DishData::CanLevelUp() const {
  if (level >= GetMaxLevel()) {
    return false;
  }
  const auto& hasMaterials = SvrLinks::Get().hasMaterials;
  if (!hasMaterials) {
    Log::Error("the material service is not running");
    return false;
  }
  return hasMaterials(CurLevelUpNeedMaterial());
}

bool DishData::CanMergeWith(const DishData& other) const {
  // A missing row on the other dish gives false, but one on this dish makes Config throw.
  return Config().type == DishTypeEnum::NORMAL && level < GetMaxLevel() && other.config != nullptr &&
         Config().id == other.config->id && level == other.level;
}

void DishData::RefreshProducing(int ms) {
  const int capacity = CurCapacity();
  if (productNum >= capacity) {
    return;
  }
  remainProduceMs -= ms;
  totalRemainProduceMs -= ms;
  // A step that covers all the remaining time fills the dish at once, without looping over
  // portions.
  if (totalRemainProduceMs <= 0) {
    productNum = capacity;
    return;
  }
  const int prodMs = CurProdMs();
  // With 2000 ms per portion, capacity 3 and an empty dish, a step of 4500 ms leaves -2500; two
  // rounds add two portions and leave 1500 ms for the third.
  while (remainProduceMs <= 0) {
    productNum += 1;
    remainProduceMs += prodMs;
    if (productNum >= capacity) {
      break;
    }
  }
}

void DishData::ResetProductNum() {
  // Cleared before the timers restart, since the total time depends on the portions held.
  productNum = 0;
  SetProduceMs();
}

std::string DishData::ToString() const {
  return fmt::format("{{level: {0}, config: {1}}}", level, config != nullptr ? config->ToString() : "null");
}

int DishData::CompareTo(const DishData& other) const {
  if (id != other.id) {
    return id < other.id ? -1 : 1;
  }
  if (level != other.level) {
    return level > other.level ? -1 : 1;
  }
  return 0;
}

}  // namespace lk
