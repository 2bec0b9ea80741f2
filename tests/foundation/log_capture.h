#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/util/log.h"

namespace lk {

// Collects the lines logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    id = Log::AddObserver([this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
  }
  ~LogCapture() { Log::RemoveObserver(id); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Has(LogLevel level, const std::string& part) const {
    for (const auto& [lineLevel, text] : lines) {
      if (lineLevel == level && text.find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  bool Contains(const std::string& part) const {
    for (const auto& line : lines) {
      if (line.second.find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines) {
      n += line.first == level ? 1 : 0;
    }
    return n;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  int id = 0;
};

}  // namespace lk
