/*
 * Draws one payment of a trade as a dish with its level or as an amount of coins, and ticks it
 * when the player has it. Cells are reused between payments, so both known kinds set the dish and
 * the coin picture alike, one on and the other off.
 */
#include "screens/shop/trader/shop_dish_item.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/item_config.h"
#include "rules/services/item_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(ShopDishItem);

void ShopDishItem::Bind(Binder& bind) {
  bind("dishImg", dishImg);
  bind("coinImg", coinImg);
  bind("levelText", levelText);
  bind("stateImg", stateImg);
}

void ShopDishItem::UpdateView(const ItemConfig* item, bool hasBuy) {
  if (item == nullptr) {
    // The cell's visibility is left untouched; ShopItem hides its cells beforehand, so it stays
    // hidden.
    return;
  }
  if (item->type == ItemTypeEnum::DISH_IN_TILE) {
    const DishConfig* dish = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(item->id) : nullptr;
    dishImg->GetNode().SetActive(true);
    if (dish != nullptr && TextureMgr::INSTANCE != nullptr) {
      dishImg->SetSprite(TextureMgr::INSTANCE->GetDish(*dish, item->level));
    } else {
      Log::Warning("no dish {0} for a trader's payment", item->id);
    }
    coinImg->GetNode().SetActive(false);
    // Level 3 reads "Lv.3"; a coin payment of 200 reads "x200".
    levelText->SetText("Lv." + std::to_string(item->level));
  } else if (item->type == ItemTypeEnum::COIN) {
    dishImg->GetNode().SetActive(false);
    coinImg->GetNode().SetActive(true);
    levelText->SetText("x" + std::to_string(item->number));
  } else {
    Log::Warning("商店交易的物品类型错误");
  }
  // A completed trade shows no ticks, even if the player owns such an item again.
  stateImg->SetActive(!hasBuy && ItemSvr::INSTANCE != nullptr && ItemSvr::INSTANCE->CheckOwnItem(*item));
  GetNode().SetActive(true);
}

// Reads the tick's node itself, so there is no second flag to keep in step.
bool ShopDishItem::TickShown() const { return stateImg->ActiveSelf(); }

}  // namespace lk
