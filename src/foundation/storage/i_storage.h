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
  // False for an empty key or a failed write.
  virtual bool SaveStr(const std::string& key, const std::string& data) = 0;
  // Every pair or none, in one transaction.
  virtual bool SaveMany(const std::vector<std::pair<std::string, std::string>>& docs) = 0;
  // Nothing when the key has no row, its value is null, or the read fails.
  virtual std::optional<std::string> LoadStr(const std::string& key) = 0;
  // True when a row was deleted.
  virtual bool Remove(const std::string& key) = 0;
  virtual bool RemovePrefix(const std::string& prefix) = 0;
  virtual bool RemoveAll() = 0;
};

}  // namespace lk
