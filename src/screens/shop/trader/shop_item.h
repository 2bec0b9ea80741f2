#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class Image;
class Label;
class Node;
class ShopDishItem;
struct ShopItemConfig;
struct ShopItemData;

// One deal of the trader: what it takes (dishes of the board, or coins), the material it gives, and its trade
// button. It holds on to the slot it shows, so it trades that deal even if the trader has since redrawn his.
class ShopItem : public Component {
  LK_COMPONENT(ShopItem)
 public:
  static constexpr const char* TEMPLATE = "Prefab/Window/Trader/ShopItem";
  static constexpr const char* CAN_BUY_SPRITE = "texture/ui/btn_jade";
  static constexpr const char* CANNOT_BUY_SPRITE = "texture/ui/btn_grey";

  void UpdateView(std::shared_ptr<ShopItemData> data);
  void BuyBtnClick();
  void ShowShopDescWindow();
  void ShowTargetView(const std::vector<ItemConfig>& target);
  void ShowNeedView(const std::vector<ItemConfig>& need);
  void CheckItem(std::size_t num);
  void CheckMaterialNeedState();
  // The confirmation text of the deal shown, and of any deal of the trader's table (empty for a null row).
  std::string ConfirmText() const { return ConfirmText(shopItemConfig); }
  static std::string ConfirmText(const ShopItemConfig* shopItemConfig);

  glm::vec3 GetDishBgImgPosForTutorial() const;
  glm::vec3 GetMaterialImgPosForTutorial() const;

  const std::shared_ptr<ShopItemData>& Slot() const { return shopItemViewConfig; }
  const std::vector<Handle<ShopDishItem>>& Cells() const { return shopDishItemList; }
  Button& BuyButton() const { return *buyBtn; }

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<Button> buyBtn;
  Handle<Image> buyBtnImage;
  Handle<Node> purchasedImg;
  Handle<Node> maskParent;
  Handle<Button> materialImg;
  Handle<Label> materialNumText;
  Handle<Node> materialTipsImg;
  Handle<Node> dishContent;
  std::vector<Handle<ShopDishItem>> shopDishItemList;
  std::shared_ptr<ShopItemData> shopItemViewConfig;
  const ShopItemConfig* shopItemConfig = nullptr;
  std::vector<ItemConfig> targetMaterialList;
};

}  // namespace lk
