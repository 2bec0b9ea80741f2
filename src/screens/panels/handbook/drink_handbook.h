#pragma once

#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Image;
class Label;
class LocalizationText;
class Node;
struct DrinkConfig;

// One drink of the handbook: its picture, name and stock, or the level that brings it.
class DrinkHandBookItem : public Component {
  LK_COMPONENT(DrinkHandBookItem)
 public:
  void UpdateView(const DrinkConfig* drink);
  void OnTap();
  const DrinkConfig* Drink() const { return drinkViewConfig; }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  Handle<LocalizationText> drinkNameText;
  Handle<Node> lockImage;
  Handle<Image> drinkImage;
  Handle<Label> lvOrCntText;
  const DrinkConfig* drinkViewConfig = nullptr;
  Color lvColor{0.53f, 0.35f, 0.18f, 1.0f};
  Color cntColor{0.28f, 0.48f, 0.16f, 1.0f};
};

// The drink list of the handbook, those within the player's level first, each part by unlock level. It is built
// at its first showing in a window and kept.
class DrinkHandBookWindow : public Component {
  LK_COMPONENT(DrinkHandBookWindow)
 public:
  static constexpr const char* ITEM_TEMPLATE = "Prefab/Window/Handbook/DrinkHandBookItem";

  void FirstInit();
  void ShowHandbookList() { FirstInit(); }
  const std::vector<Handle<DrinkHandBookItem>>& Items() const { return items; }

  void Bind(Binder& bind) override;

 private:
  Handle<Label> unlockPreText;
  Handle<Node> content;
  std::string drinkHandBookItem = ITEM_TEMPLATE;
  std::vector<Handle<DrinkHandBookItem>> items;
  bool hadInit = false;
};

// A drink's page: picture, name, the level that brings it, and its description.
class DrinkDetailWindow : public Component {
  LK_COMPONENT(DrinkDetailWindow)
 public:
  void UpdateData(const DrinkConfig* drink);
  const DrinkConfig* Drink() const { return drinkViewConfig; }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  Handle<Button> backBtn;
  Handle<Image> drinkImage;
  Handle<LocalizationText> drinkNameText;
  Handle<LocalizationText> drinkDescriptionText;
  Handle<LocalizationText> unlockText;
  const DrinkConfig* drinkViewConfig = nullptr;
};

}  // namespace lk
