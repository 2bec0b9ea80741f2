/*
 * Turns a resource path into a file below the root folder and reads it. Find resolves the path
 * against Root, and LoadString reads what Find returns. The root is one shared value: a folder
 * given to SetRoot wins over the live engine's, and a relative "assets" is the last resort.
 */
#include "foundation/util/resource_util.h"

#include <system_error>

#include "engine/core/engine.h"

#include "foundation/storage/file_util.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

// Empty until set: the live engine's asset folder is used then.
std::filesystem::path& RootPath() {
  static std::filesystem::path root;
  return root;
}

}  // namespace

void ResourceUtil::SetRoot(const std::filesystem::path& assetDir) { RootPath() = assetDir; }

std::filesystem::path ResourceUtil::Root() {
  if (RootPath().empty() && Engine::INSTANCE != nullptr) {
    return Engine::INSTANCE->AssetRoot();
  }
  return RootPath().empty() ? std::filesystem::path("assets") : RootPath();
}

std::optional<std::filesystem::path> ResourceUtil::Find(const std::string& path) {
  // Checked before the disk is touched, so a path leading outside the root is refused whether or
  // not a file is there.
  std::optional<std::filesystem::path> base = FileUtil::PathInside(Root(), path);
  if (!base) {
    return std::nullopt;
  }
  // With an error code the file checks do not throw; a path that cannot be examined counts as no
  // file.
  std::error_code error;
  if (std::filesystem::is_regular_file(*base, error)) {
    return base;
  }
  for (const char* extension : {".json", ".txt", ".xml"}) {
    std::filesystem::path candidate = *base;
    // Appends to the whole name and replaces nothing: "config/language" becomes
    // "config/language.json", and "a.b" becomes "a.b.json".
    candidate += extension;
    if (std::filesystem::is_regular_file(candidate, error)) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ResourceUtil::LoadString(const std::string& path) {
  const std::optional<std::filesystem::path> file = Find(path);
  if (!file) {
    Log::Error("resource not found: {0}", path);
    return std::nullopt;
  }
  return FileUtil::ReadFile(*file);
}

}  // namespace lk
