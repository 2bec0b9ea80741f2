/*
 * Turns objects into JSON text for the string calls of IStorage and back; empty text stands for no
 * value both ways, so it is neither stored nor parsed.
 */
#pragma once

#include "foundation/json/json_util.h"
#include "foundation/storage/i_storage.h"

namespace lk {

template <class T>
bool IStorage::Save(const std::string& key, const T& data) {
  const std::string text = JsonUtil::ToString(data);
  if (text.empty()) {
    return false;  // already logged; the stored text stays as it was
  }
  return SaveStr(key, text);
}

template <class T>
std::optional<T> IStorage::Load(const std::string& key) {
  const std::optional<std::string> text = LoadStr(key);
  if (!text || text->empty()) {
    return std::nullopt;
  }
  return JsonUtil::ToObject<T>(*text, false);
}

}  // namespace lk
