/*
 * Runs the buying of drinks, from the list of drinks to the payment. DrinkMachineWindow fills its
 * layout with one pooled DrinkWindowItem per configured drink, and a tap on an unlocked item opens
 * DrinkStockWindow for that drink. There the amount is chosen, the coins are taken, the stock is
 * raised, and MoraWindow takes over. The items follow level and inventory events, so a purchase
 * shows in the list without the windows knowing each other. Both Init methods must be given a
 * config before their object can do its work.
 */
#include "screens/dining/drinks/drink_windows.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/num_util.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/drink_machine_event.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/config/drink_config.h"
#include "rules/records/config/drink_config_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/drink_svr.h"
#include "screens/dining/drinks/mora_window.h"

namespace lk {

LK_REGISTER_COMPONENT(DrinkWindowItem);
LK_REGISTER_COMPONENT(DrinkMachineWindow);
LK_REGISTER_COMPONENT(DrinkStockWindow);
LK_REGISTER_POOLED(DrinkWindowItem, "Prefab/Home/StoreScene/DrinkWindowItem");
LK_REGISTER_WINDOW(DrinkMachineWindow, "Prefab/Window/DrinkMachineWindow/DrinkMachineWindow");
LK_REGISTER_WINDOW(DrinkStockWindow, "Prefab/Window/DrinkStockWindow/DrinkStockWindow");

namespace {
constexpr float LOCKED_ALPHA = 0.4f;

std::string DrinkPic(const DrinkConfig& config) {
  return TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDrinkPic(config) : std::string();
}
}  // namespace

std::string FillOne(const std::string& text, const std::string& value) {
  std::string out = text;
  // The search resumes behind the inserted value, so a value that itself contains "{1}" is not
  // expanded again and the loop ends. With "5", the text "{1} of {1}" becomes "5 of 5".
  for (std::size_t at = out.find("{1}"); at != std::string::npos; at = out.find("{1}", at + value.size())) {
    out.replace(at, 3, value);
  }
  return out;
}

void DrinkWindowItem::Bind(Binder& bind) {
  bind("lackImg", lackImg);
  bind("drinkImg", drinkImg);
  bind("drinkMaskImg", drinkMaskImg);
  bind("countBgImg", countBgImg);
  bind("countText", countText);
}

void DrinkWindowItem::OnDestroy() {
  // Only an item that got a config through Init has subscribed, and the flag tells which did.
  if (listening) {
    UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
    DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.RemoveOwner(this);
  }
}

void DrinkWindowItem::Init(const DrinkConfig* config) {
  if (config == nullptr) {
    return;
  }
  drinkConfig = config;
  drinkImg->SetSprite(DrinkPic(*config));
  Refresh();
  // Init may run again on the same item with another drink; the flag keeps it to one subscription
  // per event.
  if (!listening) {
    listening = true;
    UserEventHolder::ON_LEVEL_CHANGE.Add(this, &DrinkWindowItem::OnLevelChange);
    DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.Add(this, &DrinkWindowItem::OnInventoryChange);
  }
}

void DrinkWindowItem::OnInventoryChange(int drinkId, int) {
  if (drinkConfig != nullptr && drinkId == drinkConfig->id) {
    Refresh();
  }
}

void DrinkWindowItem::Refresh() {
  if (drinkConfig == nullptr) {
    return;
  }
  // The result is kept in unlock, and OnPointerClick goes by it, so a tap follows what the item
  // last displayed.
  unlock = DrinkConfigMgr::INSTANCE != nullptr && DrinkConfigMgr::INSTANCE->CheckIsUnlock(drinkConfig->id);
  const int stock = DrinkSvr::INSTANCE != nullptr ? DrinkSvr::INSTANCE->GetInventoryCnt(drinkConfig->id) : 0;
  // A locked drink shows "Lv." and its level on the red pill, dimmed and masked, without the lack
  // mark whatever its stock. An unlocked one shows its stock, and at 0 also the lack mark and the
  // red pill.
  lackImg->GetNode().SetActive(stock < 1 && unlock);
  countText->SetText(unlock ? NumUtil::ConvertNumber(stock) : "Lv." + std::to_string(drinkConfig->unlockLevel));
  countBgImg->SetSprite(stock < 1 || !unlock ? LACK_SPRITE : COUNT_SPRITE);
  drinkImg->SetColorAlpha(unlock ? 1.0f : LOCKED_ALPHA);
  drinkMaskImg->GetNode().SetActive(!unlock);
  if (!unlock) {
    drinkMaskImg->SetSprite(DrinkPic(*drinkConfig));
  }
}

void DrinkWindowItem::OnPointerClick(PointerEvent&) {
  if (drinkConfig == nullptr || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  if (!unlock) {
    WindowMgr::INSTANCE->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("drink_not_unlock"));
    return;
  }
  // Listeners hear of the tap before the stock window exists; a tap on a locked drink does not
  // reach them.
  onClickEvent.Raise();
  if (auto* stock = WindowMgr::INSTANCE->Show<DrinkStockWindow>()) {
    stock->Init(drinkConfig);
  }
}

void DrinkMachineWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("layoutTran", layoutTran);
}

void DrinkMachineWindow::Start() {
  if (DrinkConfigMgr::INSTANCE == nullptr || ObjectMgr::INSTANCE == nullptr) {
    return;
  }
  DrinkConfigMgr::INSTANCE->IterateDrinkConfigList([this](const DrinkConfig& config) {
    auto* item = ObjectMgr::INSTANCE->Get<DrinkWindowItem>(layoutTran.Get());
    if (item == nullptr) {
      return;
    }
    drinkWindowItemGameObjList.emplace_back(item);
    // The item keeps this address instead of a copy, so the configs must stay in place for as long
    // as the items use them.
    item->Init(&config);
  });
}

void DrinkMachineWindow::OnDestroy() {
  for (auto& item : drinkWindowItemGameObjList) {
    // A row may be gone by now, so its handle is checked before its click listeners are dropped.
    // That way no listener stays on a pooled row after its window.
    if (DrinkWindowItem* row = item.Get(); row != nullptr && ObjectMgr::INSTANCE != nullptr) {
      row->onClickEvent.Clear();
    }
  }
  WindowBase::OnDestroy();
}

DrinkWindowItem* DrinkMachineWindow::GetFirstItemForTutorial() const {
  return drinkWindowItemGameObjList.empty() ? nullptr : drinkWindowItemGameObjList.front().Get();
}

void DrinkStockWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("stockBtnText", stockBtnText);
  bind("priceText", priceText);
  bind("costText", costText);
  bind("countText", countText);
  bind("buyBtn", buyBtn);
  bind("increaseBtn", increaseBtn);
  bind("reduceBtn", reduceBtn);
  bind("iconImg", iconImg);
}

void DrinkStockWindow::Init(const DrinkConfig* config) {
  if (config == nullptr) {
    Close();
    return;
  }
  // The buttons are wired once, since a second Init would otherwise make a click count twice.
  if (!wired) {
    wired = true;
    increaseBtn->onClick.Add(this, &DrinkStockWindow::IncreaseBtn);
    reduceBtn->onClick.Add(this, &DrinkStockWindow::ReduceBtn);
    buyBtn->onClick.Add(this, &DrinkStockWindow::BuyBtn);
  }
  // This must be set before BuyCntInit and LanguageText, which both read the price through it
  // unchecked.
  drinkConfig = config;
  iconImg->SetSprite(DrinkPic(*config));
  BuyCntInit();
  LanguageText();
}

// The largest of 250, 200, 150 and 100 units that the coins cover, else 50.
void DrinkStockWindow::BuyCntInit() {
  buyCount = FIRST_COUNT;
  const std::int64_t coins = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetCoin() : 0;
  // At a needMoney of 3 with 500 coins, 250 costs 750 and 200 costs 600, both too much, so 150 for
  // 450 is offered. With 100 coins the count still stops at 50, and BuyBtn deals with the
  // shortfall.
  while (coins < static_cast<std::int64_t>(buyCount) * drinkConfig->needMoney && buyCount > MIN_COUNT) {
    buyCount -= STEP;
  }
}

void DrinkStockWindow::LanguageText() {
  if (title) {
    title->SetKeyWithParam("drink_stock_title", {{drinkConfig->name, !drinkConfig->name.empty()}});
  }
  stockBtnText->SetKeyWithParam("drink_goods_in", {{"", false}});
  // The labels start out holding templates with "{1}". They are saved before RefreshText
  // overwrites them, because the filled text has no placeholder left to fill.
  if (countStr.empty()) {
    countStr = countText->Text();
    costStr = costText->Text();
    priceText->SetText(FillOne(priceText->Text(), std::to_string(drinkConfig->needMoney)));
  }
  RefreshText();
}

void DrinkStockWindow::RefreshText() {
  countText->SetText(FillOne(countStr, std::to_string(buyCount)));
  costText->SetText(FillOne(costStr, std::to_string(static_cast<std::int64_t>(buyCount) * drinkConfig->needMoney)));
}

void DrinkStockWindow::IncreaseBtn() {
  if (btnBlockInputExceptBuyBtnForTutorial) {
    return;
  }
  // The clamp keeps the count within MAX_COUNT: from 500 a further step would give 550 and is cut
  // back to 500.
  buyCount = std::min(buyCount + STEP, MAX_COUNT);
  RefreshText();
}

void DrinkStockWindow::ReduceBtn() {
  if (btnBlockInputExceptBuyBtnForTutorial) {
    return;
  }
  buyCount = std::max(buyCount - STEP, MIN_COUNT);
  RefreshText();
}

void DrinkStockWindow::CloseBtn() {
  // OnCloseButton comes through here too, so during the tutorial buying is the way on.
  if (!btnBlockInputExceptBuyBtnForTutorial) {
    Close();
  }
}

// Pays, stocks the drink, then hands over to the bargaining game, which holds the guest-free offer while it runs.
void DrinkStockWindow::BuyBtn() {
  if (drinkConfig == nullptr || buyCount <= 0 || !Interactable()) {
    return;
  }
  const std::int64_t cost = static_cast<std::int64_t>(buyCount) * drinkConfig->needMoney;
  // ReduceCoin takes an int, so a cost beyond INT32_MAX is turned down before the cast could
  // change it. Each of these refusals leads to the subsidy window, with nothing stocked.
  if (UserSvr::INSTANCE == nullptr || cost > INT32_MAX || !UserSvr::INSTANCE->ReduceCoin(static_cast<int>(cost))) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowByName("SubsidyWindow");
    }
    return;
  }
  if (DrinkSvr::INSTANCE != nullptr) {
    DrinkSvr::INSTANCE->IncreaseInventory(drinkConfig->id, buyCount);
  }
  DrinkMachineEvent::ON_DRINK_STOCK.Raise(*drinkConfig, buyCount);
  auto* mora = WindowMgr::INSTANCE != nullptr ? WindowMgr::INSTANCE->Show<MoraWindow>() : nullptr;
  // The purchase is complete by this point and stands even if the bargaining window does not open;
  // this window then stays up.
  if (mora == nullptr) {
    return;
  }
  DrinkMachineEvent::ON_MORA_STATE_CHANGE.Raise(false);
  mora->UpdateData(drinkConfig, buyCount);
  // The handler captures nothing, because this window closes on the next line while the game is
  // still running.
  mora->onWindowRemove.Add(mora, [](WindowBase&) { DrinkMachineEvent::ON_MORA_STATE_CHANGE.Raise(true); });
  Close();
}

}  // namespace lk
