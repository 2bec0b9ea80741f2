/*
 * Draws the trader's slots held by ShopSvr as a column of rows and handles the buttons around
 * them. UpdateView is the full redraw: CheckItem takes the rows out of the layout and makes the
 * missing ones, then the rows go back in slot order with the slot button behind them. The diamond
 * handlers change the slots through ShopSvr first and redraw only on success, while the countdown
 * event reaches Refresh alone.
 */
#include "screens/shop/trader/shop_window.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/achievement_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/game_config.h"
#include "rules/services/shop_records.h"
#include "rules/services/shop_svr.h"
#include "screens/shop/offers/reward_ad.h"
#include "screens/shop/trader/shop_item.h"
#include "screens/shop/trader/shop_tips_window.h"

namespace lk {

LK_REGISTER_COMPONENT(ShopWindow);
LK_REGISTER_WINDOW(ShopWindow, "Prefab/Window/Trader/ShopWindow");

namespace {

constexpr const char* SHOP_WINDOW_AD_ID = "free_refresh_shop_items_ad";

// Changes the first occurrence only and leaves the text as it is when the mark is absent.
void ReplaceFirst(std::string& text, const std::string& mark, const std::string& value) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), value);
}

}  // namespace

void ShopWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("updateAtDiamondBtn", updateAtDiamondBtn);
  bind("updateAtAdBtn", updateAtAdBtn);
  bind("addShopItemBtn", addShopItemBtn);
  bind("updateAtDiamondText", updateAtDiamondText);
  bind("countDownTxt", countDownTxt);
  bind("addItemWantDiamondNumText", addItemWantDiamondNumText);
  bind("content", content);
}

void ShopWindow::AddEvent() {
  instance = this;
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &ShopWindow::OnEachRefresh);
  updateAtDiamondBtn->onClick.Add(this, &ShopWindow::UpdateAtDiamondBtnClick);
  updateAtAdBtn->onClick.Add(this, &ShopWindow::UpdateAtAdBtnClick);
  addShopItemBtn->onClick.Add(this, &ShopWindow::AddShopItemBtnClick);
}

void ShopWindow::RemoveEvent() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  // Get may return null, so each button is tested before its listener is removed.
  for (Button* button : {updateAtDiamondBtn.Get(), updateAtAdBtn.Get(), addShopItemBtn.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
}

void ShopWindow::OnDestroy() {
  WindowBase::OnDestroy();
  // Only the window the pointer still names may clear it; if another one has since set it in
  // AddEvent, that one stays reachable.
  if (instance == this) {
    instance = nullptr;
  }
}

void ShopWindow::Start() {
  Refresh();
  UpdateView();
  AnalysisMgr::SendShowRewardPageEvent(Analysis::RewardEvent::REFRESH_BUSINESSMAN);
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_BUSINESSMAN_PAGE, "");
}

void ShopWindow::UpdateView() {
  if (ShopSvr::INSTANCE == nullptr) {
    Log::Warning("shopItemDataList is null");
    return;
  }
  const auto& list = ShopSvr::INSTANCE->GetShopItemDataList();
  const std::size_t count = list.size();
  if (count < ShopConfig::UNLOCK_ITEM_COST_DIAMOND_LIST.size()) {
    // Indexed by the number of slots already held, so the entry is the price of the next one. With
    // a table of 5 prices and 3 slots it reads index 3; at 5 slots nothing is left to unlock and
    // the button is hidden.
    addItemWantDiamondNum = ShopConfig::UNLOCK_ITEM_COST_DIAMOND_LIST[count];
    addItemWantDiamondNumText->SetKeyWithNonLocalizationParam("btn_diamond_unlock_column",
                                                              {std::to_string(addItemWantDiamondNum)});
    addShopItemBtn->GetNode().SetActive(true);
  } else {
    addShopItemBtn->GetNode().SetActive(false);
  }
  updateWantDiamondNum = ShopConfig::REFRESH_COST_DIAMOND;
  updateAtDiamondText->SetKeyWithNonLocalizationParam("btn_diamond_refresh", {std::to_string(updateWantDiamondNum)});
  // Has to run before the loop: it grows shopItemList to at least count entries, which is what
  // makes shopItemList[i] valid below.
  CheckItem(count);
  for (std::size_t i = 0; i < count; ++i) {
    ShopItem* row = shopItemList[i].Get();
    if (row == nullptr) continue;
    row->UpdateView(list[i]);
    row->GetNode().SetParent(content.Get(), false);
    row->GetNode().SetLocalScale(glm::vec2(1.0f));
  }
  // The slot button is the layout's last entry.
  addShopItemBtn->GetNode().SetParent(content.Get(), false);
  CheckShouldShowAdBtn();
}

// Rows are reused and the list never shrinks. With 4 rows and num 6 two more are made; with num 3
// none is made and the fourth row stays inactive under the window, outside the layout.
void ShopWindow::CheckItem(std::size_t num) {
  // Everything leaves the layout first, so that the rows come back in the order of the slots.
  for (const Handle<ShopItem>& row : shopItemList) {
    if (ShopItem* item = row.Get()) {
      item->GetNode().SetParent(&GetNode(), false);
      item->GetNode().SetActive(false);
    }
  }
  addShopItemBtn->GetNode().SetParent(&GetNode(), false);
  while (shopItemList.size() < num) {
    Node& node = Engine::Get().Templates().Instantiate(ShopItem::TEMPLATE, GetNode());
    node.SetActive(false);
    shopItemList.emplace_back(node.GetComponent<ShopItem>());
  }
}

void ShopWindow::CheckShouldShowAdBtn() {
  const bool ready = RewardAd::Ready(SHOP_WINDOW_AD_ID);
  updateAtAdBtn->GetNode().SetActive(ready);
  if (ready) {
    AnalysisMgr::SendShowRewardAdBtnEvent(Analysis::RewardEvent::REFRESH_BUSINESSMAN);
  }
}

void ShopWindow::Refresh() {
  // Milliseconds become whole seconds, so 90500 is shown as 90; without the service the countdown
  // stands at zero.
  const std::int64_t left = ShopSvr::INSTANCE != nullptr ? ShopSvr::INSTANCE->GetRefreshTimeCountDown() : 0;
  countDownTxt->SetKeyWithNonLocalizationParam("shop_refresh_after_time", {DateUtil::ConvertSecond(left / 1000)});
}

// The argument is ignored: Refresh reads the remaining time from ShopSvr each time, so a missed
// event does not make the countdown drift.
void ShopWindow::OnEachRefresh(int) { Refresh(); }

void ShopWindow::UpdateAtDiamondBtnClick() {
  if (!Interactable() || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  std::string text = LocalizationMgr::INSTANCE.GetLocalizationText("shop_tip_confirm_diamond_unlock_column");
  ReplaceFirst(text, "{0}", std::to_string(ShopConfig::REFRESH_COST_DIAMOND));
  auto* tips = WindowMgr::INSTANCE->Show<ShopTipsWindow>();
  if (tips == nullptr) {
    return;
  }
  // The answer comes after this method has returned, so the callback holds a handle and tests it
  // before the redraw. The paid refresh itself goes ahead even if the shop window is gone by then.
  Handle<ShopWindow> self(this);
  tips->UpdateView(text, [self] {
    // A missing service and a refused refresh take the same path: the prompt for diamonds appears,
    // and neither the analytics event nor the redraw follows.
    if (ShopSvr::INSTANCE == nullptr || !ShopSvr::INSTANCE->RefreshAllByDiamond()) {
      if (WindowMgr::INSTANCE != nullptr) WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
      return;
    }
    AnalysisMgr::SendDiamondConsumeEvent(Analysis::GoldConsumeEvent::REFRESH_BUSINESSMAN, std::nullopt);
    if (self) self->UpdateView();
  });
}

void ShopWindow::UpdateAtAdBtnClick() {
  if (!Interactable()) {
    return;
  }
  Handle<ShopWindow> self(this);
  // The callback that refreshes the goods captures nothing and does not depend on this window. The
  // redraw does, and the window is passed as a handle next to it.
  RewardAd::Play(
      SHOP_WINDOW_AD_ID, Analysis::RewardEvent::REFRESH_BUSINESSMAN,
      [] {
        if (ShopSvr::INSTANCE != nullptr) ShopSvr::INSTANCE->RefreshAllByAd();
      },
      Handle<Component>(this), [self] { self->UpdateView(); });
}

void ShopWindow::AddShopItemBtnClick() {
  if (!Interactable()) {
    return;
  }
  if (ShopSvr::INSTANCE == nullptr || !ShopSvr::INSTANCE->UnlockItem()) {
    if (WindowMgr::INSTANCE != nullptr) WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
    return;
  }
  AnalysisMgr::SendDiamondConsumeEvent(Analysis::GoldConsumeEvent::UNLOCK_BUSINESSMAN, std::nullopt);
  // The list is read again after the unlock, so the button moves on to the next price or
  // disappears after the last one.
  UpdateView();
}

void ShopWindow::OnCloseBtnClick() {
  if (!Interactable()) {
    return;
  }
  // Raised before CloseShop, so its listeners run while the shop is still open. A tutorial that
  // closes the shop through CloseForTuroial does not raise it.
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Raise();
  CloseShop();
}

void ShopWindow::CloseShop() {
  // Tested here as well because CloseForTuroial comes in without passing through OnCloseBtnClick.
  if (!Interactable()) {
    return;
  }
  Close();
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowFullScreenAdOrRewardAd(std::string(AdIdConfig::SHOP_WINDOW_FULL_SCREEN),
                                                 std::string(AdIdConfig::SHOP_WINDOW_AD), nullptr);
  }
}

ShopItem* ShopWindow::GetFirstItemForTutorial() const {
  // Null before the first redraw has made a row. Rows keep their place in the list, so the front
  // one shows the first slot.
  return shopItemList.empty() ? nullptr : shopItemList.front().Get();
}

glm::vec3 ShopWindow::GetUpdateBtnPosForTutorial() const { return updateAtDiamondBtn->GetNode().WorldPosition(); }

}  // namespace lk
