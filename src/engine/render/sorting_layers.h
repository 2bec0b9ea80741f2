#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk {

// The named drawing layers from back to front. Everything on a later layer draws above everything on an
// earlier one; within a layer the order number decides, then the tree order.
class SortingLayers {
 public:
  // -1 when there is no layer of that name.
  static int Find(std::string_view name);
  static const std::string& Name(int layer);
  static const std::vector<std::string>& All();
  // The room's layers (their names begin with "Room"): their pictures take no touches, their colliders do.
  static bool IsRoom(int layer);
  // Replaces the list; the first layer is where nodes without a layer of their own draw.
  static void Define(std::vector<std::string> names);
};

}  // namespace lk
