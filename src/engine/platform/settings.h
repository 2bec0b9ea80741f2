#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lk {

// The game's settings: assets/settings.json, with the members of a file given on the command line laid over
// it. An unknown member, a member of the wrong type or a file that is not JSON ends the start with a
// StartupError that names the file and the member.
struct Settings {
  std::string version = "1.0.0";
  std::string serverUrl;
  std::string reportUrl;
  std::string appSecret;
  std::string storageKey;
  std::string storageKeyAppend;
  std::string legacyDbPath;

  static Settings Load(const std::filesystem::path& defaults, const std::optional<std::filesystem::path>& overrides);
  // Lays the members of a JSON text over these settings; `name` names the text in errors.
  void Apply(const std::string& json, const std::string& name);
};

}  // namespace lk
