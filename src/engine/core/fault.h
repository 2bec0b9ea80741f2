#pragma once

#include <exception>
#include <string_view>

namespace lk {

// Every call from the engine into game code is a fault boundary: an exception is logged and counted as a
// problem, and the frame goes on.
class Fault {
 public:
  static void Report(std::string_view where, const std::exception& error);
  static void ReportUnknown(std::string_view where);

  template <class F>
  static void Guard(std::string_view where, F&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Report(where, error);
    } catch (...) {
      ReportUnknown(where);
    }
  }
};

}  // namespace lk
