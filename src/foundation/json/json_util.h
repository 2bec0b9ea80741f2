#pragma once

// The JSON form of every record, table and server answer. Include this only from .cpp files: it brings in the
// JSON library.
//
// The form: a record (LK_JSON_FIELDS) is an object of its fields by their exact names, in the order listed; an
// enum is its number, but a map key of enum type is the value's name (LK_ENUM_NAMES); an integer map key is its
// decimal text; std::optional and std::shared_ptr members are null when empty; all 64 bits of an integer are kept.
// Reading matches a member by its exact name first, then ignoring letter case, skips members the record lacks,
// keeps the constructor's value of fields the text lacks, and adds to lists and maps that the constructor filled.
// A null element of a list (or value of a map) of records is left out; a list of pointers or optionals keeps it.
// One member that does not fit fails the whole record.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/json/enum_names.h"
#include "foundation/json/json_fields.h"

namespace lk {

// A text that is not JSON, or a member that does not fit its field. The message names the member, never its value.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A type with a JSON form of its own specialises this with
//   static void Write(nlohmann::ordered_json& out, const T& value);
//   static void Read(const nlohmann::ordered_json& in, T& value);  // throws JsonError
template <class T>
struct JsonConverter;

namespace json_detail {

using Json = nlohmann::ordered_json;

// Deeper than this is a reference loop between shared records.
inline constexpr int MAX_DEPTH = 128;

Json Parse(std::string_view content);
std::string Dump(const Json& json);
// Appends JSON text: a string with its escapes (invalid UTF-8 becomes U+FFFD), numbers that read back to the same
// value, and a whole value made by a converter.
void AppendString(std::string& out, std::string_view text);
void AppendDouble(std::string& out, double value);
void AppendFloat(std::string& out, float value);
void AppendJson(std::string& out, const Json& json);
std::string DemangledName(const char* mangled);
void LogWriteFailure(const std::string& message, const std::string& typeName);
void LogReadFailure(const std::string& message, std::string_view content);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::deque<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};

template <class T>
struct IsSet : std::false_type {};
template <class T, class C, class A>
struct IsSet<std::set<T, C, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasConverter = requires(Json& out, const Json& in, const T& value, T& target) {
  JsonConverter<T>::Write(out, value);
  JsonConverter<T>::Read(in, target);
};

// A converter may instead write text itself, given the nesting depth, for a form made of other records.
template <class T>
concept HasTextConverter = requires(std::string& out, const Json& in, const T& value, T& target, int depth) {
  JsonConverter<T>::WriteText(out, value, depth);
  JsonConverter<T>::Read(in, target);
};

template <class T>
inline constexpr bool ALWAYS_FALSE = false;

[[noreturn]] inline void Fail(const std::string& what) { throw JsonError(what); }

// Adds the member's name to an error from inside it, so the message leads to the field.
[[noreturn]] inline void Rethrow(const std::exception& inner, std::string_view name) {
  throw JsonError(std::string(name) + "." + inner.what());
}

template <class T>
void Write(Json& out, const T& value, int depth);
template <class T>
void Read(const Json& in, T& value);

// ---- writing

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    static_assert(NamedEnum<K>, "an enum used as a map key needs LK_ENUM_NAMES");
    const std::string_view name = EnumToName(key);
    if (name.empty()) {
      return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    }
    return std::string(name);
  } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
    return std::to_string(key);
  } else {
    static_assert(ALWAYS_FALSE<K>, "map keys are texts, integers or named enums");
  }
}

// The tree form, for converters that build a value of their own from a record.
inline Json FloatJson(float value) {
  // The shortest text that reads back to the same float, so 0.1f is written 0.1 and not 0.10000000149011612.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  double widened = 0;
  std::from_chars(buffer, result.ptr, widened);
  return Json(widened);  // NOLINT(modernize-return-braced-init-list): braces would make a list of one
}

template <class T>
void Write(Json& out, const T& value, int depth) {
  if (depth > MAX_DEPTH) {
    Fail("nesting too deep (a reference loop?)");
  }
  if constexpr (HasConverter<T>) {
    JsonConverter<T>::Write(out, value);
  } else if constexpr (std::is_same_v<T, bool>) {  // NOLINT(bugprone-branch-clone): before the integers
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<std::int64_t>(value);
    } else {
      out = static_cast<std::uint64_t>(value);
    }
  } else if constexpr (std::is_same_v<T, float>) {
    out = FloatJson(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<double>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    if (value) {
      Write(out, *value, depth + 1);
    } else {
      out = nullptr;
    }
  } else if constexpr (IsSequence<T>::value || IsSet<T>::value) {
    out = Json::array();
    auto& array = out.template get_ref<Json::array_t&>();
    array.reserve(value.size());
    for (const auto& element : value) {
      Json item;
      Write(item, static_cast<const typename T::value_type&>(element), depth + 1);
      array.push_back(std::move(item));
    }
  } else if constexpr (IsMap<T>::value) {
    out = Json::object();
    auto& object = out.template get_ref<Json::object_t&>();
    for (const auto& [key, element] : value) {
      Json item;
      Write(item, element, depth + 1);
      // Keys of a map are unique, so the entry is appended without the object's search for an equal key.
      object.emplace_back(KeyText(key), std::move(item));
    }
  } else if constexpr (JsonRecord<T>) {
    out = Json::object();
    auto& object = out.template get_ref<Json::object_t&>();
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                Json item;
                Write(item, value.*(field.member), depth + 1);
                object.emplace_back(field.name, std::move(item));
              }(),
              ...);
        },
        T::JsonFields());
  } else {
    static_assert(ALWAYS_FALSE<T>, "this type has no JSON form: list its fields with LK_JSON_FIELDS");
  }
}

// Writes straight into text, which saves building a tree for every document saved.
template <class T>
void WriteText(std::string& out, const T& value, int depth) {
  if (depth > MAX_DEPTH) {
    Fail("nesting too deep (a reference loop?)");
  }
  if constexpr (HasTextConverter<T>) {
    JsonConverter<T>::WriteText(out, value, depth);
  } else if constexpr (HasConverter<T>) {
    Json json;
    JsonConverter<T>::Write(json, value);
    AppendJson(out, json);
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(value);
  } else if constexpr (std::is_same_v<T, float>) {
    AppendFloat(out, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    AppendDouble(out, static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendString(out, value);
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    if (value) {
      WriteText(out, *value, depth + 1);
    } else {
      out += "null";
    }
  } else if constexpr (IsSequence<T>::value || IsSet<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) {
        out += ',';
      }
      first = false;
      WriteText(out, static_cast<const typename T::value_type&>(element), depth + 1);
    }
    out += ']';
  } else if constexpr (IsMap<T>::value) {
    out += '{';
    bool first = true;
    for (const auto& [key, element] : value) {
      if (!first) {
        out += ',';
      }
      first = false;
      AppendString(out, KeyText(key));
      out += ':';
      WriteText(out, element, depth + 1);
    }
    out += '}';
  } else if constexpr (JsonRecord<T>) {
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                if (!first) {
                  out += ',';
                }
                first = false;
                AppendString(out, field.name);
                out += ':';
                WriteText(out, value.*(field.member), depth + 1);
              }(),
              ...);
        },
        T::JsonFields());
    out += '}';
  } else {
    static_assert(ALWAYS_FALSE<T>, "this type has no JSON form: list its fields with LK_JSON_FIELDS");
  }
}

// ---- reading

template <class T>
void ReadInteger(const Json& in, T& out) {
  using Limits = std::numeric_limits<T>;
  if (in.is_number_unsigned()) {
    const std::uint64_t number = in.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(Limits::max())) {
      Fail("number out of range");
    }
    out = static_cast<T>(number);
  } else if (in.is_number_integer()) {
    const std::int64_t number = in.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (number < 0 || static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max())) {
        Fail("number out of range");
      }
    } else {
      if (number < static_cast<std::int64_t>(Limits::min()) || number > static_cast<std::int64_t>(Limits::max())) {
        Fail("number out of range");
      }
    }
    out = static_cast<T>(number);
  } else if (in.is_number_float()) {
    const double number = in.get<double>();
    // 2^63 bounds what an int64 holds; smaller types are checked against their own limits.
    if (!std::isfinite(number) || number != std::floor(number) || number < -9.223372036854775808e18 ||
        number >= 9.223372036854775808e18) {
      Fail("number is not a whole number in range");
    }
    Json whole = static_cast<std::int64_t>(number);
    ReadInteger(whole, out);
  } else if (in.is_string()) {
    const auto& text = in.get_ref<const std::string&>();
    T number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
      Fail("text is not a whole number in range");
    }
    out = number;
  } else {
    Fail(std::string("expected a whole number, found ") + in.type_name());
  }
}

template <class T>
void ReadFloat(const Json& in, T& out) {
  if (in.is_null()) {
    // Not-a-number and the infinities are written as null; reading them back as not-a-number keeps the record
    // loadable.
    out = std::numeric_limits<T>::quiet_NaN();
  } else if (in.is_number()) {
    out = static_cast<T>(in.get<double>());
  } else if (in.is_string()) {
    const auto& text = in.get_ref<const std::string&>();
    double number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
      Fail("text is not a number");
    }
    out = static_cast<T>(number);
  } else {
    Fail(std::string("expected a number, found ") + in.type_name());
  }
}

template <class K>
K ParseKey(const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else if constexpr (std::is_enum_v<K>) {
    static_assert(NamedEnum<K>, "an enum used as a map key needs LK_ENUM_NAMES");
    K key{};
    if (EnumFromName(text, key)) {
      return key;
    }
    std::underlying_type_t<K> number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
      Fail("map key is not a value name");
    }
    return static_cast<K>(number);
  } else {
    K key{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), key);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
      Fail("map key is not a whole number in range");
    }
    return key;
  }
}

template <class T>
T FreshElement() {
  return T{};
}

template <class T>
void ReadRecord(const Json& in, T& out) {
  if (!in.is_object()) {
    Fail(std::string("expected an object, found ") + in.type_name());
  }
  static constexpr auto FIELDS = T::JsonFields();
  for (auto it = in.begin(); it != in.end(); ++it) {
    const std::string& key = it.key();
    const auto readInto = [&](const auto& field) {
      try {
        Read(it.value(), out.*(field.member));
      } catch (const std::exception& inner) {
        Rethrow(inner, field.name);
      }
      return true;
    };
    const bool exact =
        std::apply([&](const auto&... field) { return ((key == field.name && readInto(field)) || ...); }, FIELDS);
    if (!exact) {
      std::apply([&](const auto&... field) { return ((EqualsIgnoreCase(key, field.name) && readInto(field)) || ...); },
                 FIELDS);
    }
  }
}

inline void ReadBool(const Json& in, bool& value) {
  if (in.is_boolean()) {
    value = in.get<bool>();
  } else if (in.is_number_integer()) {
    value = in.get<std::int64_t>() != 0;
  } else if (in.is_string() && EqualsIgnoreCase(in.get_ref<const std::string&>(), "true")) {
    value = true;
  } else if (in.is_string() && EqualsIgnoreCase(in.get_ref<const std::string&>(), "false")) {
    value = false;
  } else {
    Fail(std::string("expected true or false, found ") + in.type_name());
  }
}

inline void ReadText(const Json& in, std::string& value) {
  if (in.is_string()) {
    value = in.get_ref<const std::string&>();
  } else if (in.is_null()) {
    value.clear();
  } else if (in.is_primitive()) {
    value = in.dump();
  } else {
    Fail(std::string("expected a text, found ") + in.type_name());
  }
}

template <class T>
void ReadShared(const Json& in, T& value) {
  using Element = std::remove_const_t<typename T::element_type>;
  if (in.is_null()) {
    value.reset();
    return;
  }
  // A new object, so that a record shared with others is never changed in place; it starts as a copy of the
  // one there, like any record read in place.
  std::shared_ptr<Element> fresh;
  if constexpr (std::is_copy_constructible_v<Element>) {
    fresh = value ? std::make_shared<Element>(*value) : std::make_shared<Element>();
  } else {
    fresh = std::make_shared<Element>();
  }
  Read(in, *fresh);
  value = std::move(fresh);
}

// A record read straight into its place, with no form of its own that might give a null a meaning.
template <class T>
inline constexpr bool IS_PLAIN_RECORD = JsonRecord<T> && !HasConverter<T> && !HasTextConverter<T>;

template <class T>
void ReadList(const Json& in, T& value) {
  if (in.is_null()) {
    value.clear();
    return;
  }
  if (!in.is_array()) {
    Fail(std::string("expected a list, found ") + in.type_name());
  }
  std::size_t index = 0;
  for (const Json& item : in) {
    // A null among records is no record: it is left out, never read as one with the constructor's values.
    if constexpr (IS_PLAIN_RECORD<typename T::value_type>) {
      if (item.is_null()) {
        ++index;
        continue;
      }
    }
    auto element = FreshElement<typename T::value_type>();
    try {
      Read(item, element);
    } catch (const std::exception& inner) {
      Rethrow(inner, "[" + std::to_string(index) + "]");
    }
    if constexpr (IsSet<T>::value) {
      value.insert(std::move(element));
    } else {
      value.push_back(std::move(element));
    }
    ++index;
  }
}

template <class T>
void ReadMap(const Json& in, T& value) {
  if (in.is_null()) {
    value.clear();
    return;
  }
  if (!in.is_object()) {
    Fail(std::string("expected an object, found ") + in.type_name());
  }
  for (auto it = in.begin(); it != in.end(); ++it) {
    if constexpr (IS_PLAIN_RECORD<typename T::mapped_type>) {
      if (it.value().is_null()) {
        continue;
      }
    }
    try {
      auto key = ParseKey<typename T::key_type>(it.key());
      auto element = FreshElement<typename T::mapped_type>();
      Read(it.value(), element);
      value.insert_or_assign(std::move(key), std::move(element));
    } catch (const std::exception& inner) {
      Rethrow(inner, "{" + it.key() + "}");
    }
  }
}

template <class T>
void Read(const Json& in, T& value) {
  if constexpr (HasConverter<T> || HasTextConverter<T>) {
    JsonConverter<T>::Read(in, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    ReadBool(in, value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (in.is_string() && EnumFromName(in.get_ref<const std::string&>(), value)) {
        return;
      }
    }
    std::underlying_type_t<T> number{};
    ReadInteger(in, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(in, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    ReadFloat(in, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    ReadText(in, value);
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      value.reset();
    } else {
      typename T::value_type inner = value ? *value : typename T::value_type{};
      Read(in, inner);
      value = std::move(inner);
    }
  } else if constexpr (IsSharedPtr<T>::value) {
    ReadShared(in, value);
  } else if constexpr (IsSequence<T>::value || IsSet<T>::value) {
    ReadList(in, value);
  } else if constexpr (IsMap<T>::value) {
    ReadMap(in, value);
  } else if constexpr (JsonRecord<T>) {
    if (in.is_null()) {
      // A record that cannot be replaced (it owns listeners, say) keeps what its constructor gave it.
      if constexpr (std::is_move_assignable_v<T>) {
        value = T{};
      }
      return;
    }
    ReadRecord(in, value);
  } else {
    static_assert(ALWAYS_FALSE<T>, "this type has no JSON form: list its fields with LK_JSON_FIELDS");
  }
}

template <class T>
std::string TypeName() {
  return DemangledName(typeid(T).name());
}

}  // namespace json_detail

namespace JsonUtil {

// The JSON text of a value; "null" for an empty pointer. A failure is logged and gives the empty text, which a
// caller must never store in place of a document.
template <class T>
std::string ToString(const T& value) {
  try {
    std::string text;
    json_detail::WriteText(text, value, 0);
    return text;
  } catch (const std::exception& error) {
    json_detail::LogWriteFailure(error.what(), json_detail::TypeName<T>());
    return "";
  }
}

// Reads `content` into `out`, starting from the value `out` already has. Empty text and "null" give false and
// leave `out` as it was. A failure is logged (with the value of every "token" member masked) and leaves `out` as
// it was (a type that cannot be copied is read in place, and may keep part of the text); with `throwable` it is
// then raised as a JsonError.
template <class T>
bool ToObject(std::string_view content, T& out, bool throwable = false) {
  if (content.empty()) {
    return false;
  }
  try {
    const json_detail::Json json = json_detail::Parse(content);
    if (json.is_null()) {
      return false;
    }
    if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
      T value = out;
      json_detail::Read(json, value);
      out = std::move(value);
    } else {
      // A type that cannot be copied is read in place; after a failure it may hold part of the text.
      json_detail::Read(json, out);
    }
    return true;
  } catch (const std::exception& error) {
    json_detail::LogReadFailure(error.what(), content);
    if (throwable) {
      throw JsonError(error.what());
    }
    return false;
  }
}

// The value read from `content` into a newly made T; nothing for empty text, "null" or a failure.
template <class T>
std::optional<T> ToObject(std::string_view content, bool throwable = false) {
  T value{};
  if (ToObject(content, value, throwable)) {
    return value;
  }
  return std::nullopt;
}

}  // namespace JsonUtil

}  // namespace lk
