/*
 * Builds the table rows once in Start, then keeps them and refreshes their cells whenever a table
 * is upgraded or the dining room asks for it. The static instance is the way in for code that
 * holds no pointer to the view: the dining room's port and the rows' info buttons. Scrolling works
 * from table and level numbers that count from 1, while the row and cell vectors count from 0.
 * Teardown takes back the instance, the listeners and any pending scroll.
 */
#include "screens/panels/skills/buy_table_scroll_view.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/util/log.h"
#include "rules/events/table_event_holder.h"
#include "rules/records/config/table_config_mgr.h"
#include "rules/services/table_svr.h"
#include "screens/dining/dining_ports.h"
#include "screens/panels/skills/one_table_list.h"

namespace lk {

LK_REGISTER_COMPONENT(BuyTableScrollView);

void BuyTableScrollView::Bind(Binder& bind) {
  bind("content", content);
  bind("infoWindow", infoWindow);
  bind("mask", mask);
  bind("info", info);
  bind.Field("row-template", rowTemplate);
}

void BuyTableScrollView::Start() {
  instance = this;
  // The dining room's table windows redraw the open page after a purchase, and learn from the answer whether
  // to hold the room's upgrade animation until the panel closes.
  DiningPorts::refreshOpenTableList = [] {
    if (instance == nullptr) {
      return false;
    }
    instance->UpdateView();
    return true;
  };
  Init();
  mask->onClick.Add(this, &BuyTableScrollView::CloseInfoBtn);
  TableEventHolder::ON_TABLE_UPGRADE.Add(this, &BuyTableScrollView::OnTableUpgrade);
}

void BuyTableScrollView::OnDestroy() {
  // Another view may have taken over the instance in its own Start, so it is cleared only if it
  // still points here.
  if (instance == this) {
    instance = nullptr;
  }
  if (Button* button = mask.Get()) {
    button->onClick.RemoveOwner(this);
  }
  TableEventHolder::ON_TABLE_UPGRADE.RemoveOwner(this);
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->StopDelaysOf(this);
  }
}

void BuyTableScrollView::Init() {
  if (TableConfigMgr::INSTANCE == nullptr) {
    return;
  }
  for (const TableIdUnlockConfig& table : TableConfigMgr::INSTANCE->GetTableUnlockAll()) {
    Node& row = Engine::Get().Templates().Instantiate(rowTemplate, *content);
    auto* list = row.GetComponent<OneTableList>();
    // The rows keep the config's order, and ScrollToRow takes table id n to be at index n - 1.
    allTable.emplace_back(list);
    list->Init(table);
  }
  if (TableSvr::INSTANCE == nullptr || !TableSvr::INSTANCE->GetNeedScroll()) {
    return;
  }
  const auto [fx, fy] = TableSvr::INSTANCE->CheckFirstCanUnlock();
  const int x = static_cast<int>(std::floor(fx));
  const int y = static_cast<int>(std::floor(fy));
  Log::Info("第一张可以解锁的位置{0},{1}", x, y);
  // The pair 0, 0 stands for no step to go to, as real ids and levels start at 1; SetNeedScroll is
  // then not called.
  if (x == 0 && y == 0) {
    return;
  }
  // On a later frame, once the rows have been laid out and can be measured.
  if (RefreshMgr::INSTANCE != nullptr) {
    Handle<BuyTableScrollView> self(this);
    // The handle is tested when the delay ends, as the view may be destroyed by then; passing this
    // as owner lets OnDestroy cancel the wait.
    RefreshMgr::INSTANCE->DelayDo(
        0.0f,
        [self, x, y] {
          if (self) {
            self->ScrollToTarget(x, y);
          }
        },
        this);
  }
  TableSvr::INSTANCE->SetNeedScroll();
}

bool BuyTableScrollView::ScrollToRow(int x) {
  // Table ids and levels count from 1.
  const auto rowIndex = static_cast<std::size_t>(x - 1);
  // For x = 0 the subtraction wraps to a huge index, so x is tested as a signed number first.
  if (x < 1 || rowIndex >= allTable.size() || !allTable[rowIndex]) {
    Log::Error("no table row {0} to scroll to", x);
    return false;
  }
  Node& row = allTable[rowIndex]->GetNode();
  // Moves the content vertically and keeps its x. A row 200 high at local y -500 gives -100 + 500
  // = 400, which brings the top edge of a row centred on its position to the parent's origin.
  content->SetLocalPosition(glm::vec2(content->LocalPosition().x, -0.5f * row.Size().y - row.LocalPosition().y));
  return true;
}

void BuyTableScrollView::ScrollToTarget(int x, int y) {
  if (!ScrollToRow(x)) {
    return;
  }
  const auto rowIndex = static_cast<std::size_t>(x - 1);
  const auto& cells = allTable[rowIndex]->Cells();
  const auto cellIndex = static_cast<std::size_t>(y - 1);
  if (y >= 1 && cellIndex < cells.size() && cells[cellIndex]) {
    cells[cellIndex]->ShowTipLight();
  }
}

void BuyTableScrollView::UpdateView() {
  for (const auto& row : allTable) {
    if (row) {
      row->UpdateView();
    }
  }
}

// The id is ignored and all rows are redrawn, because buying a table also changes which other
// tables' cells are locked.
void BuyTableScrollView::OnTableUpgrade(int) { UpdateView(); }

void BuyTableScrollView::ShowInfoBtn(glm::vec3 worldPosition) {
  info->SetWorldPosition(glm::vec2(worldPosition));
  infoWindow->SetActive(true);
}

void BuyTableScrollView::CloseInfoBtn() { infoWindow->SetActive(false); }

OneTableItem* BuyTableScrollView::ScrollViewMoveUpTwoItemForTutorial() {
  for (std::size_t i = 0; i < allTable.size(); ++i) {
    if (allTable[i] && allTable[i]->CheckIsFirstItemCanUnlock()) {
      // ScrollToRow counts from 1, so index 0 is passed as 1.
      ScrollToRow(static_cast<int>(i) + 1);
      return allTable[i]->GetFirstItemIfCanUnlock();
    }
  }
  return nullptr;
}

}  // namespace lk
