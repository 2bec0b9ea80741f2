#pragma once

// The game's log is the engine's: numbered parameters ("key:{0} not has text"), levels info, warning and error,
// and every error counted as a problem even while the log is off.
#include "engine/core/log.h"

namespace lk {

using LogLevel = Log::Level;

}  // namespace lk
