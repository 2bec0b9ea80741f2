#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lk {

// Texts by key in the order they were added. Setting a key again replaces its value in place, so a parameter
// keeps its position: the request's common parameters come first even when an endpoint overrides one of them.
class ParamMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  ParamMap() = default;
  ParamMap(std::initializer_list<Entry> entries);

  void Set(std::string key, std::string value);
  // The value under `key`, or nullptr.
  const std::string* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  bool Empty() const { return entries.empty(); }
  std::size_t Size() const { return entries.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries.end(); }

  bool operator==(const ParamMap& other) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace lk
