#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/problems.h"

namespace lk {
namespace {

std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger = spdlog::stderr_logger_st("lk");
  return logger;
}

}  // namespace

void Log::ToFile(const std::string& path) {
  spdlog::drop("lk");
  Logger() = spdlog::basic_logger_st("lk", path, true);
  Logger()->flush_on(spdlog::level::warn);
}

void Log::ToStderr() {
  spdlog::drop("lk");
  Logger() = spdlog::stderr_logger_st("lk");
}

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
