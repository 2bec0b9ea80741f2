/*
 * Plays the board's merge, drop, unlock and reward motions. Pulses are tweens on the nodes passed
 * in. Flying rewards go to EffectMgr when it exists; otherwise Fly builds temporary icons under
 * DragTileParent and sends them to the point TargetOf finds, so rewards can still fly without the
 * manager. With neither object present no icon is shown.
 */
#include "screens/board/board_fx.h"

#include <algorithm>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "presentation/media/effect_mgr.h"
#include "rules/records/config/dish_config.h"
#include "screens/board/board_sprites.h"
#include "screens/board/drag_tile_parent.h"
#include "screens/shop/top_user_bar.h"

namespace lk {

namespace {

// Where flying rewards land when the top bar is not in the scene: the top of the canvas.
constexpr glm::vec2 FALLBACK_TARGET{0.0f, 620.0f};

glm::vec2 TargetOf(ItemTypeEnum point) {
  return TopUserBar::INSTANCE != nullptr ? TopUserBar::INSTANCE->GetItemPoint(point) : FALLBACK_TARGET;
}

}  // namespace

// Counts one icon for each full 5 portions below 30 and the maximum from there on, then clamps. 12
// portions give 12 / 5 = 2 before the clamp; 3 give 0, which is raised to 1, so even a tiny
// harvest shows an icon.
int BoardFx::FlyIconCount(int portions) {
  const int count = portions < 30 ? portions / 5 : MAX_FLY_ICONS;
  return std::clamp(count, 1, MAX_FLY_ICONS);
}

void BoardFx::PlayMerge(Node& tile, Node& dishPicture) {
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayMergeRemoveFx(glm::vec2(tile.WorldPosition()));
  }
  dishPicture.SetLocalScale(0.6f);
  Tweens::Scale(dishPicture, 1.0f, 0.35f).SetEase(Ease::OUT_BACK);
  Tweens::PunchScale(tile, glm::vec2(0.12f), 0.3f, 6);
  if (auto* image = dishPicture.GetComponent<Image>()) {
    image->Flash(0.3f);
  }
}

void BoardFx::PlayDropSettle(Node& dishPicture) { Tweens::PunchScale(dishPicture, glm::vec2(0.08f), 0.2f, 4); }

void BoardFx::PlayUnlockPop(Node& tile) { Tweens::PunchScale(tile, glm::vec2(0.15f), 0.35f, 6); }

void BoardFx::PlayDishFly(Node& from, const DishConfig& config, int level, int portions) {
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayDishFlyFx(config.id, glm::vec2(from.WorldPosition()), FlyIconCount(portions));
    return;
  }
  const std::string sprite = BoardSprites::Dish(config, level);
  Fly(sprite.c_str(), glm::vec2(from.WorldPosition()), TargetOf(ItemTypeEnum::DISH_IN_INVENTORY),
      FlyIconCount(portions), 64.0f);
}

void BoardFx::PlayCoinFly(Node&, glm::vec2 fromWorld, int count) {
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayCoinFlyToBar(fromWorld, count, SortingLayerEnum::UI_EFFECT);
    return;
  }
  Fly("texture/common/coin", fromWorld, TargetOf(ItemTypeEnum::COIN), count, 48.0f);
}

void BoardFx::Fly(const char* sprite, glm::vec2 from, glm::vec2 to, int count, float size) {
  if (DragTileParent::INSTANCE == nullptr) {
    return;
  }
  Node& layer = DragTileParent::INSTANCE->GetNode();
  for (int i = 0; i < count; ++i) {
    Node& icon = layer.AddChild("FlyIcon");
    icon.SetSize(glm::vec2(size));
    auto& image = icon.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    // Offsets the icons by a fixed pattern, x from -30 to 29 and y from -20 to 19, so that they do
    // not all start on one spot: icon 0 gets (-30, -20) and icon 1 gets (7, -7).
    const glm::vec2 scatter(static_cast<float>((i * 37) % 60 - 30), static_cast<float>((i * 53) % 40 - 20));
    icon.SetWorldPosition(from + scatter);
    // The icon is a child of the layer and can be gone before it lands, so the callback tests a
    // handle.
    Handle<Node> handle(&icon);
    Tweens::MoveWorld(icon, to, FLY_SECONDS)
        .SetDelay(FLY_STAGGER * static_cast<float>(i))
        .SetEase(Ease::IN_QUAD)
        .OnComplete([handle] {
          if (handle) {
            handle->Destroy();
          }
        });
  }
}

}  // namespace lk
