/*
 * Holds the one logger behind Log and replaces it when the destination changes. The header's
 * templates format a message and pass it to Write, or for errors to ReportError, which also
 * records a problem. The _st sinks take no lock, so logging must stay on one thread.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/problems.h"

namespace lk {
namespace {

// The loggers are kept out of spdlog's registry, so switching sinks never collides with a name already taken.
std::shared_ptr<spdlog::logger> StderrLogger() {
  return std::make_shared<spdlog::logger>("lk", std::make_shared<spdlog::sinks::stderr_sink_st>());
}

std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger = StderrLogger();
  return logger;
}

}  // namespace

void Log::ToFile(const std::string& path) {
  // The true empties a file that already exists.
  Logger() = std::make_shared<spdlog::logger>("lk", std::make_shared<spdlog::sinks::basic_file_sink_st>(path, true));
  // Info is the lowest level Write uses, so each line is flushed to the file as it is written.
  Logger()->flush_on(spdlog::level::info);
}

void Log::ToStderr() { Logger() = StderrLogger(); }

void Log::Write(Level level, const std::string& message) {
  switch (level) {
    case Level::INFO: Logger()->info(message); break;
    case Level::WARNING: Logger()->warn(message); break;
    case Level::ERROR: Logger()->error(message); break;
  }
}

void Log::ReportError(std::string message) {
  if (enabled) {
    Write(Level::ERROR, message);
  }
  Problems::Add(ProblemKind::ERROR, std::move(message));
}

}  // namespace lk
