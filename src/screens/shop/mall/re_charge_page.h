#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/services/trade_order_records.h"
#include "screens/shop/mall/mall_page.h"

namespace lk {

class Button;
class LocalizationText;
class Node;

// The diamond packs of the recharge page, one card each, in the server's order.
class CurrencyConversionPanel : public Component {
  LK_COMPONENT(CurrencyConversionPanel)
 public:
  static constexpr int CURRENCY_MALL_FONT_SIZE = 26;

  void Bind(Binder& bind) override;
  void Init();
  void PanelInit();
  void PanelClear();
  void Hide();
  const std::vector<ProductConfig>& Products() const { return conversionDataList; }

 private:
  Handle<Node> conversionLayout;
  std::vector<ProductConfig> conversionDataList;
};

// The first-charge bag: what it holds, its price and its one buy button, which reads "bought" once the bag has
// been bought as often as it may be.
class FirstChargePanel : public Component {
  LK_COMPONENT(FirstChargePanel)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void Init();
  void Refresh();
  void Hide();
  void OnBuyBtnClick();

  bool HasConfig() const { return hasConfig; }
  const ProductConfig& Config() const { return config; }
  bool ClickEnable() const { return clickEnable; }

 private:
  void BuySuccess();
  void BuyFailed();
  void Unbind();

  ProductConfig config;
  bool hasConfig = false;
  Handle<Node> propLayout;
  Handle<Button> buyButton;
  Handle<LocalizationText> priceText;
  bool clickEnable = true;
  bool bound = false;
};

// The recharge page: the first-charge bag above the diamond packs, both from the product list the server sent.
class ReChargePage : public MallPage {
  LK_COMPONENT(ReChargePage)
 public:
  void Bind(Binder& bind) override;
  void Init() override { OpenPage(); }
  void OpenPage();
  // Asks the server for the product list again and builds both panels from the answer.
  void TryGetProduct();

 private:
  Handle<FirstChargePanel> firstChargePanel;
  Handle<CurrencyConversionPanel> currencyConversionPanel;
};

}  // namespace lk
