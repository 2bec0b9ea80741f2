/*
 * Flattens the world's two node trees into one sorted list of graphics. Collect walks both roots
 * through Visit and sorts, or only refreshes the clip rectangles while the stamp and world are
 * unchanged. Visit passes layer, order, clip and alpha by value, so a node's settings reach its
 * subtree but not its siblings.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/render/graphic.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lk {

void DrawOrder::Collect(World& world) {
  if (stamp == World::DrawOrderStamp() && collected == &world) {
    UpdateClips();
    return;
  }
  items.clear();
  clips.clear();
  clipSources.clear();
  sequence = 0;
  // The persistent tree goes second, so it lies on top at equal layer and order.
  Visit(world.SceneRoot(), 0, 0, -1, 1.0f);
  Visit(world.PersistentRoot(), 0, 0, -1, 1.0f);
  // Items are collected in tree order, so sequence breaks ties and the sort need not be stable.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  stamp = World::DrawOrderStamp();
  collected = &world;
  ++rebuilds;
}

void DrawOrder::UpdateClips() {
  // Going forwards, a parent clip is already up to date when its children intersect with it.
  for (std::size_t i = 0; i < clipSources.size(); ++i) {
    const ClipSource& source = clipSources[i];
    Rect rect = source.node->WorldRect();
    if (source.parent >= 0) {
      rect = rect.Intersect(clips[static_cast<std::size_t>(source.parent)]);
    }
    clips[i] = rect;
  }
}

void DrawOrder::Visit(Node& node, int layer, int order, int clip, float alpha) {
  if (!node.ActiveInHierarchy() || node.DestroyQueued()) {
    return;
  }
  // Group alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25, and zero drops the whole
  // subtree.
  alpha *= node.Alpha();
  if (alpha <= 0.0f) {
    return;
  }
  if (node.HasSortingOverride()) {
    layer = node.SortingLayer();
    order = node.SortingOrder();
  }
  // Masks are looked for before graphics, so a mask also clips its own node's graphics, whatever
  // the component order.
  for (const auto& component : node.Components()) {
    if (component->IsMask() && component->Enabled()) {
      Rect rect = node.WorldRect();
      if (clip >= 0) {
        rect = rect.Intersect(clips[static_cast<std::size_t>(clip)]);
      }
      clips.push_back(rect);
      clipSources.push_back({&node, clip});
      clip = static_cast<int>(clips.size()) - 1;
      break;
    }
  }
  for (const auto& component : node.Components()) {
    if (component->IsGraphic() && component->Enabled()) {
      // NOLINTNEXTLINE(*-static-cast-downcast): IsGraphic said so, and this runs for every graphic every frame.
      items.push_back({static_cast<Graphic*>(component.get()), layer, order, sequence++, clip, alpha});
    }
  }
  for (const auto& child : node.Children()) {
    Visit(*child, layer, order, clip, alpha);
  }
}

}  // namespace lk
