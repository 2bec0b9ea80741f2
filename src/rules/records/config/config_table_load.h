#pragma once

// Reading tables from their JSON text. Only the table managers' .cpp files include this.

#include <string>
#include <string_view>

#include "foundation/json/json_util.h"
#include "foundation/storage/local_storage_json.h"
#include "foundation/util/log.h"
#include "rules/records/config/config_table.h"

namespace lk::ConfigUtil {

// The table read from `text`; throws ConfigLoadError naming the path and what is wrong.
template <class T>
T Parse(std::string_view path, std::string_view text) {
  T value{};
  bool read = false;
  try {
    read = JsonUtil::ToObject(text, value, true);
  } catch (const JsonError& error) {
    throw ConfigLoadError(path, error.what());
  }
  if (!read) {
    throw ConfigLoadError(path, "the table is empty");
  }
  return value;
}

// The built-in table at `path`; throws ConfigLoadError when it is missing or malformed.
template <class T>
T LoadResource(std::string_view path) {
  const std::optional<std::string> text = LoadResourceText(path);
  if (!text) {
    throw ConfigLoadError(path, "the table is missing");
  }
  return Parse<T>(path, *text);
}

// A table that the server may replace: the copy in the local store when it reads, else the built-in table
// (which must be there).
template <class T>
T Load(std::string_view path) {
  const std::string key(path);
  if (const std::optional<std::string> stored = LocalStorageUtil::LoadStr(key)) {
    T value{};
    if (JsonUtil::ToObject(*stored, value)) {
      return value;
    }
  }
  Log::Error("load config:{0} from Storage fail", key);
  T value = LoadResource<T>(path);
  Log::Error("load config:{0} from resource, res:{1}", key, JsonUtil::ToString(value));
  return value;
}

}  // namespace lk::ConfigUtil

namespace lk {

template <class Row>
void ConfigTable<Row>::Load(std::string_view path) {
  rows = ConfigUtil::LoadResource<std::vector<Row>>(path);
}

template <class Row>
void ConfigTable<Row>::LoadStoreFirst(std::string_view path) {
  rows = ConfigUtil::Load<std::vector<Row>>(path);
}

}  // namespace lk
