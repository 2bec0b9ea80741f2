/*
 * Shows one material's name, description and picture, with either a plain close button or a way to
 * the trader's shop. The caller shows the window and then calls UpdateView, which hands the
 * localization keys to the text components; UpdateLanguage later reads the keys back from them, so
 * the config is not kept.
 */
#include "screens/shop/trader/material_details_window.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/services/material_records.h"

namespace lk {

LK_REGISTER_COMPONENT(MaterialDetailsWindow);
LK_REGISTER_WINDOW(MaterialDetailsWindow, "Prefab/Window/Trader/MaterialDetailsWindow");

void MaterialDetailsWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  // The frame's title ribbon carries the material's name.
  bind("title", materialTitleText);
  bind("descriptionText", descriptionText);
  bind("materialImage", materialImage);
  bind("goToShopBtn", goToShopBtn);
  bind("bottomCloseBtn", bottomCloseBtn);
}

void MaterialDetailsWindow::AddEvent() {
  bottomCloseBtn->onClick.Add(this, [this] { Close(); });
  goToShopBtn->onClick.Add(this, &MaterialDetailsWindow::GoToShop);
}

void MaterialDetailsWindow::RemoveEvent() {
  // A handle may be empty by the time events are removed, so each is tested, unlike in AddEvent.
  for (Button* button : {bottomCloseBtn.Get(), goToShopBtn.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
}

void MaterialDetailsWindow::UpdateView(const MaterialConfig* materialConfig, bool showGoToShopBtn) {
  // Without a config the window stays as it was, both texts and buttons.
  if (materialConfig == nullptr) {
    Log::Warning("材料数据错误");
    return;
  }
  materialTitleText->SetKeyWithParam(materialConfig->name);
  descriptionText->SetKeyWithParam(materialConfig->description);
  if (TextureMgr::INSTANCE != nullptr) {
    materialImage->SetSprite(TextureMgr::INSTANCE->GetMaterial(materialConfig->id));
  }
  // Either a plain close below, or the way to the shop below with the frame's round close above.
  bottomCloseBtn->GetNode().SetActive(!showGoToShopBtn);
  goToShopBtn->GetNode().SetActive(showGoToShopBtn);
  // This button is inherited rather than bound here, hence the test.
  if (Button* top = closeBtn.Get()) {
    top->GetNode().SetActive(showGoToShopBtn);
  }
  UpdateLanguage();
}

void MaterialDetailsWindow::UpdateLanguage() {
  // Setting a text's own key again makes it look up its wording anew.
  materialTitleText->SetKeyWithParam(materialTitleText->Key());
  descriptionText->SetKeyWithParam(descriptionText->Key());
}

void MaterialDetailsWindow::GoToShop() {
  // Clicks are ignored while the window does not accept input. Otherwise the shop is asked for
  // first and this window closes even when there is no window manager.
  if (!Interactable()) {
    return;
  }
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowByName("ShopWindow");
  }
  Close();
}

}  // namespace lk
