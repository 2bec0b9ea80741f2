/*
 * Keeps one table for the whole program, keyed by window type name, which Register fills and Find
 * and All read.
 */
#include "presentation/ui/window_registry.h"

#include <map>
#include <stdexcept>

namespace lk {
namespace {

// The table is built on first use, so registrations made by static initialisers in other files
// find it ready in whatever order they run.
std::map<std::string, WindowRegistry::Entry, std::less<>>& Entries() {
  static std::map<std::string, WindowRegistry::Entry, std::less<>> entries;
  return entries;
}

}  // namespace

bool WindowRegistry::Register(std::string_view typeName, std::string path, GuestPause guestPause) {
  auto& entries = Entries();
  const std::string key(typeName);
  // The same name with the same path is accepted again, and the later guestPause replaces the
  // earlier one.
  if (auto it = entries.find(key); it != entries.end() && it->second.path != path) {
    throw std::logic_error("window " + key + " registered twice with different paths");
  }
  entries[key] = Entry{key, std::move(path), guestPause};
  return true;
}

const WindowRegistry::Entry* WindowRegistry::Find(std::string_view typeName) {
  const auto& entries = Entries();
  auto it = entries.find(typeName);
  return it == entries.end() ? nullptr : &it->second;
}

std::vector<WindowRegistry::Entry> WindowRegistry::All() {
  std::vector<Entry> all;
  for (const auto& [name, entry] : Entries()) {
    all.push_back(entry);
  }
  return all;
}

}  // namespace lk
