#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace lk {

// The game's log. Messages use positional parameters ("coin:{0}"). Errors are also counted as problems, with
// the log on or off; release builds of the game switch the log off.
class Log {
 public:
  enum class Level { INFO, WARNING, ERROR };

  template <class... Args>
  static void Info(std::string_view format, Args&&... args) {
    if (enabled) {
      Write(Level::INFO, Format(format, std::forward<Args>(args)...));
    }
  }
  template <class... Args>
  static void Warning(std::string_view format, Args&&... args) {
    if (enabled) {
      Write(Level::WARNING, Format(format, std::forward<Args>(args)...));
    }
  }
  // Counted as an "error" problem even while the log is off.
  template <class... Args>
  static void Error(std::string_view format, Args&&... args) {
    ReportError(Format(format, std::forward<Args>(args)...));
  }

  static void SetEnabled(bool value) { enabled = value; }
  static bool Enabled() { return enabled; }
  // Sends the log to a file instead of standard error (playtest keeps standard output for its answers).
  static void ToFile(const std::string& path);
  static void ToStderr();

 private:
  template <class... Args>
  static std::string Format(std::string_view format, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(format);
    } else {
      try {
        return fmt::vformat(format, fmt::make_format_args(args...));
      } catch (const fmt::format_error&) {
        return std::string(format);
      }
    }
  }
  static void Write(Level level, const std::string& message);
  static void ReportError(std::string message);

  static inline bool enabled = true;
};

}  // namespace lk
