/*
 * Fills a pooled product card from a product record and runs its buy tap. Init copies the record
 * and Refresh derives everything visible from that copy, including whether the button may be
 * pressed. A tap locks the card and passes two endings to MallMgr; both lead back to Refresh,
 * which decides the lock anew from the product's sell state. Remove clears the copy and the
 * listener before the card is given back, so Init has to run again before it can sell anything.
 */
#include "screens/shop/mall/mall_item.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/records/config/prop_config.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/trade_order_svr.h"
#include "screens/shop/mall/icon_fit.h"
#include "screens/shop/mall/mall_mgr.h"
#include "screens/shop/mall/mall_texts.h"

namespace lk {

LK_REGISTER_COMPONENT(MallItem);
LK_REGISTER_POOLED(MallItem, "Prefab/Window/Mall/MallItem");

namespace {

constexpr glm::vec2 kIconBox{150.0f, 110.0f};

}  // namespace

void MallItem::Bind(Binder& bind) {
  bind("priceLayout", priceLayout);
  bind("buyButton", buyButton);
  bind("titleText", titleText);
  bind("descriptionText", descriptionText);
  bind("descriptionHolder", descriptionHolder);
  bind("priceText", priceText);
  bind("consumeImage", consumeImage);
  bind("iconImage", iconImage);
  bind("shineImage", shineImage);
}

void MallItem::OnDestroy() {
  if (bound && buyButton) {
    buyButton->onClick.RemoveOwner(this);
  }
  bound = false;
}

void MallItem::Init(const ProductConfig* product) {
  // No product means no card: it goes back to the pool instead of staying on show empty.
  if (product == nullptr) {
    Remove();
    return;
  }
  config = *product;
  hasConfig = true;
  clickEnable = true;
  Refresh();
  // Init may run again on a card already in use. The flag keeps the listener single, as a second
  // one would run the handler twice for one tap.
  if (!bound) {
    bound = true;
    buyButton->onClick.Add(this, &MallItem::OnBuyBtnClick);
  }
}

void MallItem::Refresh() {
  if (!hasConfig) {
    return;
  }
  std::string description;
  if (config.itemConfig) {
    const ItemConfig& item = *config.itemConfig;
    switch (item.type) {
      case ItemTypeEnum::DIAMOND: titleText->SetText(std::to_string(item.number) + MallTexts::DIAMOND_WORD); break;
      case ItemTypeEnum::MATERIAL: {
        const MaterialConfig* row =
            MaterialConfigMgr::INSTANCE != nullptr ? MaterialConfigMgr::INSTANCE->Get(item.id) : nullptr;
        if (row != nullptr) {
          titleText->SetKeyWithParam(row->name);
        }
        // A material with number 3 reads "x3", even when its config row is not found and the title
        // is left alone.
        description = "x" + std::to_string(item.number);
        break;
      }
      case ItemTypeEnum::PROP: {
        const PropConfig* row = PropConfigMgr::INSTANCE != nullptr ? PropConfigMgr::INSTANCE->Get(item.id) : nullptr;
        if (row != nullptr) {
          titleText->SetKeyWithParam(MallTexts::PropNameKey(row->type));
          description = PropConfigMgr::GetPropDescription(row);
        }
        break;
      }
      default: break;
    }
  }
  descriptionText->SetText(description);
  descriptionHolder->SetActive(!description.empty());

  const TradeOrderSvr* orders = TradeOrderSvr::INSTANCE;
  // Without the order service the card counts as not for sale: the price is empty and the button
  // is locked.
  const ProductStateEnum state =
      orders != nullptr ? orders->GetProductSellState(&config) : ProductStateEnum::CAN_NOT_BOUGHT;
  priceText->SetText(orders != nullptr ? orders->GetPriceStr(&config, state) : std::string());
  if (state != ProductStateEnum::NORMAL) {
    consumeImage->GetNode().SetActive(false);
    clickEnable = false;
  } else {
    clickEnable = true;
    const std::string sprite = TextureMgr::INSTANCE != nullptr
                                   ? TextureMgr::INSTANCE->GetConsumeImage(static_cast<int>(config.currencyType))
                                   : std::string();
    consumeImage->SetSprite(sprite);
    consumeImage->GetNode().SetActive(!sprite.empty());
  }
  buyButton->SetInteractable(clickEnable);

  std::string picture;
  if (TextureMgr::INSTANCE != nullptr && config.itemConfig) {
    picture = config.itemConfig->type == ItemTypeEnum::MATERIAL
                  ? TextureMgr::INSTANCE->GetMallMaterial(config.itemConfig->id)
                  : TextureMgr::INSTANCE->GetItemSprite(&*config.itemConfig);
  }
  FitIcon(*iconImage, picture, kIconBox);

  // The layout is optional here, unlike the other handles Refresh uses; a card without one simply
  // skips the rebuild.
  if (HorizontalLayout* layout = priceLayout.Get()) {
    layout->RebuildAfter(PRICE_LAYOUT_DELAY);
  }
}

void MallItem::Remove() {
  // With the flag down, a Refresh from a purchase that ends late returns at once and leaves the
  // card untouched.
  hasConfig = false;
  config = ProductConfig();
  if (bound && buyButton) {
    buyButton->onClick.RemoveOwner(this);
  }
  bound = false;
  if (ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->Free(*this);
  } else {
    GetNode().Destroy();
  }
}

void MallItem::SetNameTextSize(int size) { titleText->SetFontSize(size); }

void MallItem::SetShineImageState(bool on) { shineImage->GetNode().SetActive(on); }

glm::vec2 MallItem::FlyPos() const {
  const glm::vec3 at = iconImage->GetNode().WorldPosition();
  return {at.x, at.y};
}

void MallItem::OnBuyBtnClick() {
  if (!clickEnable || !hasConfig || MallMgr::INSTANCE == nullptr) {
    return;
  }
  // The lock has to come before TryBuyProduct. Coin and diamond purchases call their ending inside
  // that call, and locking afterwards would undo the unlock that Refresh has just made.
  clickEnable = false;
  buyButton->SetInteractable(false);
  onBuyClick.Raise();
  // The endings resolve this handle when they run and do nothing if it yields no card, since a
  // real-money purchase can end long after the tap.
  Handle<MallItem> self(this);
  MallMgr::INSTANCE->TryBuyProduct(
      &config,
      [self] {
        if (MallItem* row = self.Get()) {
          row->BuySuccess();
        }
      },
      [self] {
        if (MallItem* row = self.Get()) {
          row->BuyFailed();
        }
      });
}

void MallItem::BuySuccess() {
  if (MallMgr::INSTANCE != nullptr && config.itemConfig) {
    // The effect gets a local copy, so the item it reads stays unchanged even if the card's own
    // config is replaced meanwhile.
    const ItemConfig item = *config.itemConfig;
    MallMgr::INSTANCE->PlayItemEffect(&item, this);
  }
  clickEnable = true;
  // Refresh has the last word on the lock: a product whose state is no longer NORMAL after this
  // purchase is locked again here.
  Refresh();
}

void MallItem::BuyFailed() {
  clickEnable = true;
  Refresh();
}

}  // namespace lk
