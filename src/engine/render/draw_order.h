#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/rect.h"

namespace lk {

class Graphic;
class Node;
class World;

// The visible graphics of the world in drawing order: by sorting layer, then order, then tree order, each
// with the clip of the masks above it and its group alpha. Drawing walks it forwards and the pointer's hit
// test backwards, so both agree on what lies on top. The order is kept from frame to frame and collected
// again only when the world's draw-order stamp has moved on; the clips follow their masks every frame, since
// a mask moves without changing the order.
class DrawOrder {
 public:
  struct Item {
    Graphic* graphic;
    int layer;
    int order;
    std::uint32_t sequence;
    int clip;  // index into Clips(), or -1
    float alpha;
  };

  void Collect(World& world);
  const std::vector<Item>& Items() const { return items; }
  const std::vector<Rect>& Clips() const { return clips; }
  // How many times the order was collected in full rather than kept.
  std::uint64_t Rebuilds() const { return rebuilds; }

 private:
  // A mask's node and the clip it lies inside, or -1; a clip always comes after the one it lies in.
  struct ClipSource {
    const Node* node;
    int parent;
  };

  void Visit(Node& node, int layer, int order, int clip, float alpha);
  void UpdateClips();

  std::vector<Item> items;
  std::vector<Rect> clips;
  std::vector<ClipSource> clipSources;
  std::uint32_t sequence = 0;
  std::uint64_t stamp = 0;
  const World* collected = nullptr;
  std::uint64_t rebuilds = 0;
};

}  // namespace lk
