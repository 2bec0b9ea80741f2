#pragma once

#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

namespace lk {

// Every call from the engine into game code is a fault boundary: an exception is logged and counted as a
// problem, and the frame goes on. Where a boundary is crossed every frame, `where` may be a callable that makes the
// description, so that nothing is built unless something is thrown.
class Fault {
 public:
  static void Report(std::string_view where, const std::exception& error);
  static void ReportUnknown(std::string_view where);

  template <class F>
  static void Guard(std::string_view where, F&& call) {
    Guard([where] { return where; }, std::forward<F>(call));
  }

  template <class W, class F>
  requires std::is_invocable_v<W&>
  static void Guard(W&& where, F&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Report(where(), error);
    } catch (...) {
      ReportUnknown(where());
    }
  }
};

}  // namespace lk
