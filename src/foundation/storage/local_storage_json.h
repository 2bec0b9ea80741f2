/*
 * Adds typed records to the string store by passing them through JSON; Save and Load are
 * templates, so code calling them needs this header. Absent or empty text loads as no record.
 */
#pragma once

#include "foundation/json/json_util.h"
#include "foundation/storage/local_storage_util.h"

namespace lk {

template <class T>
bool LocalStorageUtil::Save(const std::string& key, const T& value) {
  const std::string text = JsonUtil::ToString(value);
  if (text.empty()) {
    return false;  // already logged; the stored document stays as it was
  }
  return SaveStr(key, text);
}

template <class T>
std::optional<T> LocalStorageUtil::Load(const std::string& key) {
  const std::optional<std::string> text = LoadStr(key);
  if (!text || text->empty()) {
    return std::nullopt;
  }
  return JsonUtil::ToObject<T>(*text, false);
}

}  // namespace lk
