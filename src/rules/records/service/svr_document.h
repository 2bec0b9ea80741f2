#pragma once

// The load and save of a service's documents. Only the services' .cpp files include this: it brings in JSON.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/json_util.h"
#include "foundation/storage/local_storage_json.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

// The record stored under `key`; nothing when there is none or it cannot be read (which is logged).
template <class T>
std::optional<T> LoadSvrDocument(std::string_view key) {
  return LocalStorageUtil::Load<T>(std::string(key));
}

// Adds the JSON text of `value` to the batch; false, with nothing added, when it cannot be written.
template <class T>
bool AddSvrDocument(DocumentBatch& batch, std::string_view key, const T& value) {
  std::string text = JsonUtil::ToString(value);
  if (text.empty()) {
    return false;
  }
  batch.emplace_back(std::string(key), std::move(text));
  return true;
}

}  // namespace lk
