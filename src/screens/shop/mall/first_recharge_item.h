#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Image;
class LocalizationText;

// A small star that twinkles on an item cell: each showing picks afresh whether it is seen, where near its
// place it sits and how large it is.
class MallItemStar : public Component {
  LK_COMPONENT(MallItemStar)
 public:
  void Init();
  void RanRotate();

 private:
  glm::vec2 startPos{0.0f};
  bool hadInit = false;
};

// One item of the first-charge bag: its picture and name, with a few stars. Cells are pooled.
class FirstRechargeItem : public Component {
  LK_COMPONENT(FirstRechargeItem)
 public:
  void Bind(Binder& bind) override;
  void Init(const ItemConfig* item);
  void Remove();
  const ItemConfig& Config() const { return config; }

 private:
  std::vector<Handle<MallItemStar>> starList;
  Handle<LocalizationText> nameText;
  Handle<Image> iconImage;
  ItemConfig config;
};

}  // namespace lk
