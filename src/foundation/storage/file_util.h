#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lk {

// Whole-file text reading and writing for the two file stores. Failures are logged, reported and returned; they
// never throw.
class FileUtil {
 public:
  static constexpr const char* CLASS_NAME = "fileUtil";

  // The file's text without a leading UTF-8 byte-order mark; nothing when it is missing or unreadable.
  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
  // Replaces the file with a byte-order mark and `content`, creating its folder first.
  static bool WriteFile(const std::filesystem::path& path, std::string_view content);
  // Creates the folder part of `fullPath` when it is missing.
  static void CreateDir(const std::filesystem::path& fullPath);
  // Deletes the folder with everything in it, when it exists.
  static void DeleteDir(const std::filesystem::path& path);

  // `base` joined with the relative `key`, or nothing when the key is empty, absolute or would lead out of
  // `base`. With `allowBase` the key may name `base` itself (an empty prefix).
  static std::optional<std::filesystem::path> PathInside(const std::filesystem::path& base, std::string_view key,
                                                         bool allowBase = false);
};

}  // namespace lk
