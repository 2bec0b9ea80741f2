#pragma once

#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/handle.h"
#include "presentation/ui/tabbed_window.h"

namespace lk {

class Button;
class CookbookInventoryItem;
class DishStudyItem;
class Node;
class ScrollView;

// Business skills: the tables of the dining room level by level, the study of every dish, and the dishes in
// stock. It opens on the tables; the study and stock rows are made when their tab is first chosen and reused.
// Closing it tells the task window to redraw and lets the dining room play the table animations it held back.
class BusinessSkillWindow : public TabbedWindow {
  LK_COMPONENT(BusinessSkillWindow)
 public:
  enum Tab : std::size_t { TABLE_TAB = 0, DISH_STUDY_TAB = 1, INVENTORY_TAB = 2 };
  static constexpr const char* STUDY_ROW_TEMPLATE = "Prefab/Window/BusinessSkill/DishStudyItem";
  static constexpr const char* INVENTORY_ROW_TEMPLATE = "Prefab/Window/BusinessSkill/CookbookInventoryItem";

  void BuyTableBtnClick() { SelectTab(TABLE_TAB); }
  void DishStudyBtnClick() { SelectTab(DISH_STUDY_TAB); }
  void InventoryBtnClick() { SelectTab(INVENTORY_TAB); }
  void Close() override;
  void OnCloseButton() override { Close(); }

  Button* GetDishStudyBtnForTutorial() const;
  DishStudyItem* GetFirstItemForTutorial() const;
  const std::vector<Handle<DishStudyItem>>& StudyRows() const { return dishStudyItemList; }
  const std::vector<Handle<CookbookInventoryItem>>& InventoryRows() const { return inventoryItemList; }

  void Bind(Binder& bind) override;

 protected:
  void OnTabSelected(std::size_t index) override;

 private:
  void CheckDishStudyListItem(std::size_t count);
  void CheckInventoryListItem(std::size_t count);
  void CloseItemVisible();
  void ShowDishStudy();
  void ShowInventory();

  // The rows go into each list's content.
  Handle<ScrollView> dishStudyContent;
  Handle<ScrollView> inventoryContent;
  Handle<Node> inventoryEmpty;
  std::string studyRowTemplate = STUDY_ROW_TEMPLATE;
  std::string inventoryRowTemplate = INVENTORY_ROW_TEMPLATE;
  std::vector<Handle<DishStudyItem>> dishStudyItemList;
  std::vector<Handle<CookbookInventoryItem>> inventoryItemList;
  Color selectColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color unselectColor{0.29f, 0.165f, 0.11f, 1.0f};
};

}  // namespace lk
