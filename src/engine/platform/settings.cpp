/*
 * Builds the settings in layers: the values set in the struct, then the defaults file, then the
 * overrides. Load reads each file whole and hands it to Apply, which changes only the members its
 * text names, so the later layer wins.
 */
#include "engine/platform/settings.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/startup_error.h"

namespace lk {
namespace {

// An empty file comes back as an empty text, which Apply then refuses as invalid JSON.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw StartupError("The settings file " + file.string() + " cannot be read.");
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Members are stored one by one, so an error halfway leaves the earlier ones changed; Load works
// on a local object that is dropped when this throws.
void Settings::Apply(const std::string& json, const std::string& name) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& error) {
    throw StartupError("The settings file " + name + " is not valid JSON (" + error.what() + ").");
  }
  if (!document.is_object()) {
    throw StartupError("The settings file " + name + " must hold one JSON object.");
  }
  // The two arrays run in parallel: the value of names[i] goes to fields[i], so a new setting
  // needs an entry at the same place in both.
  std::string* const fields[] = {&version,    &serverUrl,        &reportUrl,   &appSecret,
                                 &storageKey, &storageKeyAppend, &legacyDbPath};
  const char* const names[] = {"version",    "serverUrl",        "reportUrl",   "appSecret",
                               "storageKey", "storageKeyAppend", "legacyDbPath"};
  for (const auto& [key, value] : document.items()) {
    bool known = false;
    for (std::size_t i = 0; i < std::size(names); ++i) {
      if (key != names[i]) continue;
      known = true;
      if (!value.is_string()) {
        throw StartupError(fmt::format("The setting \"{}\" in {} must be a text.", key, name));
      }
      *fields[i] = value.get<std::string>();
    }
    if (!known) {
      throw StartupError(fmt::format("The settings file {} has an unknown setting \"{}\".", name, key));
    }
  }
}

Settings Settings::Load(const std::filesystem::path& defaults, const std::optional<std::filesystem::path>& overrides) {
  Settings settings;
  // A missing defaults file is passed over, while an overrides file that was asked for must be
  // readable, or ReadAll throws.
  if (std::filesystem::exists(defaults)) {
    settings.Apply(ReadAll(defaults), defaults.string());
  }
  if (overrides) {
    settings.Apply(ReadAll(*overrides), overrides->string());
  }
  return settings;
}

}  // namespace lk
