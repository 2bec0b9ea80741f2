/*
 * Switches the mall between its pages and keeps the tab buttons in step with the page shown. Init
 * first hides the tabs of pages that enablePage lacks, then lets OpenPage choose the page; tab
 * clicks end in the same OpenPage, which records the choice in curPage. Handles and tab looks come
 * from the template through Bind, which must run before Init and AddEvent because both use the
 * buttons directly.
 */
#include "screens/shop/mall/mall_window.h"

#include <algorithm>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "screens/shop/mall/mall_page.h"
#include "screens/shop/mall/prop_page.h"
#include "screens/shop/mall/re_charge_page.h"
#include "screens/shop/top_user_bar.h"

namespace lk {

LK_REGISTER_COMPONENT(MallWindow);
LK_REGISTER_WINDOW(MallWindow, "Prefab/Window/Mall/MallWindow");

void MallWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("coinUI", coinUI);
  bind("diamondUI", diamondUI);
  bind("reChargeButton", reChargeButton);
  bind("membersButton", membersButton);
  bind("propButton", propButton);
  bind("reChargePage", reChargePage);
  bind("membersPage", membersPage);
  bind("propPage", propPage);
  bind.Field("select-color", windowConfig.selectColor);
  bind.Field("unselect-color", windowConfig.unSelectColor);
  bind.Field("select-img", windowConfig.selectImg);
  bind.Field("unselect-img", windowConfig.unSelectImg);
  bind.Field("select-text-size", windowConfig.selectTextSize);
  bind.Field("unselect-text-size", windowConfig.unSelectTextSize);
}

void MallWindow::AddEvent() {
  reChargeButton->onClick.Add(this, &MallWindow::GoToreChargePage);
  membersButton->onClick.Add(this, &MallWindow::GoToMembersPage);
  propButton->onClick.Add(this, &MallWindow::GoToPropPage);
}

void MallWindow::RemoveEvent() {
  // Get may give null once a button is gone; the check lets the others still be unhooked.
  for (Button* button : {reChargeButton.Get(), membersButton.Get(), propButton.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
}

void MallWindow::Init(ShopPageEnum page) {
  BtnInit();
  OpenPage(page);
}

// Shows a tab button exactly when its page is in enablePage. With the default list of RE_CHARGE
// and PROP, the members' button is switched off.
void MallWindow::BtnInit() {
  const auto enabled = [this](ShopPageEnum page) {
    return std::find(enablePage.begin(), enablePage.end(), page) != enablePage.end();
  };
  reChargeButton->GetNode().SetActive(enabled(ShopPageEnum::RE_CHARGE));
  membersButton->GetNode().SetActive(enabled(ShopPageEnum::MEMBERS));
  propButton->GetNode().SetActive(enabled(ShopPageEnum::PROP));
}

// With RE_CHARGE and PROP enabled, a request for MEMBERS fails the first pass, becomes RE_CHARGE
// and is opened in the second.
void MallWindow::OpenPage(ShopPageEnum page) {
  // At most one pass for a page this window does not enable: it is replaced by the first enabled page.
  for (int pass = 0; pass < 2; ++pass) {
    // This also catches a replacement that is already shown, so nothing is closed and reopened.
    if (page == curPage) {
      return;
    }
    if (std::find(enablePage.begin(), enablePage.end(), page) != enablePage.end()) {
      curPage = page;
      // Everything is closed and unselected first, so the switch below need not know which page
      // was shown before.
      CloseAllPage();
      switch (page) {
        case ShopPageEnum::PROP:
          propPage->Open();
          SetButtonSelect(true, *propButton);
          break;
        case ShopPageEnum::MEMBERS:
          membersPage->Open();
          SetButtonSelect(true, *membersButton);
          break;
        case ShopPageEnum::RE_CHARGE:
          reChargePage->Open();
          SetButtonSelect(true, *reChargeButton);
          break;
        default: break;
      }
      return;
    }
    // front() needs a non-empty list, so with no page enabled nothing changes.
    if (enablePage.empty()) {
      return;
    }
    page = enablePage.front();
  }
}

void MallWindow::CloseAllPage() {
  reChargePage->Close();
  membersPage->Close();
  propPage->Close();
  SetButtonSelect(false, *reChargeButton);
  SetButtonSelect(false, *membersButton);
  SetButtonSelect(false, *propButton);
}

// Image and label are looked up separately, so a button lacking one still gets the other's look.
void MallWindow::SetButtonSelect(bool state, Button& button) {
  if (auto* image = button.GetNode().GetComponent<Image>()) {
    image->SetSprite(state ? windowConfig.selectImg : windowConfig.unSelectImg);
  }
  if (auto* text = button.GetNode().GetComponentInChildren<LocalizationText>(true)) {
    text->SetFontSize(state ? windowConfig.selectTextSize : windowConfig.unSelectTextSize);
    text->SetColor(state ? windowConfig.selectColor : windowConfig.unSelectColor);
  }
}

glm::vec2 MallWindow::CoinFlyPos() const { return coinUI->FlyPos(); }

glm::vec2 MallWindow::DiamondFlyPos() const { return diamondUI->FlyPos(); }

}  // namespace lk
