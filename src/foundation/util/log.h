#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace lk {

enum class LogLevel { INFO, WARNING, ERROR };

// The game's log above the engine. Format strings take numbered parameters ("key:{0} not has text"). Logging can
// be switched off (release builds do), but errors are counted all the same, so tests and the playtest driver see
// every error in every build. Observers receive each line, also while logging is off; the tests use them to read
// what was logged.
class Log {
 public:
  using Observer = std::function<void(LogLevel, const std::string&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Emit(LogLevel::INFO, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Emit(LogLevel::WARNING, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Emit(LogLevel::ERROR, format, std::forward<Args>(args)...);
  }
  static void Write(LogLevel level, const std::string& text);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Errors logged since start-up or since the last reset (the application resets it with the rest of the static
  // state).
  static std::int64_t ErrorCount();
  static void ResetErrorCount();

  // Returns an id for RemoveObserver.
  static int AddObserver(Observer observer);
  static void RemoveObserver(int id);

 private:
  template <class... Args>
  static void Emit(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (level == LogLevel::ERROR) {
      CountError();
    }
    if (!IsWanted()) {
      return;
    }
    Deliver(level, fmt::format(format, std::forward<Args>(args)...));
  }
  static void CountError();
  static bool IsWanted();
  static void Deliver(LogLevel level, const std::string& text);
};

}  // namespace lk
