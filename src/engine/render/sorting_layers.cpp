/*
 * Keeps one process-wide list of layer names in which a layer's number is its index. Lookups
 * translate between the two, and Define swaps the whole list, so numbers obtained earlier then
 * refer to the new names.
 */
#include "engine/render/sorting_layers.h"

#include <stdexcept>

namespace lk {
namespace {

// Built on the first call, so it is ready even for callers that run during static initialisation.
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default", "Room", "RoomFront", "UI", "Window", "UIEffect", "Top"};
  return names;
}

}  // namespace

int SortingLayers::Find(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const std::string& SortingLayers::Name(int layer) {
  const auto& names = Names();
  if (layer < 0 || static_cast<std::size_t>(layer) >= names.size()) {
    throw std::out_of_range("sorting layer " + std::to_string(layer));
  }
  return names[static_cast<std::size_t>(layer)];
}

const std::vector<std::string>& SortingLayers::All() { return Names(); }

// Unlike Name, this accepts any number: the -1 of a failed Find gives false instead of throwing.
bool SortingLayers::IsRoom(int layer) {
  const auto& names = Names();
  return layer >= 0 && static_cast<std::size_t>(layer) < names.size() &&
         names[static_cast<std::size_t>(layer)].starts_with("Room");
}

void SortingLayers::Define(std::vector<std::string> names) {
  if (names.empty()) {
    throw std::invalid_argument("at least one sorting layer");
  }
  Names() = std::move(names);
}

}  // namespace lk
