/*
 * Turns an exception caught by Guard into a Problems entry and, while the log is on, a log line.
 * It uses Log::Warning because Log::Error would add a second problem for the same exception.
 */
#include "engine/core/fault.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/problems.h"

namespace lk {

void Fault::Report(std::string_view where, const std::exception& error) {
  std::string what = std::string(where) + ": " + error.what();
  if (Log::Enabled()) {
    Log::Warning("exception in {0}", what);
  }
  Problems::Add(ProblemKind::EXCEPTION, std::move(what));
}

void Fault::ReportUnknown(std::string_view where) {
  std::string what = std::string(where) + ": unknown exception";
  if (Log::Enabled()) {
    Log::Warning("exception in {0}", what);
  }
  Problems::Add(ProblemKind::EXCEPTION, std::move(what));
}

}  // namespace lk
