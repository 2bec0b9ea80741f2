/*
 * Expands a seed into four state words and derives integers, floats and doubles from them. Every
 * draw goes through Next, so one extra or missing call shifts all later results for the same seed.
 */
#include "engine/core/random.h"

namespace lk {
namespace {

// Advances x as well as mixing it, so Seed gets four different words. Even seed 0 cannot leave the
// state all zero, from which Next would return 0 for ever.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  for (auto& word : state) {
    word = SplitMix(seed);
  }
}

// xoshiro256**: small, fast and the same everywhere.
std::uint64_t Random::Next() {
  const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
  const std::uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 45);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) {
    return min;
  }
  // Widened first, as the distance from INT_MIN to INT_MAX overflows int. Range(3, 7) has span 4,
  // so x = 10 gives 3 + 2 = 5.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t x = Next();
  while (x >= limit) {
    x = Next();
  }
  return static_cast<int>(min + static_cast<std::int64_t>(x % span));
}

float Random::Range(float min, float max) {
  const double t = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
  return static_cast<float>(min + (max - min) * t);
}

// Divides by 2^53, one more than the largest 53-bit draw, so 1 is never reached.
double Random::Value() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace lk
