/*
 * Fills a pooled item cell with a picture, a name and randomly placed stars. Bind collects the
 * stars among the cell's direct children, and each Init of the cell rolls them anew, so a reused
 * cell looks different.
 */
#include "screens/shop/mall/first_recharge_item.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "screens/shop/mall/icon_fit.h"
#include "screens/shop/mall/mall_texts.h"

namespace lk {

LK_REGISTER_COMPONENT(MallItemStar);
LK_REGISTER_COMPONENT(FirstRechargeItem);
LK_REGISTER_POOLED(FirstRechargeItem, "Prefab/Window/Mall/FirstRechargeItem");

namespace {

constexpr glm::vec2 kIconBox{85.0f, 85.0f};
constexpr float kShowChance = 0.6f;
constexpr float kOffset = 5.0f;
constexpr float kMinScale = 0.65f;
constexpr float kFullTurn = 360.0f;

float Between(float low, float high) { return Engine::Get().GetRandom().Range(low, high); }

}  // namespace

void MallItemStar::Init() {
  Node& node = GetNode();
  // The resting place is recorded once, before the first shift. Reading it again on reuse would
  // add each new offset to the last and let the star wander off.
  if (!hadInit) {
    hadInit = true;
    startPos = glm::vec2(node.LocalPosition());
  }
  // A draw above 0.6 shows the star, so about four in ten appear.
  const bool shown = Engine::Get().GetRandom().Value() > kShowChance;
  node.SetActive(shown);
  if (!shown) {
    return;
  }
  // Each axis moves by up to 5 units: from (10, 20) the star lands between 5 and 15 across and 15
  // and 25 up.
  node.SetLocalPosition(startPos + glm::vec2(Between(-kOffset, kOffset), Between(-kOffset, kOffset)));
  node.SetLocalScale(Between(kMinScale, 1.0f));
}

void MallItemStar::RanRotate() { GetNode().SetLocalRotation(Between(0.0f, kFullTurn)); }

void FirstRechargeItem::Bind(Binder& bind) {
  bind("nameText", nameText);
  bind("iconImage", iconImage);
  for (const auto& child : GetNode().Children()) {
    if (auto* star = child->GetComponent<MallItemStar>()) {
      starList.emplace_back(star);
    }
  }
}

// A null item hands the cell back at once, so the caller must not go on using it.
void FirstRechargeItem::Init(const ItemConfig* item) {
  if (item == nullptr) {
    Remove();
    return;
  }
  config = *item;
  nameText->SetText(MallTexts::ItemName(*item));
  FitIcon(*iconImage, TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetItemSprite(item) : std::string(),
          kIconBox);
  for (const Handle<MallItemStar>& star : starList) {
    if (MallItemStar* s = star.Get()) {
      s->Init();
    }
  }
}

void FirstRechargeItem::Remove() {
  if (ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->Free(*this);
  } else {
    GetNode().Destroy();
  }
}

}  // namespace lk
