#pragma once

#include <filesystem>

namespace lk {

// Finds the game's assets from where its executable lies: beside it in a build tree (build/release/assets), or
// in the data folder of the prefix it was installed into (bin/lantern-kitchen reads share/lantern-kitchen/assets).
// A folder counts only when it holds settings.json. Throws StartupError naming both places when neither does.
class AssetRoot {
 public:
  static constexpr const char* SETTINGS_FILE = "settings.json";

  static std::filesystem::path Find(const std::filesystem::path& executableDir);
  // Find for the running executable, located through /proc/self/exe (`argv0` when that cannot be read).
  static std::filesystem::path OfThisExecutable(const char* argv0);
};

}  // namespace lk
