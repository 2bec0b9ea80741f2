#pragma once

#include <array>
#include <cstdint>

namespace lk {

// The game's one source of chance, seeded at start so that a seed replays a game. Its sequence is fixed by
// this code alone, not by the standard library's distributions.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t Next();
  // An integer from min to max, max excluded; min when the range is empty.
  int Range(int min, int maxExclusive);
  // A float from min to max, both included.
  float Range(float min, float max);
  // A double in [0, 1).
  double Value();

 private:
  std::array<std::uint64_t, 4> state{};
};

}  // namespace lk
