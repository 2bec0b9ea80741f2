#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/ui/scroll_list.h"
#include "rules/records/config/dish_config.h"
#include "screens/board/build_dish_button_render.h"

namespace lk {

class Button;
class Node;

// A horizontal list of build buttons over the rows of one dish table, unlocked dishes first, then by unlock
// level and id. A dish unlocked while the list is shown moves into the unlocked group.
class BottomScrollList : public ScrollListHorizontal<BuildDishEntry> {
 public:
  static constexpr int ITEM_WIDTH = 120;
  static constexpr int ITEM_HEIGHT = 130;

  void Init();
  void OnDestroy() override;
  void Reorder();
  int FindIndexByDishId(int dishId) const;
  void ScrollToDishId(int dishId);
  void SetActive(bool active);

 protected:
  virtual const std::vector<DishConfig>& GetDishConfigList() const = 0;

 private:
  void OnDishUnlock(const DishConfig& config);
};

class BottomNormalDishScrollList : public BottomScrollList, public SingleInstance<BottomNormalDishScrollList> {
  LK_COMPONENT(BottomNormalDishScrollList)
 public:
  int FindFirstFormulaUnlockDishIndex() const;

 protected:
  const std::vector<DishConfig>& GetDishConfigList() const override;
};

class BottomSpecialDishScrollList : public BottomScrollList, public SingleInstance<BottomSpecialDishScrollList> {
  LK_COMPONENT(BottomSpecialDishScrollList)
 protected:
  const std::vector<DishConfig>& GetDishConfigList() const override;
};

// The toggle between the two lists: up shows the normal dishes, down the big ones.
class SwitchButton : public Component, public SingleInstance<SwitchButton> {
  LK_COMPONENT(SwitchButton)
 public:
  void Bind(Binder& bind) override;
  void Start() override;
  void OnClick();
  void SetOnTop(bool newOnTop);
  void ToTop();
  void ToBottom();
  bool OnTop() const { return onTop; }

 private:
  Handle<Node> buttonRectTransform;
  Handle<Button> button;
  int diffY = 0;
  bool onTop = true;
};

// The bottom bar: fills both lists a moment after the home scene starts and shows the normal one.
class BottomMgr : public Component, public SingleInstance<BottomMgr> {
  LK_COMPONENT(BottomMgr)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void Init();
  // The lists at once, for a bar whose layout is already applied.
  void Fill();
  void ChangeBottomScrollList(bool showNormalDish);
  int ScrollToFirstFormulaUnlockNormalDishButtonAndGetIndex();
  // The view of a build button by its place in the list; null while it is scrolled out of sight.
  BuildDishButtonRender* GetBuildNormalDishButton(int index) const;
  BuildDishButtonRender* GetBuildSpecialDishButton(int index) const;
  // Lets the player scroll both lists sideways, or holds them still (the buttons still take taps).
  void EnableHorizontal(bool enable);

 private:
  Handle<BottomNormalDishScrollList> normalList;
  Handle<BottomSpecialDishScrollList> specialList;
  bool filled = false;
};

}  // namespace lk
