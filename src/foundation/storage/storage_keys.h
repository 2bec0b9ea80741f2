#pragma once

#include <string>

namespace lk {

// The settings that make the store's cipher key: `storageKey` (8 ASCII characters), filled up to 32 characters
// with `storageKeyAppend`. Both are secrets: they are never logged.
struct StorageKeys {
  std::string storageKey;
  std::string storageKeyAppend;
};

}  // namespace lk
