#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Node;
class OneTableItem;
class OneTableList;

// The tables tab: one row per table of the dining room, built when the tab first shows. After a level-up that
// made a table level purchasable it scrolls once to the first such step and lights its cell. The table windows
// and the table service's upgrades redraw every cell.
class BuyTableScrollView : public Component {
  LK_COMPONENT(BuyTableScrollView)
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefab/Window/BusinessSkill/OneTableList";

  // The tables tab that is open, if any.
  static inline BuyTableScrollView* instance = nullptr;

  void Init();
  void UpdateView();
  void ScrollToTarget(int x, int y);
  void ShowInfoBtn(glm::vec3 worldPosition);
  void CloseInfoBtn();
  OneTableItem* ScrollViewMoveUpTwoItemForTutorial();
  const std::vector<Handle<OneTableList>>& Rows() const { return allTable; }
  Node* InfoWindow() const { return infoWindow.Get(); }

  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTableUpgrade(int tableId);
  bool ScrollToRow(int x);

  Handle<Node> content;
  Handle<Node> infoWindow;
  Handle<Button> mask;
  Handle<Node> info;
  std::string rowTemplate = ROW_TEMPLATE;
  std::vector<Handle<OneTableList>> allTable;
};

}  // namespace lk
