#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lk {

// Text resources of the application, by resource path ("config/language"). A path names a file below the asset
// folder, with or without its extension (.json, .txt, .xml are tried in that order). LoadJson is in
// resource_json.h.
class ResourceUtil {
 public:
  // The asset folder; without one set, the live engine's.
  static void SetRoot(const std::filesystem::path& assetDir);
  static std::filesystem::path Root();

  // The file behind `path`; nothing when there is none or the path leads out of the asset folder.
  static std::optional<std::filesystem::path> Find(const std::string& path);
  // The text, without a byte-order mark; nothing (after an error log) when there is no such resource.
  static std::optional<std::string> LoadString(const std::string& path);

  template <class T>
  static std::optional<T> LoadJson(const std::string& path);
};

}  // namespace lk
