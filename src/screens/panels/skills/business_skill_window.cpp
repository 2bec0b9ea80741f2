/*
 * Shows the study and stock pages from the services' current lists each time their tab is
 * selected. Choosing a tab recolours the labels, then hides the pooled rows of both lists, adds
 * rows until there are enough and hands one record to each; a row turns itself visible when it is
 * filled. The pools only grow, so hiding before filling is what keeps leftovers of a longer list
 * off the page.
 */
#include "screens/panels/skills/business_skill_window.h"

#include "engine/core/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/achievement_event.h"
#include "rules/events/table_event_holder.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/dish_svr.h"
#include "screens/panels/skills/business_rows.h"

namespace lk {

LK_REGISTER_COMPONENT(BusinessSkillWindow);
LK_REGISTER_WINDOW(BusinessSkillWindow, "Prefab/Window/BusinessSkill/BusinessSkillWindow");

void BusinessSkillWindow::Bind(Binder& bind) {
  TabbedWindow::Bind(bind);
  bind("dishStudyContent", dishStudyContent);
  bind("inventoryContent", inventoryContent);
  bind("inventoryEmpty", inventoryEmpty);
  bind.Field("study-row-template", studyRowTemplate);
  bind.Field("inventory-row-template", inventoryRowTemplate);
  bind.Field("select-color", selectColor);
  bind.Field("unselect-color", unselectColor);
}

void BusinessSkillWindow::OnTabSelected(std::size_t index) {
  for (std::size_t i = 0; i < tabs->ChildCount(); ++i) {
    // The true argument is there to find labels on inactive children too; a tab without a label is
    // skipped.
    if (auto* label = tabs->Child(i).GetComponentInChildren<LocalizationText>(true)) {
      label->SetColor(i == index ? selectColor : unselectColor);
    }
  }
  // The tables tab needs no filling here, so selecting it only changes the label colours.
  if (index == DISH_STUDY_TAB) {
    ShowDishStudy();
  } else if (index == INVENTORY_TAB) {
    ShowInventory();
  }
}

void BusinessSkillWindow::ShowDishStudy() {
  if (DishStudySvr::INSTANCE == nullptr) {
    Log::Warning("dishStudyDataList is null");
    CloseItemVisible();
    return;
  }
  // The list is taken by reference because the rows keep pointers to its elements, not to copies
  // that would end with this call.
  std::vector<DishStudyData>& list = DishStudySvr::INSTANCE->GetList();
  CheckDishStudyListItem(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    dishStudyItemList[i]->UpdateView(&list[i]);
  }
}

void BusinessSkillWindow::ShowInventory() {
  const std::vector<DishInventoryData>* list =
      DishSvr::INSTANCE != nullptr ? &DishSvr::INSTANCE->GetInventoryDataList() : nullptr;
  bool anyShown = false;
  if (list == nullptr || list->empty()) {
    Log::Info("烤品库存为null");
    CloseItemVisible();
  } else {
    CheckInventoryListItem(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
      inventoryItemList[i]->UpdateView(&(*list)[i]);
      // Entries with a count of 0 get a row that stays hidden, so a list that is not empty can
      // still leave the page bare. With counts 0 and 3 the empty notice is hidden; with 0 and 0 it
      // shows.
      anyShown = anyShown || (*list)[i].num > 0;
    }
  }
  // Nothing in stock: the page says so rather than standing empty.
  inventoryEmpty->SetActive(!anyShown);
}

void BusinessSkillWindow::CloseItemVisible() {
  for (const auto& row : dishStudyItemList) {
    row->GetNode().SetActive(false);
  }
  for (const auto& row : inventoryItemList) {
    row->GetNode().SetActive(false);
  }
}

// Hides the rows, then tops the pool up to count. With 8 rows and 5 records nothing is made and
// the last 3 stay hidden; with 8 rows and 10 records, 2 are added.
void BusinessSkillWindow::CheckDishStudyListItem(std::size_t count) {
  CloseItemVisible();
  while (dishStudyItemList.size() < count) {
    Node& row = Engine::Get().Templates().Instantiate(studyRowTemplate, *dishStudyContent->Content());
    // A new row starts hidden like the reused ones, and its own UpdateView decides whether it
    // appears.
    row.SetActive(false);
    dishStudyItemList.emplace_back(row.GetComponent<DishStudyItem>());
  }
}

void BusinessSkillWindow::CheckInventoryListItem(std::size_t count) {
  CloseItemVisible();
  while (inventoryItemList.size() < count) {
    Node& row = Engine::Get().Templates().Instantiate(inventoryRowTemplate, *inventoryContent->Content());
    row.SetActive(false);
    inventoryItemList.emplace_back(row.GetComponent<CookbookInventoryItem>());
  }
}

void BusinessSkillWindow::Close() {
  // While the window is not interactable a close request is dropped whole, so neither event is
  // raised for it.
  if (!Interactable()) {
    return;
  }
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Raise();
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.Raise();
  TabbedWindow::Close();
}

Button* BusinessSkillWindow::GetDishStudyBtnForTutorial() const {
  // The tab's index is 1, so at least two children are needed before the second may be read.
  return tabs && tabs->ChildCount() > DISH_STUDY_TAB ? tabs->Child(DISH_STUDY_TAB).GetComponent<Button>() : nullptr;
}

DishStudyItem* BusinessSkillWindow::GetFirstItemForTutorial() const {
  return dishStudyItemList.empty() ? nullptr : dishStudyItemList.front().Get();
}

}  // namespace lk
