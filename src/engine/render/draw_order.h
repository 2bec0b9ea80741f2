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
// test backwards, so both agree on what lies on top. The lists are kept between frames, so that collecting
// allocates nothing once they are large enough.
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

 private:
  void Visit(Node& node, int layer, int order, int clip, float alpha);

  std::vector<Item> items;
  std::vector<Rect> clips;
  std::uint32_t sequence = 0;
};

}  // namespace lk
