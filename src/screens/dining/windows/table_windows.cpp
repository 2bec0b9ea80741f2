/*
 * Fills the two table windows from a level's config and carries out the purchases of both through
 * BuyTableLevel. Each Init copies the config and the table id, and the click handler later passes
 * them on. A successful purchase closes the window; a failed one leaves it open and tells the
 * player that coins are short. TableInfoWindow also raises an event for either outcome.
 */
#include "screens/dining/windows/table_windows.h"

#include <fmt/format.h>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/util/num_util.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/table_event_holder.h"
#include "rules/records/config/table_config_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/table_svr.h"
#include "screens/dining/dining_ports.h"

namespace lk {

LK_REGISTER_COMPONENT(TableInfoWindow);
LK_REGISTER_COMPONENT(TableUpdateWindow);
LK_REGISTER_WINDOW(TableInfoWindow, "Prefab/Window/Table/TableInfoWindow");
LK_REGISTER_WINDOW(TableUpdateWindow, "Prefab/Window/Table/TableUpdateWindow");

namespace {
// Without a TextureMgr the path is built here: level 3 gives "texture/home/chair/tables3".
std::string ChairPic(int level) {
  return TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetChairPic(level)
                                         : fmt::format("texture/home/chair/tables{0}", level);
}
// Level 3 with "name" gives the key "table_info_3_name".
std::string LevelKey(int level, const char* what) { return fmt::format("table_info_{0}_{1}", level, what); }
}  // namespace

std::string ShortDecimal(float value) { return fmt::format("{}", value); }

bool BuyTableLevel(const TableLevelUnlockConfig& config, int tableId) {
  // Payment comes first: a missing UserSvr or a refused ReduceCoin returns false before the
  // table's level is touched.
  if (UserSvr::INSTANCE == nullptr || !UserSvr::INSTANCE->ReduceCoin(config.unlockCost)) {
    return false;
  }
  if (TableSvr::INSTANCE != nullptr) {
    TableSvr::INSTANCE->UpgradeTable(tableId);
  }
  // The signal is raised here only when the refresh returns false. It follows UpgradeTable, so its
  // listeners run after the level has been raised.
  if (!DiningPorts::RefreshOpenTableList()) {
    TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.Raise();
  }
  return true;
}

void TableInfoWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("tableImg", tableImg);
  bind("tableName", tableName);
  bind("description", description);
  bind("upRate", upRate);
  bind("unlock", unlock);
  bind("own", own);
  bind("usingStatus", usingStatus);
  bind("buyButton", buyButton);
  bind("needMoney", needMoney);
  bind("lockStatus", lockStatus);
  bind("unlockLevel", unlockLevel);
  bind("unlockLevelTrick", unlockLevelTrick);
  bind("precondition", precondition);
  bind("preconditionTrick", preconditionTrick);
}

void TableInfoWindow::AddEvent() { buyButton->onClick.Add(this, &TableInfoWindow::BuyButtonClick); }

void TableInfoWindow::Init(const TableLevelUnlockConfig& config, int id) {
  // The click handler pays from this copy, so the price charged is the one Init was given.
  tableLevelUnlockConfig = config;
  tableId = id;
  const int c = config.tableLevel;
  if (title) {
    title->SetKeyWithNonLocalizationParam("table_info_number", {std::to_string(id)});
  }
  precondition->SetKeyWithParam("table_info_last_level_bought");
  tableImg->SetSprite(ChairPic(c));
  tableName->SetKeyWithParam(LevelKey(c, "name"));
  description->SetKeyWithParam(LevelKey(c, "description"));
  upRate->SetKeyWithNonLocalizationParam("table_info_lift_income", {ShortDecimal(config.gain)});

  // Here t is the table's present level, c the level shown and p the player's level; without the
  // services t is 0 and p is 1. For a table at level 2, c = 1 is owned, c = 2 is in use, c = 3 is
  // next to buy and c = 4 has to wait for 3.
  const int t = TableSvr::INSTANCE != nullptr ? TableSvr::INSTANCE->GetTableLevel(id) : 0;
  const int p = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  if (t < c) {
    // Every level above the present one starts out as locked; the buyable case below then undoes
    // this.
    unlock->SetActive(false);
    lockStatus->SetActive(true);
    unlockLevel->SetKeyWithNonLocalizationParam("table_info_unlock_level", {std::to_string(config.unlockLevel)});
    // Too low a player level hides this mark and also rules out the buyable branch, even for the
    // next level.
    if (p < config.unlockLevel) {
      unlockLevelTrick->SetActive(false);
    } else if (c == t + 1) {
      // Both conditions hold: the level is the very next one and the player has reached
      // unlockLevel, so the locked view gives way to the price and the buy button.
      tableImg->SetColor(Color::White());
      unlock->SetActive(true);
      lockStatus->SetActive(false);
      own->SetActive(false);
      usingStatus->SetActive(false);
      buyButton->GetNode().SetActive(true);
      needMoney->SetText(std::to_string(config.unlockCost));
    }
    // The level before this one is not bought yet. At t = 1, level 3 hides the mark (1 < 2), while
    // level 2 leaves it as it is (1 < 1 fails).
    if (t < c - 1) {
      preconditionTrick->SetActive(false);
    }
  } else if (t > c) {
    unlock->SetActive(true);
    lockStatus->SetActive(false);
    own->SetActive(true);
    usingStatus->SetActive(false);
    buyButton->GetNode().SetActive(false);
    needMoney->SetText(std::to_string(config.unlockCost));
  } else {
    unlock->SetActive(true);
    lockStatus->SetActive(false);
    own->SetActive(false);
    usingStatus->SetActive(true);
    buyButton->GetNode().SetActive(false);
  }
}

void TableInfoWindow::BuyButtonClick() {
  if (!Interactable()) {
    return;
  }
  if (BuyTableLevel(tableLevelUnlockConfig, tableId)) {
    // Close comes before the success event, so its listeners run after the window has been told to
    // close.
    Close();
    TableEventHolder::TableInfoWindowBuyTableSuccess.Raise(tableId);
    return;
  }
  if (WindowMgr::INSTANCE != nullptr) {
    // During the hard tutorial the SubsidyWindow is held back and only the toast appears.
    if (!DiningPorts::IsInHardTutorial()) {
      WindowMgr::INSTANCE->ShowByName("SubsidyWindow");
    }
    WindowMgr::INSTANCE->ShowCoinNotEnoughToast();
  }
  TableEventHolder::TableInfoWindowBuyTableFail.Raise(tableId);
}

void TableUpdateWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("oldTableImg", oldTableImg);
  bind("newTableImg", newTableImg);
  bind("oldName", oldName);
  bind("newName", newName);
  bind("oldUpRate", oldUpRate);
  bind("newUpRate", newUpRate);
  bind("needMoney", needMoney);
  bind("updateBtn", updateBtn);
}

void TableUpdateWindow::AddEvent() { updateBtn->onClick.Add(this, &TableUpdateWindow::UpdateBtnClick); }

void TableUpdateWindow::Init(const TableLevelUnlockConfig& config, int id) {
  tableLevelConfig = config;
  tableId = id;
  const int c = config.tableLevel;
  if (title) {
    title->SetKeyWithNonLocalizationParam("table_info_number", {std::to_string(id)});
  }
  // The old side is taken as c - 1 without asking TableSvr, so the caller has to pass the config
  // of the table's next level.
  oldTableImg->SetSprite(ChairPic(c - 1));
  newTableImg->SetSprite(ChairPic(c));
  const TableLevelUnlockConfig* previous =
      TableConfigMgr::INSTANCE != nullptr ? TableConfigMgr::INSTANCE->GetUnlockInfo(id, c - 1) : nullptr;
  // With no config row for the level below, the old gain reads "0%".
  oldUpRate->SetText(ShortDecimal(previous != nullptr ? previous->gain : 0.0f) + "%");
  newUpRate->SetText(ShortDecimal(config.gain) + "%");
  oldName->SetKeyWithParam(LevelKey(c - 1, "name"));
  newName->SetKeyWithParam(LevelKey(c, "name"));
  needMoney->SetText(NumUtil::ConvertNumber(config.unlockCost));
}

void TableUpdateWindow::UpdateBtnClick() {
  if (!Interactable()) {
    return;
  }
  if (BuyTableLevel(tableLevelConfig, tableId)) {
    Close();
    return;
  }
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowCoinNotEnoughToastAndWindow();
  }
}

}  // namespace lk
