#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Image;
class LocalizationText;
class Node;

// One reward, price or stock entry as every window shows it: a picture on a cream card with its count in the
// corner and, for dishes, a level badge. Include "Prefab/Window/Common/ItemCell" and fill it from code; the
// cell is also a pooled type for lists of rewards.
class ItemCell : public Component {
  LK_COMPONENT(ItemCell)
 public:
  // A picture by sprite name and a count; a count of 1 or less shows none, large ones are shortened ("12.5k").
  void Show(const std::string& sprite, std::int64_t count);
  // A level badge for dishes; 0 hides it.
  void SetLevel(int level);
  void SetCount(std::int64_t count);

  const std::string& Sprite() const { return spriteName; }
  Image* Icon() const { return icon.Get(); }
  LocalizationText* CountText() const { return countText.Get(); }

  void Bind(Binder& bind) override;

 private:
  Handle<Image> icon;
  Handle<LocalizationText> countText;
  Handle<Node> levelBadge;
  Handle<LocalizationText> levelText;
  std::string spriteName;
};

}  // namespace lk
