/*
 * Answers from a source that was set, or else from the engine's clocks, with the system clock as
 * the last resort for the current time. The sources are shared by all callers until ResetSources,
 * also registered with StaticState, empties them.
 */
#include "foundation/clock/wall_clock.h"

#include <chrono>

#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/core/static_state.h"

namespace lk {
namespace {

struct Sources {
  WallClock::NowSource now;
  WallClock::OffsetSource offset;
};

// Built on first use, so it is ready even when reached during static initialisation.
Sources& Current() {
  static Sources sources;
  return sources;
}

const bool REGISTERED = StaticState::Register([] { WallClock::ResetSources(); });

// Division in C++ rounds towards zero: -1 / 1000 gives 0 with remainder -1, and the differing
// signs then lower it to -1.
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
  if (Engine::INSTANCE != nullptr) {
    return Engine::INSTANCE->GetClocks().WallMs();
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int32_t WallClock::OffsetSecondsAt(std::int64_t unixMs) {
  if (Current().offset) {
    return Current().offset(unixMs);
  }
  // Whole seconds rounded down, so that an instant just before 1970 falls in the right second.
  return Clocks::UtcOffsetSeconds(FloorDiv(unixMs, 1000) * 1000);
}

void WallClock::SetSources(NowSource now, OffsetSource offset) {
  Current().now = std::move(now);
  Current().offset = std::move(offset);
}

void WallClock::ResetSources() { Current() = Sources{}; }

}  // namespace lk
