#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace lk {

// The graphics driver keeps allocations of its own (compiled shaders, its tables) until the process ends, and it
// is unloaded before the leak check runs, so what it holds cannot even be named there. Calls into it are made
// inside one of these, which leaves the driver's allocations out of that check and does nothing otherwise.
class DriverAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  // User-provided, so that a guard is never an "unused variable" in this build.
  DriverAllocations() {}   // NOLINT(modernize-use-equals-default)
  ~DriverAllocations() {}  // NOLINT(modernize-use-equals-default)
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace lk
