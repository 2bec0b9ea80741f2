/*
 * Shows one item's picture and name until the player confirms. The opener passes the item to Init,
 * which keeps a copy and calls Refresh to draw from it; the button only closes the window.
 */
#include "screens/shop/props/get_mall_window.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "screens/shop/mall/icon_fit.h"
#include "screens/shop/mall/mall_texts.h"

namespace lk {

LK_REGISTER_COMPONENT(GetMallWindow);
LK_REGISTER_WINDOW(GetMallWindow, "Prefab/Window/Prop/GetMallWindow");

namespace {

constexpr glm::vec2 kIconBox{160.0f, 160.0f};

}  // namespace

void GetMallWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("sureButton", sureButton);
  bind("iconImage", iconImage);
  bind("propNameText", propNameText);
}

void GetMallWindow::AddEvent() {
  // Registered under `this` as owner, which is how RemoveEvent finds the lambda again.
  sureButton->onClick.Add(this, [this] { Close(); });
}

void GetMallWindow::RemoveEvent() {
  if (sureButton) {
    sureButton->onClick.RemoveOwner(this);
  }
}

void GetMallWindow::Init(const ItemConfig* item) {
  if (item == nullptr) {
    Close();
    return;
  }
  // Copied, so the caller's item need not outlive the call and Refresh can be run again later.
  config = *item;
  Refresh();
}

void GetMallWindow::Refresh() {
  std::string picture;
  if (TextureMgr::INSTANCE != nullptr) {
    // Materials are looked up by id alone, other items by their whole record.
    picture = config.type == ItemTypeEnum::MATERIAL ? TextureMgr::INSTANCE->GetMallMaterial(config.id)
                                                    : TextureMgr::INSTANCE->GetItemSprite(&config);
  }
  FitIcon(*iconImage, picture, kIconBox);
  propNameText->SetText(MallTexts::ItemName(config));
}

}  // namespace lk
