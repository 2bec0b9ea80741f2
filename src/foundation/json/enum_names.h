#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "foundation/json/json_fields.h"

// An enum that is used as a map key in a stored record is written by its value names, so it lists them once next
// to its declaration, in the same namespace:
//
//   enum class PropTypeEnum { DOUBLE_EARN = 1, ONE_CLICK_MERGE = 2 };
//   LK_ENUM_NAMES(PropTypeEnum, DOUBLE_EARN, ONE_CLICK_MERGE)
//
// As a plain value the enum stays a number.

namespace lk {

template <class E>
struct EnumName {
  E value;
  const char* name;
};

template <class E>
concept NamedEnum = requires(E value) {
  LkEnumNames(value);
};

// The name of a value, or an empty view when the value has none.
template <NamedEnum E>
constexpr std::string_view EnumToName(E value) {
  for (const auto& entry : LkEnumNames(E{})) {
    if (entry.value == value) {
      return entry.name;
    }
  }
  return {};
}

// Exact spelling first, then ignoring the case of ASCII letters.
template <NamedEnum E>
constexpr bool EnumFromName(std::string_view name, E& out) {
  for (const auto& entry : LkEnumNames(E{})) {
    if (name == entry.name) {
      out = entry.value;
      return true;
    }
  }
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const auto& entry : LkEnumNames(E{})) {
    const std::string_view candidate = entry.name;
    if (candidate.size() != name.size()) {
      continue;
    }
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      same = lower(name[i]) == lower(candidate[i]);
    }
    if (same) {
      out = entry.value;
      return true;
    }
  }
  return false;
}

}  // namespace lk

#define LK_ENUM_NAME_ENTRY(value) \
  ::lk::EnumName<Self> { Self::value, #value }

#define LK_ENUM_NAMES(Type, ...)                                          \
  [[maybe_unused]] constexpr auto LkEnumNames(Type) {                     \
    using Self = Type;                                                    \
    return std::array{LK_JSON_FOR_EACH(LK_ENUM_NAME_ENTRY, __VA_ARGS__)}; \
  }
