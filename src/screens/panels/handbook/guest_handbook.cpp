/*
 * Builds the handbook's guest list in three levels: the window keeps a pool of rows, a row hands
 * its guests to the cells in its template, and a cell draws its guest as known or locked.
 * ShowItemList drives it all from GuestConfigMgr's data. A tap travels the other way, from the
 * cell to Cookbook::instance, which opens the detail page with the cell's stored place and guest.
 */
#include "screens/panels/handbook/guest_handbook.h"

#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/records/config/guest_config_mgr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/panels/handbook/cookbook.h"
#include "screens/panels/handbook/handbook_look.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestHandLayoutItem);
LK_REGISTER_COMPONENT(SceneGuestItem);
LK_REGISTER_COMPONENT(GuestHandbookWindow);

// -- A guest --

void GuestHandLayoutItem::Bind(Binder& bind) {
  bind("guestNameText", guestNameText);
  bind("guestImg", guestImg);
  bind("lockIcon", lockIcon);
  bind("searchBtn", searchBtn);
  bind("maskImg", maskImg);
}

void GuestHandLayoutItem::Awake() {
  searchBtn->onClick.Add(this, &GuestHandLayoutItem::ShowGuestDescWindow);
  // A button on the cell itself is optional. It goes through OnTap, which tests the lock; the
  // search button needs no such test because UpdateView hides it for locked guests.
  if (auto* cell = GetNode().GetComponent<Button>()) {
    cell->onClick.Add(this, &GuestHandLayoutItem::OnTap);
  }
}

void GuestHandLayoutItem::UpdateView(const std::string& unlockPosition, const GuestConfig* guest) {
  position = unlockPosition;
  guestConfigData = guest;
  if (guest == nullptr) {
    return;
  }
  // Only the guests of the restaurant the player keeps now count as met.
  unlockState = StoreSceneSvr::INSTANCE != nullptr && StoreSceneSvr::INSTANCE->CheckUnlockGuest(guest->id);
  guestImg->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetGuestPic(guest->id) : "");
  // Both branches set every part, because cells are reused: a guest that was locked at the last
  // showing may be unlocked now, and white takes the dark tint off again.
  searchBtn->GetNode().SetActive(unlockState);
  lockIcon->SetActive(!unlockState);
  maskImg->SetActive(!unlockState);
  if (unlockState) {
    guestNameText->SetText(LocalizationMgr::INSTANCE.GetLocalizationText(guest->name));
    guestImg->SetColor(Color::White());
  } else {
    guestNameText->SetText(LOCKED_NAME);
    guestImg->SetColor(HandbookLook::kLockedGuestColor);
  }
  GetNode().SetActive(true);
}

void GuestHandLayoutItem::OnTap() {
  if (unlockState) {
    ShowGuestDescWindow();
  }
}

void GuestHandLayoutItem::ShowGuestDescWindow() {
  if (guestConfigData != nullptr && Cookbook::instance != nullptr) {
    Cookbook::instance->ShowGuestDetailWindow(position, *guestConfigData);
  }
}

// -- A restaurant's row --

void SceneGuestItem::Bind(Binder& bind) {
  bind("positionText", positionText);
  // Cleared so that binding again doesn't list the cells twice. The order of the children decides
  // which guest lands in which cell.
  guestHandLayoutItemList.clear();
  Node* cells = bind.GetNode().Find("cells");
  if (cells == nullptr) {
    bind.Fail("a guest row needs its cells");
  }
  for (const auto& child : cells->Children()) {
    if (auto* cell = child->GetComponent<GuestHandLayoutItem>()) {
      guestHandLayoutItemList.emplace_back(cell);
    }
  }
}

void SceneGuestItem::UpdateDate(const SceneGuestConfig* config) {
  if (config == nullptr) {
    GetNode().SetActive(false);
    return;
  }
  positionText->SetKeyWithParam(config->position);
  // A restaurant with more guests than the row has cells shows as many as fit.
  const std::size_t shown = std::min(config->guestConfigList.size(), guestHandLayoutItemList.size());
  // With 7 guests and 5 cells, guests 0 to 4 are drawn. Each cell keeps a pointer into the
  // config's own list, so that list must stay in place while the row is in use.
  for (std::size_t i = 0; i < shown; ++i) {
    guestHandLayoutItemList[i]->UpdateView(config->position, &config->guestConfigList[i]);
  }
  GetNode().SetActive(true);
}

// -- The list --

void GuestHandbookWindow::Bind(Binder& bind) {
  bind("content", content);
  bind.Field("row-template", rowTemplate);
}

void GuestHandbookWindow::ShowItemList() {
  if (GuestConfigMgr::INSTANCE == nullptr || GuestConfigMgr::INSTANCE->GetAllSceneGuestData().empty()) {
    Log::Warning("读取食客数据错误");
    return;
  }
  const auto& list = GuestConfigMgr::INSTANCE->GetAllSceneGuestData();
  // Has to run before the loop, which indexes the rows up to list.size() - 1.
  CheckItemList(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    sceneGuestItemList[i]->UpdateDate(&list[i]);
  }
}

// Hides every row, then grows the pool to `num` and never shrinks it. With 5 rows and `num` 3
// nothing is made, and rows 3 and 4 stay hidden because ShowItemList fills just the first three;
// with `num` 8, three rows are added.
void GuestHandbookWindow::CheckItemList(std::size_t num) {
  for (const auto& row : sceneGuestItemList) {
    row->GetNode().SetActive(false);
  }
  while (sceneGuestItemList.size() < num) {
    Node& row = Engine::Get().Templates().Instantiate(rowTemplate, *content);
    row.SetActive(false);
    sceneGuestItemList.emplace_back(row.GetComponent<SceneGuestItem>());
  }
}

}  // namespace lk
