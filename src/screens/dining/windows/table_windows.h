#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/config/table_config.h"

namespace lk {

class Button;
class Image;
class Label;
class LocalizationText;
class Node;

// Buys one table level: pays, raises the level, and has the room show it, at once or, while the business-skill
// panel is open, when the panel closes. Both table windows end a purchase the same way.
bool BuyTableLevel(const TableLevelUnlockConfig& config, int tableId);

// One level of one table: its picture, name, description and gain, and whether it is in use, owned, buyable, or
// which condition is missing. The next level can be bought from here once the player's level allows it.
class TableInfoWindow : public WindowBase {
  LK_COMPONENT(TableInfoWindow)
 public:
  void Bind(Binder& bind) override;
  void AddEvent() override;

  void Init(const TableLevelUnlockConfig& config, int id);
  void BuyButtonClick();
  void CloseBtnClick() { Close(); }

 private:
  TableLevelUnlockConfig tableLevelUnlockConfig;
  int tableId = 0;
  Handle<Image> tableImg;
  Handle<LocalizationText> tableName;
  Handle<LocalizationText> description;
  Handle<LocalizationText> upRate;
  Handle<Node> unlock;
  Handle<Node> own;
  Handle<Node> usingStatus;
  Handle<Button> buyButton;
  Handle<Label> needMoney;
  Handle<Node> lockStatus;
  Handle<LocalizationText> unlockLevel;
  Handle<Node> unlockLevelTrick;
  Handle<LocalizationText> precondition;
  Handle<Node> preconditionTrick;
};

// A table's next level beside its current one, with the price; the button buys it.
class TableUpdateWindow : public WindowBase {
  LK_COMPONENT(TableUpdateWindow)
 public:
  void Bind(Binder& bind) override;
  void AddEvent() override;

  void Init(const TableLevelUnlockConfig& config, int id);
  void UpdateBtnClick();
  void CloseBtnClick() { Close(); }

 private:
  TableLevelUnlockConfig tableLevelConfig;
  int tableId = 0;
  Handle<Image> oldTableImg;
  Handle<Image> newTableImg;
  Handle<LocalizationText> oldName;
  Handle<LocalizationText> newName;
  Handle<Label> oldUpRate;
  Handle<Label> newUpRate;
  Handle<Label> needMoney;
  Handle<Button> updateBtn;
};

// A gain in percent as its shortest decimal text: 5 gives "5", 2.5 gives "2.5".
std::string ShortDecimal(float value);

}  // namespace lk
