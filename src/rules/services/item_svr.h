#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"

namespace lk {

struct DemandData;
struct ItemConfig;

// Grants, checks, takes and names items by their kind, handing each kind to the service that owns it. Every
// reward and price of the game passes through here. It keeps nothing of its own.
class ItemSvr : public SingleInstance<ItemSvr> {
 public:
  using SingleInstance<ItemSvr>::INSTANCE;

  ItemSvr() = default;

  // A kind that cannot be granted is logged and skipped, so the rest of a list still arrives.
  void IncreaseItem(const ItemConfig& item, bool needAnim);
  void IncreaseItem(const std::vector<ItemConfig>& list, bool needAnim);
  // An order line into the dish or drink inventory.
  void IncreaseItem(const DemandData& line);

  // Throws std::out_of_range for a kind that cannot be owned.
  bool CheckOwnItem(const ItemConfig& item) const;
  // Equal entries are added up first, so two prices of 60 coins need 120.
  bool CheckOwnItem(const std::vector<ItemConfig>& list) const;
  // Everything or nothing.
  bool ReduceItem(const std::vector<ItemConfig>& list);
  // Whether the board still lacks a material; only materials are supported.
  bool CheckLackItem(const ItemConfig& item) const;

  std::string GetItemName(const ItemConfig* config) const;

 private:
  void TakeItem(const ItemConfig& item);
};

}  // namespace lk
