/*
 * Sends log messages to a coloured stderr logger and to registered observers, and counts errors. A
 * message is delivered when logging is enabled or an observer is present; the enabled flag
 * silences only the logger, not the observers. The state and the logger are function-local
 * statics, built at first use, so static initializers elsewhere can already log.
 */
#include "foundation/util/log.h"

#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/static_state.h"

namespace lk {
namespace {

struct ObserverEntry {
  int id;
  Log::Observer observer;
};

struct LogState {
  bool enabled = true;
  std::int64_t errorCount = 0;
  int nextObserverId = 1;
  std::vector<ObserverEntry> observers;
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::logger& Logger() {
  // Built once, because spdlog refuses a second logger registered under the same name.
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto created = spdlog::stderr_color_st("lk");
    created->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    created->set_level(spdlog::level::info);
    return created;
  }();
  return *logger;
}

// The registered callback clears only the error count; observers and the enabled flag stay.
const bool REGISTERED = StaticState::Register([] { State().errorCount = 0; });

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  // Counted before the filter, so an error that nobody receives still counts.
  if (level == LogLevel::ERROR) {
    CountError();
  }
  if (IsWanted()) {
    Deliver(level, text);
  }
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }

std::int64_t Log::ErrorCount() { return State().errorCount; }
void Log::ResetErrorCount() { State().errorCount = 0; }

int Log::AddObserver(Observer observer) {
  LogState& state = State();
  // Ids grow and are not reused, so a stale id cannot remove a newer observer.
  const int id = state.nextObserverId++;
  state.observers.push_back({id, std::move(observer)});
  return id;
}

void Log::RemoveObserver(int id) {
  std::erase_if(State().observers, [id](const ObserverEntry& entry) { return entry.id == id; });
}

void Log::CountError() { ++State().errorCount; }

bool Log::IsWanted() {
  const LogState& state = State();
  return state.enabled || !state.observers.empty();
}

void Log::Deliver(LogLevel level, const std::string& text) {
  (void)REGISTERED;
  LogState& state = State();
  if (state.enabled) {
    switch (level) {
      case LogLevel::INFO: Logger().info(text); break;
      case LogLevel::WARNING: Logger().warn(text); break;
      case LogLevel::ERROR: Logger().error(text); break;
    }
  }
  // A copy, so that an observer may remove itself.
  const std::vector<ObserverEntry> observers = state.observers;
  // An observer removed by another one during this loop still gets this message, and one added
  // here starts with the next.
  for (const ObserverEntry& entry : observers) {
    entry.observer(level, text);
  }
}

}  // namespace lk
