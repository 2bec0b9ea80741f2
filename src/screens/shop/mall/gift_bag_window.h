#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/config/item_config.h"
#include "screens/shop/mall/mall_enums.h"

namespace lk {

class Armature;
class Button;
class Image;
class LocalizationText;
class Node;

// One granted item leaping out of the gift box. Cells are pooled.
class GiftBagItem : public Component {
  LK_COMPONENT(GiftBagItem)
 public:
  void Bind(Binder& bind) override;
  void Init(const ItemConfig* item);
  // Grows and jumps from `start` (world) back to its own place over `seconds`, then runs `action`; only once.
  void ShowAni(glm::vec2 start, const std::function<void()>& action, float seconds);
  void Remove();
  RewardShowEnum ShowState() const { return showState; }
  const ItemConfig& Config() const { return config; }

 private:
  ItemConfig config;
  Handle<Image> iconImage;
  Handle<LocalizationText> nameText;
  RewardShowEnum showState = RewardShowEnum::PREPARE;
};

// Shows what a purchase granted: a gift box opens and lets the items out one by one. A tap shows them all at
// once; once the last has landed a tap closes the window. It grants nothing itself.
class GiftBagWindow : public WindowBase {
  LK_COMPONENT(GiftBagWindow)
 public:
  static constexpr float CELL_SECONDS = 0.5f;

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Close() override;
  void OnCloseButton() override { GetClick(); }

  // One item; none removes the window at once.
  void Init(const ItemConfig* item);
  // Missing entries are dropped; with none left the window is removed at once.
  void Init(const std::vector<ItemConfig>& list);
  void GetClick();
  void ShowAni();
  void ShowAll();
  void ShowEnd();

  RewardShowEnum ShowState() const { return showState; }
  const std::vector<Handle<GiftBagItem>>& ShowItemList() const { return showItemList; }

 private:
  Routine Steps();
  void ShowCell(std::size_t index);

  Handle<Node> itemLayout;
  Handle<Armature> boxTran;
  Handle<Node> titleText;
  Handle<Image> bgLight;
  Handle<Node> titleStar;
  Handle<Button> tapArea;
  std::vector<ItemConfig> showConfigList;
  std::vector<Handle<GiftBagItem>> showItemList;
  RewardShowEnum showState = RewardShowEnum::PREPARE;
  TaskId aniCor = 0;
};

}  // namespace lk
