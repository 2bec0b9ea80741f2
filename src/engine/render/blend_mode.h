#pragma once

#include <cstdint>

namespace lk {

// How a shape mixes with what lies below: over it, or added to it (for glows and flashes).
enum class BlendMode : std::uint8_t { NORMAL, ADD };

}  // namespace lk
