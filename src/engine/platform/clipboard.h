#pragma once

#include <string>

namespace lk {

// The system clipboard, or one kept in the process when there is no display to share it with.
class Clipboard {
 public:
  static void SetText(const std::string& text);
  static std::string GetText();
};

}  // namespace lk
