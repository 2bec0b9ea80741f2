#pragma once

#include <tuple>

// A record lists its fields once, and that list drives both directions of its JSON form (see json_util.h, which
// only .cpp files include). The names are the stored format, so a field keeps its name, spelling mistakes and all.
//
//   struct DishInventoryData {
//     int dishId = 0;
//     int count = 0;
//     LK_JSON_FIELDS(DishInventoryData, dishId, count)
//   };
//
// A derived record adds its own fields after those of its base with LK_JSON_FIELDS_WITH_BASE.

namespace lk {

template <class Owner, class Member>
struct JsonField {
  const char* name;
  Member Owner::*member;
};

// Spelled out for compilers that do not yet deduce an aggregate's template arguments.
template <class Owner, class Member>
JsonField(const char*, Member Owner::*) -> JsonField<Owner, Member>;

template <class T>
concept JsonRecord = requires {
  T::JsonFields();
};

}  // namespace lk

#define LK_JSON_PARENS ()
#define LK_JSON_EXPAND(...) LK_JSON_EXPAND4(LK_JSON_EXPAND4(LK_JSON_EXPAND4(LK_JSON_EXPAND4(__VA_ARGS__))))
#define LK_JSON_EXPAND4(...) LK_JSON_EXPAND3(LK_JSON_EXPAND3(LK_JSON_EXPAND3(LK_JSON_EXPAND3(__VA_ARGS__))))
#define LK_JSON_EXPAND3(...) LK_JSON_EXPAND2(LK_JSON_EXPAND2(LK_JSON_EXPAND2(LK_JSON_EXPAND2(__VA_ARGS__))))
#define LK_JSON_EXPAND2(...) LK_JSON_EXPAND1(LK_JSON_EXPAND1(LK_JSON_EXPAND1(LK_JSON_EXPAND1(__VA_ARGS__))))
#define LK_JSON_EXPAND1(...) __VA_ARGS__
#define LK_JSON_FOR_EACH(macro, ...) __VA_OPT__(LK_JSON_EXPAND(LK_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define LK_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(, LK_JSON_FOR_EACH_AGAIN LK_JSON_PARENS(macro, __VA_ARGS__))
#define LK_JSON_FOR_EACH_AGAIN() LK_JSON_FOR_EACH_STEP
#define LK_JSON_FIELD_ENTRY(field) \
  ::lk::JsonField { #field, &Self::field }

#define LK_JSON_FIELDS(Type, ...)                                               \
  static constexpr auto JsonFields() {                                          \
    using Self = Type;                                                          \
    return std::make_tuple(LK_JSON_FOR_EACH(LK_JSON_FIELD_ENTRY, __VA_ARGS__)); \
  }

#define LK_JSON_FIELDS_WITH_BASE(Type, Base, ...)                                                                   \
  static constexpr auto JsonFields() {                                                                              \
    using Self = Type;                                                                                              \
    return std::tuple_cat(Base::JsonFields(), std::make_tuple(LK_JSON_FOR_EACH(LK_JSON_FIELD_ENTRY, __VA_ARGS__))); \
  }
