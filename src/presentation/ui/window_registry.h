#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk {

// Whether an open window holds the dining room's guests (a care window) or lets them go on.
enum class GuestPause { PAUSE, IGNORE };

// The window registry: each window type's template path, filled by the screens from their own files with
// LK_REGISTER_WINDOW, so that no lower file lists them all. Keys are component type names.
class WindowRegistry {
 public:
  struct Entry {
    std::string typeName;
    std::string path;
    GuestPause guestPause = GuestPause::PAUSE;
  };

  static bool Register(std::string_view typeName, std::string path, GuestPause guestPause = GuestPause::PAUSE);
  // Null when the type has no entry.
  static const Entry* Find(std::string_view typeName);
  // Every entry, in order of type name.
  static std::vector<Entry> All();
};

}  // namespace lk

#define LK_WINDOW_CONCAT2(a, b) a##b
#define LK_WINDOW_CONCAT(a, b) LK_WINDOW_CONCAT2(a, b)
// Registers a window type with the template path it opens from; a third argument GuestPause::IGNORE makes it a
// window that does not pause the guests.
#define LK_REGISTER_WINDOW(Type, ...)                                \
  static const bool LK_WINDOW_CONCAT(lkRegisteredWindow, __LINE__) = \
      ::lk::WindowRegistry::Register(Type::kTypeName, __VA_ARGS__)
