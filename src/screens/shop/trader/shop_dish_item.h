#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Image;
class Label;
class Node;
struct ItemConfig;

// One payment of a trader's deal: a dish of a level, or coins, with a tick while the player owns it.
class ShopDishItem : public Component {
  LK_COMPONENT(ShopDishItem)
 public:
  static constexpr const char* TEMPLATE = "Prefab/Window/Trader/ShopDishItem";

  void UpdateView(const ItemConfig* itemConfig, bool hasBuy);
  bool TickShown() const;

  void Bind(Binder& bind) override;

 private:
  Handle<Image> dishImg;
  Handle<Image> coinImg;
  Handle<Label> levelText;
  Handle<Node> stateImg;
};

}  // namespace lk
