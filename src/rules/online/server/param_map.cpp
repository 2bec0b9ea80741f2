/*
 * Keeps the pairs in a vector and searches it linearly, which preserves insertion order at the
 * cost of a scan per lookup.
 */
#include "rules/online/server/param_map.h"

namespace lk {

ParamMap::ParamMap(std::initializer_list<Entry> entries) {
  // Goes through Set so that repeated keys merge: a=1, b=2, a=3 becomes a=3, b=2.
  for (const Entry& entry : entries) {
    Set(entry.first, entry.second);
  }
}

void ParamMap::Set(std::string key, std::string value) {
  for (Entry& entry : entries) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries.emplace_back(std::move(key), std::move(value));
}

const std::string* ParamMap::Find(std::string_view key) const {
  for (const Entry& entry : entries) {
    if (entry.first == key) {
      // Points into the vector, so a later Set that adds a key may invalidate it.
      return &entry.second;
    }
  }
  return nullptr;
}

}  // namespace lk
