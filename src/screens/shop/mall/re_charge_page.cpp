/*
 * Fills the recharge page with two panels fed from the product list that MallSvr has cached.
 * ReChargePage runs Init on both; TryGetProduct fetches a new list first and then does the same.
 * Each panel hides itself when it finds no readable product and shows itself again on a later Init
 * that does. The first-charge panel also runs a purchase: a click locks the button, MallMgr does
 * the buying, and either result ends in Refresh.
 */
#include "screens/shop/mall/re_charge_page.h"

#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/services/mall_svr.h"
#include "rules/services/trade_order_svr.h"
#include "screens/shop/mall/first_recharge_item.h"
#include "screens/shop/mall/mall_item.h"
#include "screens/shop/mall/mall_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(CurrencyConversionPanel);
LK_REGISTER_COMPONENT(FirstChargePanel);
LK_REGISTER_COMPONENT(ReChargePage);

namespace {

// The cached server products of a kind whose item can be read; any other is left out with a warning, so one
// broken entry does not take the page with it.
std::vector<ProductConfig> ReadableProducts(ProductTypeEnum type) {
  std::vector<ProductConfig> list;
  if (MallSvr::INSTANCE == nullptr) {
    return list;
  }
  for (const ProductDTO& dto : MallSvr::INSTANCE->GetAimTypeProductList(ProductCategoryEnum::RECHARGE, type)) {
    ProductConfig product(dto);
    if (!product.itemConfig) {
      Log::Warning("mall product {0} has no readable item and is not shown", dto.id);
      continue;
    }
    list.push_back(std::move(product));
  }
  return list;
}

// Gives back every pooled card of a type under `layout` and destroys whatever else it holds.
template <class T>
void ClearLayout(Node& layout) {
  // Pointers are gathered first, as Remove and Destroy may alter the child list.
  std::vector<Node*> children;
  for (const auto& child : layout.Children()) {
    children.push_back(child.get());
  }
  for (Node* child : children) {
    if (auto* card = child->GetComponent<T>()) {
      card->Remove();
    } else {
      child->Destroy();
    }
  }
}

}  // namespace

// -- Diamond packs --

void CurrencyConversionPanel::Bind(Binder& bind) { bind("conversionLayout", conversionLayout); }

void CurrencyConversionPanel::Init() {
  conversionDataList = ReadableProducts(ProductTypeEnum::ITEM_EXCHANGE);
  PanelInit();
}

// Clears before adding, so a repeated call does not stack a second set of cards.
void CurrencyConversionPanel::PanelInit() {
  PanelClear();
  if (conversionDataList.empty()) {
    Hide();
    return;
  }
  GetNode().SetActive(true);
  for (const ProductConfig& product : conversionDataList) {
    auto* row = ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get<MallItem>(conversionLayout.Get()) : nullptr;
    if (row == nullptr) {
      continue;
    }
    row->Init(&product);
    row->SetNameTextSize(CURRENCY_MALL_FONT_SIZE);
    row->SetShineImageState(true);
  }
}

void CurrencyConversionPanel::PanelClear() { ClearLayout<MallItem>(*conversionLayout); }

void CurrencyConversionPanel::Hide() {
  PanelClear();
  GetNode().SetActive(false);
}

// -- First-charge bag --

void FirstChargePanel::Bind(Binder& bind) {
  bind("propLayout", propLayout);
  bind("buyButton", buyButton);
  bind("priceText", priceText);
}

void FirstChargePanel::OnDestroy() { Unbind(); }

// Resetting bound lets the next Init attach the click handler again; the button is checked because
// it may already be gone when OnDestroy calls this.
void FirstChargePanel::Unbind() {
  if (bound && buyButton) {
    buyButton->onClick.RemoveOwner(this);
  }
  bound = false;
}

void FirstChargePanel::Init() {
  const std::vector<ProductConfig> bags = ReadableProducts(ProductTypeEnum::FIRST_RECHARGE_BAG);
  if (bags.empty()) {
    Hide();
    return;
  }
  // Further bags in the list are ignored; the panel sells one.
  config = bags.front();
  hasConfig = true;
  GetNode().SetActive(true);
  ClearLayout<FirstRechargeItem>(*propLayout);
  // A bag without an item list still shows its price and button, just with no contents.
  if (config.itemConfig && config.itemConfig->itemList) {
    for (const ItemConfig& item : *config.itemConfig->itemList) {
      if (auto* cell = ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get<FirstRechargeItem>(propLayout.Get())
                                                      : nullptr) {
        cell->Init(&item);
      }
    }
  }
  Refresh();
  // Init runs again after a product refresh; bound keeps one click from calling the handler twice.
  if (!bound) {
    bound = true;
    buyButton->onClick.Add(this, &FirstChargePanel::OnBuyBtnClick);
  }
}

// Derives price, clickEnable and button from the sell state. With no order service the state is
// CAN_NOT_BOUGHT, the price is empty and the button is off; NORMAL is the one state that allows a
// click.
void FirstChargePanel::Refresh() {
  const TradeOrderSvr* orders = TradeOrderSvr::INSTANCE;
  const ProductStateEnum state =
      orders != nullptr ? orders->GetProductSellState(&config) : ProductStateEnum::CAN_NOT_BOUGHT;
  priceText->SetText(orders != nullptr ? orders->GetPriceStr(&config, state) : std::string());
  clickEnable = state == ProductStateEnum::NORMAL;
  buyButton->SetInteractable(clickEnable);
}

void FirstChargePanel::Hide() {
  Unbind();
  clickEnable = false;
  GetNode().SetActive(false);
}

void FirstChargePanel::OnBuyBtnClick() {
  if (!clickEnable || MallMgr::INSTANCE == nullptr) {
    return;
  }
  // Locked before the purchase starts, so a second click cannot start another while the first is
  // pending.
  clickEnable = false;
  buyButton->SetInteractable(false);
  // The purchase may finish after the panel is destroyed; the handle then gives null and the
  // callback does nothing.
  Handle<FirstChargePanel> self(this);
  MallMgr::INSTANCE->TryBuyProduct(
      &config,
      [self] {
        if (FirstChargePanel* panel = self.Get()) {
          panel->BuySuccess();
        }
      },
      [self] {
        if (FirstChargePanel* panel = self.Get()) {
          panel->BuyFailed();
        }
      });
}

void FirstChargePanel::BuySuccess() {
  if (MallMgr::INSTANCE != nullptr && config.itemConfig) {
    // The local copy stays valid for the whole call, even if config is replaced meanwhile.
    const ItemConfig item = *config.itemConfig;
    MallMgr::INSTANCE->PlayItemEffect(&item, nullptr);
  }
  // Refresh overwrites this from the sell state, so a bag that may not be bought again stays
  // locked.
  clickEnable = true;
  Refresh();
}

void FirstChargePanel::BuyFailed() {
  clickEnable = true;
  Refresh();
}

// -- The page --

void ReChargePage::Bind(Binder& bind) {
  bind("firstChargePanel", firstChargePanel);
  bind("currencyConversionPanel", currencyConversionPanel);
}

void ReChargePage::OpenPage() {
  firstChargePanel->Init();
  currencyConversionPanel->Init();
}

// On failure the error is logged and the panels keep what they show.
void ReChargePage::TryGetProduct() {
  if (MallSvr::INSTANCE == nullptr) {
    return;
  }
  Handle<ReChargePage> self(this);
  MallSvr::INSTANCE->RefreshProductList(
      [self](const GetAllProductDTO*) {
        if (ReChargePage* page = self.Get()) {
          page->OpenPage();
        }
      },
      [](int code, const std::string& message) { Log::Error("GetProductFailed! => code:{0},msg:{1}", code, message); });
}

}  // namespace lk
