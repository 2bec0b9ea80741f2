/*
 * Builds every draw on NextWord, which gives 32 random bits from the live engine or, without one,
 * from a local generator. Integer draws join two words into 64 bits and go through
 * RandomExclude64; float draws scale a single word. The source is chosen anew at each call, so
 * Seed affects only draws made while no engine lives.
 */
#include "foundation/util/random_util.h"

#include <cmath>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace lk {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

std::uint32_t NextWord() {
  if (Engine::INSTANCE != nullptr) {
    return static_cast<std::uint32_t>(Engine::INSTANCE->GetRandom().Next() >> 32);
  }
  return static_cast<std::uint32_t>(Generator()());
}

}  // namespace

void RandomUtil::Seed(std::uint64_t seed) {
  // Folds the upper half into the lower, so that both halves of the seed count in the 32 bits the
  // generator takes.
  Generator().seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

std::uint64_t RandomUtil::NextWord64() { return (static_cast<std::uint64_t>(NextWord()) << 32) | NextWord(); }

std::int64_t RandomUtil::RandomExclude64(std::int64_t min, std::int64_t max) {
  if (max <= min) {
    return min;
  }
  // Unsigned subtraction gives the right span even where max - min would overflow a signed number.
  // With a span of 10, 2^64 leaves a remainder of 6, so the 6 highest words are drawn again.
  const std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  // Rejection keeps the draw uniform where the span does not divide 2^64.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
  std::uint64_t word = NextWord64();
  while (word > limit) {
    word = NextWord64();
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + word % span);
}

int RandomUtil::RandomInclude(int min, int max) {
  // Widened before adding 1, so a max of INT_MAX does not overflow.
  return static_cast<int>(RandomExclude64(min, static_cast<std::int64_t>(max) + 1));
}

int RandomUtil::RandomExclude(int min, int max) { return static_cast<int>(RandomExclude64(min, max)); }

float RandomUtil::RandomInclude(float min, float max) {
  const double unit = static_cast<double>(NextWord()) / 4294967295.0;  // [0, 1]
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

float RandomUtil::RandomExclude(float min, float max) {
  const double unit = static_cast<double>(NextWord()) / 4294967296.0;  // [0, 1)
  const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
  // Rounding to float can land on max itself; the next float towards min keeps the upper end
  // excluded.
  return value >= max && max > min ? std::nextafter(max, min) : value;
}

int RandomUtil::RandomIndexByWeight(const std::vector<int>& weights) {
  if (weights.empty()) {
    return -1;
  }
  std::int64_t sum = 0;
  for (const int weight : weights) {
    sum += weight;
  }
  // With weights 1, 0, 3 the draw is 0 to 3: 0 turns negative at index 0, while 1, 2 and 3 pass
  // the zero weight and stop at index 2.
  std::int64_t r = sum > 0 ? RandomExclude64(0, sum) : 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r < 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string RandomUtil::RandomString(int length) {
  const std::string_view alphabet = RANDOM_STR_TEMPLATE;
  std::string out;
  out.reserve(static_cast<std::size_t>(length > 0 ? length : 0));
  for (int i = 0; i < length; ++i) {
    out += alphabet[static_cast<std::size_t>(RandomExclude(0, static_cast<int>(alphabet.size())))];
  }
  return out;
}

}  // namespace lk
