/*
 * Reads real time from the steady clock, which changes to the system date do not disturb, and wall
 * time from the system clock.
 */
#include "engine/core/time_source.h"

#include <chrono>

namespace lk {

double SystemTimeSource::RealSeconds() const {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

std::int64_t SystemTimeSource::WallMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace lk
