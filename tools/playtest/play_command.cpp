/*
 * Keeps playtest's commands in one map from name to function and reads a command's words by
 * position, turning a missing or malformed word into a PlayError.
 */
#include "play_command.h"

#include <charconv>
#include <cmath>
#include <map>

namespace lk {
namespace {

std::map<std::string, PlayCommands::Command, std::less<>>& Commands() {
  // Built on first use, so LK_PLAY_COMMAND can register from other source files during static
  // start-up, whatever their order.
  static std::map<std::string, PlayCommands::Command, std::less<>> commands;
  return commands;
}

}  // namespace

const std::string& PlayArgs::At(std::size_t index, const char* what) const {
  if (index >= words.size()) {
    throw PlayError(std::string("missing ") + what);
  }
  return words[index];
}

double PlayArgs::Number(std::size_t index, const char* what, double fallback) const {
  if (index >= words.size()) {
    return fallback;
  }
  const std::string& word = words[index];
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check rejects trailing text such as "5s", where from_chars stops after the 5; isfinite
  // rejects "inf" and "nan", which from_chars accepts.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0.0) {
    throw PlayError(std::string(what) + " is not a number of seconds: " + word);
  }
  return value;
}

bool PlayCommands::Register(std::string name, Command command) {
  // A later registration under the same name replaces the earlier one.
  Commands()[std::move(name)] = std::move(command);
  return true;
}

const PlayCommands::Command* PlayCommands::Find(std::string_view name) {
  auto& commands = Commands();
  auto it = commands.find(name);
  return it == commands.end() ? nullptr : &it->second;
}

}  // namespace lk
