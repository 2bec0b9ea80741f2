#pragma once

#include <string>

#include "rules/records/enums/prop_type_enum.h"

namespace lk {

struct ItemConfig;

// The texts the mall's code sets; the templates name the rest.
struct MallTexts {
  // A diamond pack's title is its amount and this word, the same in every language.
  static constexpr const char* DIAMOND_WORD = "钻石";

  // A prop kind's name in the player's language.
  static std::string PropNameKey(PropTypeEnum type) {
    return "prop_" + std::to_string(static_cast<int>(type)) + "_name";
  }
  // An item's name in the player's language: props by their kind, everything else as the item service names it.
  static std::string ItemName(const ItemConfig& item);
};

}  // namespace lk
