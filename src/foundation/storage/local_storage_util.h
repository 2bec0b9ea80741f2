#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/storage/storage_keys.h"

namespace lk {

// The front of the local store, where the whole game state lives: one document per key ("Service/user.json").
// Writes go to the current store, a table of "Storage3/data.sqlite" holding each text encrypted; reads fall back to
// the two stores of earlier releases, "Storage2" (encrypted files) and "Storage" (plain files), which are never
// written. A value of the current store that does not decrypt makes it count as damaged: it is replaced by a new
// one that keeps every value that does (see SqliteStorage). A key that would lead out of the store's folders is
// refused.
//
// Save and Load of records are declared here and defined in local_storage_json.h, which .cpp files include.
class LocalStorageUtil {
 public:
  static constexpr const char* DEFAULT_USER_ID = "visitor";
  static constexpr const char* V3_PATH_PREFIX = "Storage3";
  static constexpr const char* V2_PATH_PREFIX = "Storage2";
  static constexpr const char* V1_PATH_PREFIX = "Storage";

  // Opens the current store under `dataDir`. Throws std::invalid_argument for unusable keys and SqliteError when
  // the database cannot be opened.
  static void Init(const std::filesystem::path& dataDir, const StorageKeys& keys);
  static bool IsReady();
  // True while no file takes the store's writes and the documents are held in memory.
  static bool IsHeldInMemory();
  // Tries to write what the store holds in memory; true when nothing is left held.
  static bool Flush();
  // Whether a damaged store was replaced since Init and documents whose key begins with `prefix` may have been lost
  // with it, until ForgetLostDocuments.
  static bool HasLostDocuments(const std::string& prefix);
  // How many times a damaged file of the store has been replaced since it opened; 0 before it is ready.
  static std::size_t RepairCount();
  static void ForgetLostDocuments();
  // Closes the store; Init opens it again.
  static void Shutdown();

  // False when nothing was written: an empty or refused key, or a failed write (logged).
  static bool SaveStr(const std::string& key, const std::string& content);
  // Every document or none, in one transaction.
  static bool SaveMany(const std::vector<std::pair<std::string, std::string>>& docs);
  static std::optional<std::string> LoadStr(const std::string& key);
  // Deletes every key that begins with `prefix` (letter case ignored) in the current store, and the folder of that
  // name in both file stores.
  static void RemovePrefix(const std::string& prefix);

  // The JSON text of `value` under `key`. When the value cannot be written as JSON nothing is stored and the
  // result is false.
  template <class T>
  static bool Save(const std::string& key, const T& value);
  // The record stored under `key`; nothing when no store has it, or its text is empty, "null" or unreadable.
  template <class T>
  static std::optional<T> Load(const std::string& key);
};

}  // namespace lk
