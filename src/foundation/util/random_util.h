#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/json/enum_names.h"

namespace lk {

// Random draws from one shared generator: the engine's, so that a seed gives the same game twice. Without a live
// engine (some tests) a generator of its own is used, seeded with Seed. Not for secrets.
class RandomUtil {
 public:
  static constexpr const char* RANDOM_STR_TEMPLATE = "ABCDEFGHIJKLMNOPQRSTUWVXYZ0123456789abcdefghijklmnopqrstuvwxyz";

  // Seeds the generator used without an engine.
  static void Seed(std::uint64_t seed);

  static int RandomInclude(int min, int max);
  static int RandomExclude(int min, int max);
  static float RandomInclude(float min, float max);
  static float RandomExclude(float min, float max);
  // A uniform integer in [min, max); `min` when the range is empty.
  static std::int64_t RandomExclude64(std::int64_t min, std::int64_t max);

  // Throws std::out_of_range for an empty list.
  template <class T>
  static const T& RandomElement(const std::vector<T>& list) {
    if (list.empty()) {
      throw std::out_of_range("RandomElement of an empty list");
    }
    return list[static_cast<std::size_t>(RandomExclude(0, static_cast<int>(list.size())))];
  }
  template <NamedEnum E>
  static E RandomEnumValue() {
    const auto names = LkEnumNames(E{});
    return names[static_cast<std::size_t>(RandomExclude(0, static_cast<int>(names.size())))].value;
  }
  // Index k is drawn in proportion to weight k, so a weight of 0 is never drawn; -1 for an empty list or a sum of 0.
  static int RandomIndexByWeight(const std::vector<int>& weights);
  static std::string RandomString(int length);

 private:
  static std::uint64_t NextWord64();
};

}  // namespace lk
