#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Image;
class Label;
class LocalizationText;
class Node;
struct TableIdUnlockConfig;
struct TableLevelUnlockConfig;

// One level of one table: its chair, price and bonus, and whether it is owned, in use, for sale now or still
// locked. A tap opens the dining room's upgrade window for the next level, or its information window.
class OneTableItem : public Component {
  LK_COMPONENT(OneTableItem)
 public:
  static constexpr float kShineSeconds = 3.0f;

  void Init(const TableLevelUnlockConfig& config, int id);
  void ShowTableInfo();
  void ShowTipLight();
  void ShineAni(float aniTime);
  bool GetCanUnlockTagForTutorial() const { return canUnlockTagForTutorial; }
  Button* GetBuyBtnForTutorial() const;
  int TableLevel() const { return tableLevel; }
  bool Shining() const { return shineTweener.Active(); }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  Handle<Node> bgLight;
  Handle<Node> canUnlock;
  Handle<Node> locking;
  Handle<Node> usingStatus;
  Handle<Image> tableImg;
  Handle<Label> level;
  Handle<Label> unlockMoney;
  Handle<Label> lockingTips;
  Handle<Label> upRate;
  Handle<Node> cantUse;
  int tableLevel = 0;
  const TableLevelUnlockConfig* tableConfig = nullptr;
  int tableId = 0;
  bool canUnlockTagForTutorial = false;
  TweenHandle shineTweener;
};

// One table's row: its name and one cell per level, greyed over while its part of the dining room is closed.
class OneTableList : public Component {
  LK_COMPONENT(OneTableList)
 public:
  static constexpr const char* CELL_TEMPLATE = "Prefab/Window/BusinessSkill/OneTableItem";

  void Init(const TableIdUnlockConfig& table);
  void UpdateView();
  void InfoBtnClick();
  bool CheckIsFirstItemCanUnlock() const;
  OneTableItem* GetFirstItemIfCanUnlock() const;
  const std::vector<Handle<OneTableItem>>& Cells() const { return allTableItem; }
  Node* Info() const { return info.Get(); }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  Handle<Node> content;
  Handle<LocalizationText> tableName;
  Handle<Node> cantUse;
  Handle<Node> info;
  std::string cellTemplate = CELL_TEMPLATE;
  const TableIdUnlockConfig* tableIdUnlockConfig = nullptr;
  std::vector<Handle<OneTableItem>> allTableItem;
};

// The sub-scene of the dining room that a table stands in and that must be open for it: -1 for none.
int TableSubScene(int tableId);

}  // namespace lk
