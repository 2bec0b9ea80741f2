#include "foundation/clock/wall_clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/static_state.h"

namespace lk {
namespace {

struct Sources {
  WallClock::NowSource now;
  WallClock::OffsetSource offset;
};

Sources& Current() {
  static Sources sources;
  return sources;
}

const bool REGISTERED = StaticState::Register([] { WallClock::ResetSources(); });

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

std::int64_t WallClock::NowMs() {
  (void)REGISTERED;
  if (Current().now) {
    return Current().now();
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int32_t WallClock::OffsetSecondsAt(std::int64_t unixMs) {
  if (Current().offset) {
    return Current().offset(unixMs);
  }
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMs, 1000));
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) {
    return 0;
  }
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

void WallClock::SetSources(NowSource now, OffsetSource offset) {
  Current().now = std::move(now);
  Current().offset = std::move(offset);
}

void WallClock::ResetSources() { Current() = Sources{}; }

}  // namespace lk
