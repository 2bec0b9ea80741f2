#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lk {

// The few calls that the foundation makes into the layers above it. The application's wiring connects them; left
// unconnected (as in tests) they do nothing.
class FoundationPorts {
 public:
  using ReportParams = std::vector<std::pair<std::string, std::string>>;
  // Sends an exception report to the report server: where it happened ("fileUtil/readFile") and its parameters.
  static inline std::function<void(const std::string& position, const ReportParams& params)> reportException;

  static void ReportException(const std::string& position, const ReportParams& params);
};

}  // namespace lk
