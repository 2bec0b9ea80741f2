#pragma once

#include <glm/vec2.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/services/trade_order_records.h"

namespace lk {

class Button;
class HorizontalLayout;
class Image;
class LocalizationText;
class Node;

// One product of the mall as a card: its picture, name, detail line and the price button. A tap hands the
// purchase to the mall manager and locks the card until the purchase ends; a product that can no longer be
// bought shows why and stays locked. Cards are pooled.
class MallItem : public Component {
  LK_COMPONENT(MallItem)
 public:
  static constexpr float PRICE_LAYOUT_DELAY = 0.1f;

  // Raised on every accepted buy tap.
  Event<> onBuyClick;

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void Init(const ProductConfig* product);
  void Refresh();
  // Unbinds the card and gives it back to its pool.
  void Remove();
  void SetNameTextSize(int size);
  void SetShineImageState(bool on);
  glm::vec2 FlyPos() const;
  void OnBuyBtnClick();

  const ProductConfig& Config() const { return config; }
  bool HasConfig() const { return hasConfig; }
  bool ClickEnable() const { return clickEnable; }

 private:
  void BuySuccess();
  void BuyFailed();

  ProductConfig config;
  bool hasConfig = false;
  Handle<HorizontalLayout> priceLayout;
  Handle<Button> buyButton;
  Handle<LocalizationText> titleText;
  Handle<LocalizationText> descriptionText;
  Handle<Node> descriptionHolder;
  Handle<LocalizationText> priceText;
  Handle<Image> consumeImage;
  Handle<Image> iconImage;
  Handle<Image> shineImage;
  bool clickEnable = true;
  bool bound = false;
};

}  // namespace lk
