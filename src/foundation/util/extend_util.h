/*
 * Header-only templates that test and copy sequences and look up map keys with a fallback.
 */
#pragma once

#include <iterator>
#include <vector>

namespace lk {

// Small tests and copies of sequences.
class ExtendUtil {
 public:
  template <class Sequence>
  static bool IsNullOrEmpty(const Sequence* sequence) {
    return sequence == nullptr || std::empty(*sequence);
  }
  template <class Sequence>
  static bool IsNullOrEmpty(const Sequence& sequence) {
    return std::empty(sequence);
  }
  // The result is a vector whatever the source container; decay strips reference and const from
  // the element type, which a vector cannot hold.
  template <class Sequence>
  static auto Copy(const Sequence& sequence) {
    using Element = std::decay_t<decltype(*std::begin(sequence))>;
    return std::vector<Element>(std::begin(sequence), std::end(sequence));
  }
};

// Look-ups with a fallback.
class DictionaryUtil {
 public:
  // Uses find, so a missing key is not inserted; the result is a copy either way.
  template <class Map, class Key, class Value>
  static typename Map::mapped_type GetOrDefault(const Map& map, const Key& key, const Value& defaultVal) {
    const auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type(defaultVal) : it->second;
  }
};

}  // namespace lk
