/*
 * Draws one row of the trader's shop, the payments wanted and the material given, and carries out
 * its purchase. UpdateView takes the slot's state, looks up the deal's config by id and passes it
 * to the helpers, which rely on the slot and target list stored before them. A click on buy opens
 * a confirmation whose callback makes the trade and refreshes the shop window; a click on the
 * material opens its details.
 */
#include "screens/shop/trader/shop_item.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/services/item_svr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/shop_config_mgr.h"
#include "rules/services/shop_svr.h"
#include "screens/shop/trader/material_details_window.h"
#include "screens/shop/trader/shop_dish_item.h"
#include "screens/shop/trader/shop_tips_window.h"
#include "screens/shop/trader/shop_window.h"

namespace lk {

LK_REGISTER_COMPONENT(ShopItem);

namespace {

std::string Localized(const std::string& key) { return LocalizationMgr::INSTANCE.GetLocalizationText(key); }

// A dish payment as the confirmation names it: its name and level, written together.
std::string DishPayment(const ItemConfig& item) {
  const DishConfig* dish = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(item.id) : nullptr;
  // With no config for the dish only the level remains, as in "Lv.3".
  return (dish != nullptr ? Localized(dish->name) : std::string()) + "Lv." + std::to_string(item.level);
}

void ReplaceAll(std::string& text, const std::string& mark, const std::string& value) {
  // The search resumes behind the inserted value, so a value containing the mark is not replaced
  // again. With "200" for "{0}" in "Pay {0}?" the mark is found at 4 and the search goes on from
  // 7. The mark must not be empty.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
}

}  // namespace

void ShopItem::Bind(Binder& bind) {
  bind("buyBtn", buyBtn);
  // Taken from the button's own node, so buyBtn has to be bound first. The node may have no image,
  // which UpdateView allows for.
  buyBtnImage = buyBtn->GetNode().GetComponent<Image>();
  bind("purchasedImg", purchasedImg);
  bind("maskParent", maskParent);
  bind("materialImg", materialImg);
  bind("materialNumText", materialNumText);
  bind("materialTipsImg", materialTipsImg);
  bind("dishContent", dishContent);
}

void ShopItem::Awake() {
  buyBtn->onClick.Add(this, &ShopItem::BuyBtnClick);
  materialImg->onClick.Add(this, &ShopItem::ShowShopDescWindow);
}

void ShopItem::OnDestroy() {
  for (Button* button : {buyBtn.Get(), materialImg.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
}

void ShopItem::UpdateView(std::shared_ptr<ShopItemData> data) {
  // The row shares ownership of the slot, which lets the confirmation keep it alive on its own.
  shopItemViewConfig = std::move(data);
  if (!shopItemViewConfig) {
    Log::Warning("商店列表数据错误");
    return;
  }
  const bool hasBuy = shopItemViewConfig->hasBuy;
  maskParent->SetActive(hasBuy);
  purchasedImg->SetActive(hasBuy);
  buyBtn->GetNode().SetActive(!hasBuy);
  shopItemConfig = ShopConfigMgr::INSTANCE != nullptr ? ShopConfigMgr::INSTANCE->Get(shopItemViewConfig->id) : nullptr;
  if (shopItemConfig == nullptr) {
    Log::Warning("商店列表数据错误");
    return;
  }
  // The button works only if the player owns the whole list of payments; the single cells check
  // their own item for the tick.
  const bool canBuy = ItemSvr::INSTANCE != nullptr && ItemSvr::INSTANCE->CheckOwnItem(shopItemConfig->need);
  buyBtn->SetInteractable(canBuy);
  if (Image* image = buyBtnImage.Get()) {
    image->SetSprite(canBuy ? CAN_BUY_SPRITE : CANNOT_BUY_SPRITE);
  }
  // The order counts: CheckMaterialNeedState reads the target list that ShowTargetView stores.
  ShowTargetView(shopItemConfig->target);
  ShowNeedView(shopItemConfig->need);
  CheckMaterialNeedState();
  GetNode().SetActive(true);
}

void ShopItem::ShowTargetView(const std::vector<ItemConfig>& target) {
  if (target.empty()) {
    return;
  }
  targetMaterialList = target;
  // The row shows the first target alone, though the config holds a list.
  materialNumText->SetText("x" + std::to_string(target.front().number));
  if (TextureMgr::INSTANCE != nullptr) {
    if (auto* image = materialImg->GetNode().GetComponent<Image>()) {
      image->SetSprite(TextureMgr::INSTANCE->GetMaterial(target.front().id));
    }
  }
}

// Makes at least `num` cells available, all hidden; ShowNeedView then shows the ones it fills.
// Cells are added but never removed: a row with two cells and one payment creates nothing and
// leaves the second hidden.
void ShopItem::CheckItem(std::size_t num) {
  for (const Handle<ShopDishItem>& cell : shopDishItemList) {
    if (cell) cell->GetNode().SetActive(false);
  }
  while (shopDishItemList.size() < num) {
    Node& node = Engine::Get().Templates().Instantiate(ShopDishItem::TEMPLATE, *dishContent);
    node.SetActive(false);
    shopDishItemList.emplace_back(node.GetComponent<ShopDishItem>());
  }
}

void ShopItem::ShowNeedView(const std::vector<ItemConfig>& need) {
  CheckItem(need.size());
  const bool hasBuy = shopItemViewConfig && shopItemViewConfig->hasBuy;
  for (std::size_t i = 0; i < need.size(); ++i) {
    if (ShopDishItem* cell = shopDishItemList[i].Get()) {
      cell->UpdateView(&need[i], hasBuy);
    }
  }
}

// The hint marks a material the player lacks, judged by the first target, and disappears once the
// deal is bought.
void ShopItem::CheckMaterialNeedState() {
  const bool lack = !targetMaterialList.empty() && ItemSvr::INSTANCE != nullptr &&
                    ItemSvr::INSTANCE->CheckLackItem(targetMaterialList.front());
  materialTipsImg->SetActive(shopItemViewConfig && !shopItemViewConfig->hasBuy && lack);
}

// Builds the question from a localized pattern chosen by the first payment's type and, for dishes,
// by their number. "{0}" and "{1}" stand for payments and "{2}" for the material in every pattern.
// The parameter hides the member of the same name, so the text depends on the config passed in
// alone.
std::string ShopItem::ConfirmText(const ShopItemConfig* shopItemConfig) {
  if (shopItemConfig == nullptr || shopItemConfig->need.empty() || shopItemConfig->target.empty()) {
    return {};
  }
  const std::vector<ItemConfig>& need = shopItemConfig->need;
  std::string text;
  if (need[0].type == ItemTypeEnum::COIN) {
    text = Localized("shop_tip_confirm_buy_item");
    ReplaceAll(text, "{0}", std::to_string(need[0].number));
  } else if (need[0].type == ItemTypeEnum::DISH_IN_TILE && need.size() == 1) {
    text = Localized("shop_tip_confirm_sell_one");
    ReplaceAll(text, "{0}", DishPayment(need[0]));
  } else if (need[0].type == ItemTypeEnum::DISH_IN_TILE && need.size() == 2) {
    text = Localized("shop_tip_confirm_sell_two");
    ReplaceAll(text, "{0}", DishPayment(need[0]));
    ReplaceAll(text, "{1}", DishPayment(need[1]));
  }
  const ItemConfig& target = shopItemConfig->target.front();
  const MaterialConfig* material =
      MaterialConfigMgr::INSTANCE != nullptr ? MaterialConfigMgr::INSTANCE->Get(target.id) : nullptr;
  // A target number of 2 gives the material's name followed by "x2". If no pattern was chosen
  // above, the text is empty and stays so.
  ReplaceAll(text, "{2}",
             (material != nullptr ? Localized(material->name) : std::string()) + "x" + std::to_string(target.number));
  return text;
}

void ShopItem::BuyBtnClick() {
  if (!shopItemViewConfig || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  auto* tips = WindowMgr::INSTANCE->Show<ShopTipsWindow>();
  if (tips == nullptr) {
    return;
  }
  // The slot, not this row, is what the trade needs: the row may be gone when the player says yes.
  std::shared_ptr<ShopItemData> slot = shopItemViewConfig;
  // The callback captures the slot and not the row, and looks up the services and the shop window
  // again when it runs, since any of them may have gone while the question was open.
  tips->UpdateView(ConfirmText(), [slot] {
    if (ShopSvr::INSTANCE != nullptr && ShopSvr::INSTANCE->Buy(slot)) {
      AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::FINISH_BUSINESSMAN_TRANSACTION, "");
      if (ShopWindow::instance != nullptr) {
        // The window is refreshed rather than this row: ticks and buy buttons depend on what the
        // player owns, which a trade changes.
        ShopWindow::instance->UpdateView();
      }
    } else if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowToast(Localized("buy_fail"));
    }
  });
}

void ShopItem::ShowShopDescWindow() {
  if (targetMaterialList.empty() || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  if (auto* window = WindowMgr::INSTANCE->Show<MaterialDetailsWindow>()) {
    // The last argument leaves out the way to the shop, as the player is already there. A material
    // without a config is passed as null, which the details window logs and ignores.
    window->UpdateView(MaterialConfigMgr::INSTANCE != nullptr
                           ? MaterialConfigMgr::INSTANCE->Get(targetMaterialList.front().id)
                           : nullptr,
                       false);
  }
}

// The point is that of the container holding the payment cells, so it doesn't depend on how many
// are shown.
glm::vec3 ShopItem::GetDishBgImgPosForTutorial() const { return dishContent->WorldPosition(); }

glm::vec3 ShopItem::GetMaterialImgPosForTutorial() const { return materialImg->GetNode().WorldPosition(); }

}  // namespace lk
