/*
 * Tries two folders derived from the executable's own and returns the first that holds the
 * settings file.
 */
#include "engine/platform/asset_root.h"

#include <system_error>

#include "engine/platform/startup_error.h"

namespace lk {

std::filesystem::path AssetRoot::Find(const std::filesystem::path& executableDir) {
  const std::filesystem::path beside = executableDir / "assets";
  // An executable in /usr/bin leads to /usr/share here.
  const std::filesystem::path installed = executableDir.parent_path() / "share" / "lantern-kitchen" / "assets";
  for (const std::filesystem::path& candidate : {beside, installed}) {
    // With an error code, an unreadable candidate counts as a miss instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate / SETTINGS_FILE, error)) {
      return candidate;
    }
  }
  throw StartupError("The game's assets are missing: neither " + beside.string() + " nor " + installed.string() +
                     " holds " + SETTINGS_FILE + ".");
}

std::filesystem::path AssetRoot::OfThisExecutable(const char* argv0) {
  std::error_code error;
  // The canonical path follows symbolic links, so a linked executable still finds its real
  // neighbours.
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  if (error) {
    exe = std::filesystem::absolute(argv0);
  }
  return Find(exe.parent_path());
}

}  // namespace lk
