/*
 * Works out what each table level looks like from three inputs: the table's current level, the
 * player's level and whether the table's room is open. A row creates one cell per configured
 * level, and a redraw runs the cells' Init again on the same config entries, so Init has to be
 * repeatable. The for-sale flag it leaves behind is what the tutorial lookups read later. A tap on
 * a cell compares the levels afresh before choosing a window.
 */
#include "screens/panels/skills/one_table_list.h"

#include <string>

#include <fmt/format.h>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "foundation/util/num_util.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/records/config/table_config.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/store_scene_svr.h"
#include "rules/services/table_svr.h"
#include "screens/dining/windows/table_windows.h"
#include "screens/panels/skills/buy_table_scroll_view.h"

namespace lk {

LK_REGISTER_COMPONENT(OneTableItem);
LK_REGISTER_COMPONENT(OneTableList);

namespace {

constexpr int kNoSubScene = -1;

int PlayerLevel() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }

bool SubSceneLocked(int subScene) {
  // The none value is -1 because 0 is a real sub-scene. If the scene service is missing, a table
  // that needs a sub-scene counts as locked.
  return subScene != kNoSubScene &&
         (StoreSceneSvr::INSTANCE == nullptr || !StoreSceneSvr::INSTANCE->GetSubSceneUnLockState(subScene));
}

// The float's shortest decimal text, as a bonus is written: 5 is "5", 7.5 is "7.5".
std::string GainText(float gain) { return fmt::format("{}", gain); }

}  // namespace

// Tables 4 to 6 give 0 and tables 7 to 9 give 2; the others, such as 1 to 3, give -1 and need no
// extra room.
int TableSubScene(int tableId) {
  constexpr int kLeftRoom = 0;
  constexpr int kRightRoom = 2;
  if (tableId >= 4 && tableId <= 6) {
    return kLeftRoom;
  }
  if (tableId >= 7 && tableId <= 9) {
    return kRightRoom;
  }
  return kNoSubScene;
}

// -- A cell --

void OneTableItem::Bind(Binder& bind) {
  bind("bgLight", bgLight);
  bind("canUnlock", canUnlock);
  bind("locking", locking);
  bind("usingStatus", usingStatus);
  bind("tableImg", tableImg);
  bind("level", level);
  bind("unlockMoney", unlockMoney);
  bind("lockingTips", lockingTips);
  bind("upRate", upRate);
  bind("cantUse", cantUse);
}

void OneTableItem::Awake() {
  if (auto* button = GetNode().GetComponent<Button>()) {
    button->onClick.Add(this, &OneTableItem::ShowTableInfo);
  }
}

void OneTableItem::Init(const TableLevelUnlockConfig& config, int id) {
  // Only the address is kept for later taps, so the config entry must outlive the cell.
  tableConfig = &config;
  tableId = id;
  tableLevel = config.tableLevel;
  tableImg->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetChairPic(tableLevel) : "");
  level->SetText("Lv." + std::to_string(tableLevel));
  unlockMoney->SetText(NumUtil::ConvertNumber(config.unlockCost));
  upRate->SetText("+" + GainText(config.gain) + "%");
  // Level 0 means the table is not bought yet, and it is also the value used when there is no
  // table service.
  const int current = TableSvr::INSTANCE != nullptr ? TableSvr::INSTANCE->GetTableLevel(tableId) : 0;
  const int maxTableId = TableSvr::INSTANCE != nullptr ? TableSvr::INSTANCE->GetMaxTableId() : 1;
  const bool belowLevel = PlayerLevel() < config.unlockLevel;
  // Cleared on each run, since a cell that was for sale may since have been bought.
  canUnlockTagForTutorial = false;
  // Tables are bought in order: with 3 as the highest id, table 4 goes on to the checks below
  // while table 5 stops here. Higher levels of an unbought table need no such test, because at
  // level 0 only level 1 can equal current + 1.
  if (tableLevel == 1 && tableId > maxTableId + 1) {
    // A table two or more beyond the last one bought.
    canUnlock->SetActive(false);
    locking->SetActive(true);
    usingStatus->SetActive(false);
    lockingTips->SetText("Lv." + std::to_string(config.unlockLevel));
    lockingTips->GetNode().SetActive(belowLevel);
    return;
  }
  canUnlock->SetActive(false);
  // With the table at level 2, level 1 shows neither lock nor in-use mark, level 2 is in use,
  // level 3 is for sale if the player's level suffices, and level 4 stays locked. The player's
  // level is tested first, so a next level that is still too high shows the level needed instead
  // of the offer.
  if (current < tableLevel) {
    locking->SetActive(true);
    usingStatus->SetActive(false);
    if (belowLevel) {
      lockingTips->SetText("Lv." + std::to_string(config.unlockLevel));
      lockingTips->GetNode().SetActive(true);
    } else if (tableLevel == current + 1) {
      canUnlockTagForTutorial = true;
      canUnlock->SetActive(true);
      locking->SetActive(false);
      lockingTips->GetNode().SetActive(false);
      tableImg->SetColor(Color::White());
    } else {
      // The player's level is high enough but an earlier table level is missing, so the lock stays
      // without a level hint.
      lockingTips->GetNode().SetActive(false);
    }
  } else {
    locking->SetActive(false);
    lockingTips->GetNode().SetActive(false);
    usingStatus->SetActive(current == tableLevel);
  }
  const int subScene = TableSubScene(tableId);
  if (subScene == kNoSubScene) {
    return;
  }
  const bool closed = SubSceneLocked(subScene);
  cantUse->SetActive(closed);
  // The button is set both ways, so a cell disabled while the room was closed can be tapped again
  // on the redraw after it opens.
  if (auto* button = GetNode().GetComponent<Button>()) {
    button->SetInteractable(!closed);
  }
  if (closed) {
    locking->SetActive(false);
    usingStatus->SetActive(false);
  }
}

void OneTableItem::ShowTableInfo() {
  if (tableConfig == nullptr || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  // A tap ends the hint. With the light inactive, the completion check in ShineAni does not start
  // another turn.
  bgLight->SetActive(false);
  shineTweener.Kill();
  const int current = TableSvr::INSTANCE != nullptr ? TableSvr::INSTANCE->GetTableLevel(tableId) : 0;
  // The upgrade window is for a table already owned. At level 2, a tap on level 3 opens it if the
  // player's level allows; at level 0, a tap on level 1 goes to the information window.
  if (current > 0 && tableLevel == current + 1 && PlayerLevel() >= tableConfig->unlockLevel) {
    if (auto* window = WindowMgr::INSTANCE->Show<TableUpdateWindow>()) {
      window->Init(*tableConfig, tableId);
    }
    return;
  }
  // Every other level opens the information window, which also tells why a level cannot be bought yet.
  if (auto* window = WindowMgr::INSTANCE->Show<TableInfoWindow>()) {
    window->Init(*tableConfig, tableId);
  }
}

void OneTableItem::ShowTipLight() {
  bgLight->SetActive(true);
  ShineAni(kShineSeconds);
}

void OneTableItem::ShineAni(float aniTime) {
  // Ends a turn still running, so two tweens never drive the same light.
  shineTweener.Kill();
  Handle<OneTableItem> self(this);
  // Each turn goes a full 360 degrees on from the present angle at constant speed, and its
  // completion starts the next, so the light spins until it is hidden. The handle covers a cell
  // destroyed in mid-turn.
  shineTweener = Tweens::Rotate(*bgLight, bgLight->LocalRotation() + 360.0f, aniTime)
                     .SetEase(Ease::LINEAR)
                     .OnComplete([self, aniTime] {
                       if (self && self->bgLight->ActiveSelf()) {
                         self->ShineAni(aniTime);
                       }
                     });
}

Button* OneTableItem::GetBuyBtnForTutorial() const { return GetNode().GetComponent<Button>(); }

// -- A row --

void OneTableList::Bind(Binder& bind) {
  bind("content", content);
  bind("tableName", tableName);
  bind("cantUse", cantUse);
  bind("info", info);
  bind.Field("cell-template", cellTemplate);
}

void OneTableList::Awake() {
  if (auto* button = info->GetComponent<Button>()) {
    button->onClick.Add(this, &OneTableList::InfoBtnClick);
  }
}

// Meant to run once per row: it appends cells, so a second call would add another full set.
// UpdateView is the way to redraw.
void OneTableList::Init(const TableIdUnlockConfig& table) {
  tableIdUnlockConfig = &table;
  tableName->SetKeyWithNonLocalizationParam("table_info_number", {std::to_string(table.tableId)});
  const int subScene = TableSubScene(table.tableId);
  if (subScene != kNoSubScene) {
    cantUse->SetActive(SubSceneLocked(subScene));
  }
  for (const TableLevelUnlockConfig& entry : table.tableUnlockList) {
    Node& cell = Engine::Get().Templates().Instantiate(cellTemplate, *content);
    auto* item = cell.GetComponent<OneTableItem>();
    item->Init(entry, table.tableId);
    allTableItem.emplace_back(item);
  }
}

void OneTableList::UpdateView() {
  if (tableIdUnlockConfig == nullptr) {
    return;
  }
  const int subScene = TableSubScene(tableIdUnlockConfig->tableId);
  if (subScene != kNoSubScene) {
    cantUse->SetActive(SubSceneLocked(subScene));
  }
  // Cell i was made from entry i, so the shared index pairs them again; a cell that is gone is
  // skipped without shifting the others.
  for (std::size_t i = 0; i < allTableItem.size() && i < tableIdUnlockConfig->tableUnlockList.size(); ++i) {
    if (allTableItem[i]) {
      allTableItem[i]->Init(tableIdUnlockConfig->tableUnlockList[i], tableIdUnlockConfig->tableId);
    }
  }
}

void OneTableList::InfoBtnClick() {
  // The info box belongs to the scroll view and is shared by the rows, so the row only passes on
  // its button's position; with no view open the press does nothing.
  if (BuyTableScrollView::instance != nullptr) {
    BuyTableScrollView::instance->ShowInfoBtn(info->WorldPosition());
  }
}

// Looks at the front cell alone, using the flag from its last Init, so a table whose later level
// is for sale does not count.
bool OneTableList::CheckIsFirstItemCanUnlock() const {
  return !allTableItem.empty() && allTableItem.front() && allTableItem.front()->GetCanUnlockTagForTutorial();
}

OneTableItem* OneTableList::GetFirstItemIfCanUnlock() const {
  return CheckIsFirstItemCanUnlock() ? allTableItem.front().Get() : nullptr;
}

}  // namespace lk
