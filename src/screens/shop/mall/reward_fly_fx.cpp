/*
 * Plays reward flights from a start point to a counter: one icon on an arc, or a burst of diamonds
 * that spreads and then gathers. Tweens drive both, and both pass their node to GiveBack at the
 * end, so callers need not release it. Tween callbacks hold handles instead of pointers, since a
 * node can vanish while a tween runs.
 */
#include "screens/shop/mall/reward_fly_fx.h"

#include <cmath>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/sorting_layer_enum.h"
#include "presentation/events/anim_event.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "rules/records/config/item_config.h"

namespace lk {

LK_REGISTER_COMPONENT(HarvestRemoveFx);
LK_REGISTER_COMPONENT(LittleDiamondRemoveFx);
LK_REGISTER_COMPONENT(SomeDiamondRemoveFx);
LK_REGISTER_COMPONENT(ManyDiamondRemoveFx);
LK_REGISTER_POOLED(HarvestRemoveFx, "Prefab/Home/Mall/Fx/ItemFly");
LK_REGISTER_POOLED(LittleDiamondRemoveFx, "Prefab/Home/Mall/Fx/LittleDiamonds");
LK_REGISTER_POOLED(SomeDiamondRemoveFx, "Prefab/Home/Mall/Fx/SomeDiamonds");
LK_REGISTER_POOLED(ManyDiamondRemoveFx, "Prefab/Home/Mall/Fx/ManyDiamonds");

namespace {

constexpr float kArcHeight = 120.0f;
constexpr float kSpreadRadius = 90.0f;

// The component's type name selects the pool; without ObjectMgr there is none, so the node is
// destroyed.
void GiveBack(Component& fx) {
  if (ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->Free(fx.TypeName(), fx.GetNode());
  } else {
    fx.GetNode().Destroy();
  }
}

}  // namespace

void HarvestRemoveFx::Bind(Binder& bind) { bind("icon", icon); }

void HarvestRemoveFx::PlayFly(int itemType, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer) {
  Node& node = GetNode();
  node.SetSortingLayer(SortingLayerEnumUtil::GetName(layer));
  ItemConfig item;
  item.type = static_cast<ItemTypeEnum>(itemType);
  item.id = id;
  item.number = 1;
  icon->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetItemSprite(&item) : std::string());
  node.SetWorldPosition(startPos);
  // A recycled node still has the scale 0.7 its last flight ended on.
  node.SetLocalScale(1.0f);
  Handle<HarvestRemoveFx> self(this);
  const glm::vec2 from = glm::vec2(node.LocalPosition());
  // SetLocalPosition works in the parent's space, so the world target is converted to match.
  const glm::vec2 to = node.Parent() != nullptr ? node.Parent()->WorldToLocal(targetPos) : targetPos;
  Handle<Node> target(&node);
  Tweens::Value(*this, 0.0f, 1.0f, FLY_SECONDS,
                [target, from, to](float t) {
                  if (Node* n = target.Get()) {
                    // The lift is 0 at both ends: with kArcHeight 120 it is 90 at t = 0.25 and
                    // peaks at 120 at t = 0.5.
                    n->SetLocalPosition(from + (to - from) * t + glm::vec2(0.0f, kArcHeight * 4.0f * t * (1.0f - t)));
                    n->SetLocalScale(1.0f - 0.3f * t);
                  }
                })
      .SetEase(Ease::IN_QUAD)
      .OnComplete([self] {
        if (HarvestRemoveFx* fx = self.Get()) {
          GiveBack(*fx);
        }
      });
}

void DiamondBurstFx::PlayBurst(int amount, glm::vec2 startPos, glm::vec2 targetPos, std::function<void()> complete) {
  Node& node = GetNode();
  node.SetWorldPosition(startPos);
  // The gems are children of this node, so their goal is needed in its space, taken after the node
  // is placed.
  const glm::vec2 to = node.WorldToLocal(targetPos);
  Random& random = Engine::Get().GetRandom();
  // Shared by the gems' callbacks, which outlive this call; the gem that brings it to 0 ends the
  // burst.
  auto remaining = std::make_shared<int>(0);
  Handle<DiamondBurstFx> self(this);
  int index = 0;
  for (const auto& child : node.Children()) {
    Node& gem = *child;
    ++*remaining;
    // Landing switches gems off, so a recycled node needs them on again.
    gem.SetActive(true);
    gem.SetLocalPosition(glm::vec2(0.0f));
    gem.SetLocalScale(0.4f);
    const float angle = random.Range(0.0f, 6.2831853f);
    // Each axis gets its own random factor from 0.4 to 1.0, which puts a gem between 36 and 90
    // from the centre.
    const glm::vec2 spread(std::cos(angle) * kSpreadRadius * random.Range(0.4f, 1.0f),
                           std::sin(angle) * kSpreadRadius * random.Range(0.4f, 1.0f));
    Handle<Node> gemHandle(&gem);
    // Gems leave one after another: the fifth, index 4, waits 0.16 s and lands about 0.25 + 0.16 +
    // 0.5 = 0.91 s after the start.
    const float delay = STAGGER_SECONDS * static_cast<float>(index++);
    Tweens::Scale(gem, 1.0f, SPREAD_SECONDS).SetEase(Ease::OUT_QUAD);
    Tweens::Move(gem, spread, SPREAD_SECONDS)
        .SetEase(Ease::OUT_QUAD)
        .OnComplete([gemHandle, to, delay, remaining, self, amount, complete] {
          Node* g = gemHandle.Get();
          if (g == nullptr) {
            return;
          }
          Tweens::Move(*g, to, FLY_SECONDS)
              .SetDelay(delay)
              .SetEase(Ease::IN_QUAD)
              .OnComplete([gemHandle, remaining, self, amount, complete] {
                if (Node* landed = gemHandle.Get()) {
                  landed->SetActive(false);
                }
                if (--*remaining == 0) {
                  if (DiamondBurstFx* fx = self.Get()) {
                    fx->Finish(amount, complete);
                  }
                }
              });
        });
  }
  // Without gems no tween would end the burst, so it finishes at once and the caller's action
  // still runs.
  if (*remaining == 0) {
    Finish(amount, std::move(complete));
  }
}

// The node goes back last, after the caller's action and the event, since it may be reused from
// then on.
void DiamondBurstFx::Finish(int amount, std::function<void()> complete) {
  if (complete) {
    complete();
  }
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(amount);
  GiveBack(*this);
}

}  // namespace lk
