#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Image;
class Label;
class LocalizationText;
class Node;
struct DishConfig;

// One dish of the handbook's list: its picture at its highest level (greyed while locked), its name and the
// highest level reached. A tap opens its detail.
class DishHandbookItem : public Component {
  LK_COMPONENT(DishHandbookItem)
 public:
  void UpdateView(const DishConfig& dish);
  void OnTap();
  const DishConfig* Dish() const { return dishViewConfig; }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  Handle<Image> dishImage;
  Handle<LocalizationText> dishNameText;
  Handle<Label> dishLvText;
  std::string levelTemplate;
  const DishConfig* dishViewConfig = nullptr;
};

// The dish list of the handbook: the unlocked dishes first, in the order the player unlocked them, then every
// other dish in table order, normal before special, with a count of those unlocked.
class DishHandbook : public Component {
  LK_COMPONENT(DishHandbook)
 public:
  static constexpr const char* ITEM_TEMPLATE = "Prefab/Window/Handbook/DishHandbookItem";

  void ShowHandbookList();
  const std::vector<Handle<DishHandbookItem>>& Items() const { return itemList; }

  void Bind(Binder& bind) override;

 private:
  void CheckItem(std::size_t num);

  Handle<Label> unlockPreText;
  Handle<Node> content;
  std::string itemTemplate = ITEM_TEMPLATE;
  std::vector<Handle<DishHandbookItem>> itemList;
};

}  // namespace lk
