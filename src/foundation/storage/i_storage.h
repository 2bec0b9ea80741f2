#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lk {

// A key/value store of texts. Writes report failure by their result; a read that fails gives nothing.
class IStorage {
 public:
  virtual ~IStorage() = default;

  // Opens the store in `pathPrefix` and selects the table of `storageId`. Throws std::invalid_argument for an empty
  // or unusable id or path.
  virtual void Init(const std::string& storageId, const std::filesystem::path& pathPrefix) = 0;
  virtual void ChangeStorageId(const std::string& storageId) = 0;
  // A record's JSON text, stored as it is. False for an empty key, a record that does not serialise (the stored
  // text then stays) or a failed write. Defined in storage_json.h.
  template <class T>
  bool Save(const std::string& key, const T& data);
  // False for an empty key or a failed write.
  virtual bool SaveStr(const std::string& key, const std::string& data) = 0;
  // Every pair or none, in one transaction.
  virtual bool SaveMany(const std::vector<std::pair<std::string, std::string>>& docs) = 0;
  // Nothing when the key has no row, its value is null, or the read fails.
  virtual std::optional<std::string> LoadStr(const std::string& key) = 0;
  // The record read from the stored text; nothing when there is none or it does not parse (logged). Defined in
  // storage_json.h.
  template <class T>
  std::optional<T> Load(const std::string& key);
  // True when a row was deleted.
  virtual bool Remove(const std::string& key) = 0;
  virtual bool RemovePrefix(const std::string& prefix) = 0;
  virtual bool RemoveAll() = 0;
};

}  // namespace lk
