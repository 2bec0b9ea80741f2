/*
 * Points the log at a temporary file for the lifetime of one object and searches the lines written
 * there by level and content. Each query reads the file again from its start, so it covers
 * everything logged up to that call.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/util/log.h"

namespace lk {

// Sends the log to a file while it lives and reads back the lines written there.
class LogCapture {
 public:
  // The name depends on the process id alone, so a process should have one capture alive at a
  // time.
  LogCapture() : path(std::filesystem::temp_directory_path() / ("lk-log-" + std::to_string(getpid()) + ".txt")) {
    Log::ToFile(path.string());
  }
  ~LogCapture() {
    // The log leaves the file before the file is removed, and the error_code overload keeps a
    // failed removal from throwing out of the destructor.
    Log::ToStderr();
    std::error_code error;
    std::filesystem::remove(path, error);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::pair<LogLevel, std::string>> Lines() const {
    std::vector<std::pair<LogLevel, std::string>> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      // The error mark is looked for first, so a line holding both marks counts as an error.
      if (line.find("[error]") != std::string::npos) {
        lines.emplace_back(LogLevel::ERROR, line);
      } else if (line.find("[warning]") != std::string::npos) {
        lines.emplace_back(LogLevel::WARNING, line);
      } else {
        lines.emplace_back(LogLevel::INFO, line);
      }
    }
    return lines;
  }
  bool Has(LogLevel level, const std::string& part) const {
    for (const auto& [lineLevel, text] : Lines()) {
      if (lineLevel == level && text.find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  bool Contains(const std::string& part) const {
    for (const auto& line : Lines()) {
      if (line.second.find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

 private:
  std::filesystem::path path;
};

}  // namespace lk
