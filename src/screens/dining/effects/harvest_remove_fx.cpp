/*
 * Scales one item icon up at its start point, then moves it to a target and gives the component
 * back to its pool. The end of the first tween starts the second, and the end of the second calls
 * Land. Both stages share one handle, so killing it stops whichever is running.
 */
#include "screens/dining/effects/harvest_remove_fx.h"

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "rules/records/config/item_config.h"

namespace lk {

LK_REGISTER_COMPONENT(HarvestRemoveFx);
LK_REGISTER_POOLED(HarvestRemoveFx, "Prefab/Home/StoreScene/HarvestRemoveFx");

namespace {
constexpr glm::vec2 POP_LIFT{0.0f, 40.0f};
}

void HarvestRemoveFx::Bind(Binder& bind) { bind("icon", icon); }

void HarvestRemoveFx::OnDisable() { motion.Kill(); }

void HarvestRemoveFx::PlayFly(int itemType, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer) {
  Node& node = GetNode();
  if (TextureMgr::INSTANCE != nullptr) {
    ItemConfig item;
    item.type = static_cast<ItemTypeEnum>(itemType);
    // A diamond has its own sprite; other types are looked up by type and id.
    item.id = id;
    icon->SetSprite(item.type == ItemTypeEnum::DIAMOND ? TextureMgr::INSTANCE->diamondSprite
                                                       : TextureMgr::INSTANCE->GetItemSprite(&item));
  }
  node.SetSortingLayer(SortingLayerEnumUtil::GetName(layer));
  node.SetSortingOrder(DRAW_ORDER);
  node.SetWorldPosition(startPos);
  node.SetLocalScale(0.2f);
  motion.Kill();
  // A small hop where it was earned, then straight to the counter.
  motion = Tweens::Scale(node, 1.0f, POP_SECONDS).SetEase(Ease::OUT_BACK);
  // The positions are captured by value because PlayFly has returned by the time the tween ends.
  motion.OnComplete([this, targetPos, lift = startPos + POP_LIFT] {
    Node& self = GetNode();
    self.SetWorldPosition(lift);
    motion = Tweens::MoveWorld(self, targetPos, FLY_SECONDS).SetEase(Ease::IN_QUAD);
    motion.OnComplete([this] { Land(); });
  });
}

void HarvestRemoveFx::Land() {
  // The active check keeps a node that is already switched off from being freed here.
  if (ObjectMgr::INSTANCE != nullptr && GetNode().ActiveSelf()) {
    ObjectMgr::INSTANCE->Free(*this);
  }
}

}  // namespace lk
