/*
 * Answers each effect request by taking a pooled object from ObjectMgr and playing it through one
 * of the player interfaces. Most calls reduce to a pool name, a parent node and a few values
 * handed to TakeEffect, whose null result means there is nothing to play. Flights of several icons
 * are spaced out by a coroutine on the scheduler. Harvest counters are also remembered in a list,
 * so that later harvests of a dish reach the counter already showing.
 */
#include "presentation/media/effect_mgr.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "foundation/util/scene_object_util.h"
#include "presentation/events/anim_event.h"
#include "presentation/media/effect_players.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ports.h"
#include "rules/records/model/dish_inventory_data.h"

namespace lk {

LK_REGISTER_COMPONENT(EffectMgr);

namespace {

// The pooled effects by the names their screens register them under.
constexpr const char* kItemFly = "HarvestRemoveFx";
constexpr const char* kHarvestCounter = "HarvestViewRemoveFx";
constexpr const char* kFlame = "BuildingFlameRemoveFx";
constexpr const char* kSpecialFlame = "SpecialDishBuildFlameRemoveFx";
constexpr const char* kMerge = "MergeRemoveFx";
constexpr const char* kNoRoom = "SpecialDishInsufficientSpace";
constexpr const char* kClickLight = "ClickLightRemoveFx";
constexpr const char* kLittleDiamonds = "LittleDiamondRemoveFx";
constexpr const char* kSomeDiamonds = "SomeDiamondRemoveFx";
constexpr const char* kManyDiamonds = "ManyDiamondRemoveFx";

// The name serves twice, as the key of the pool and as the name of the component looked up on the
// object. That component must implement I. If it does not, the object goes back to its pool, since
// otherwise it would stay active with nothing to play or free it.
template <class I>
I* TakeEffect(const char* typeName, Node* parent) {
  if (ObjectMgr::INSTANCE == nullptr) {
    Log::Error("no object pools for effect {0}", typeName);
    return nullptr;
  }
  Node* obj = ObjectMgr::INSTANCE->Get(typeName, parent);
  if (obj == nullptr) {
    return nullptr;
  }
  I* effect = dynamic_cast<I*>(obj->FindComponentByName(typeName));
  if (effect == nullptr) {
    Log::Error("effect {0} cannot play here", typeName);
    ObjectMgr::INSTANCE->Free(typeName, *obj);
  }
  return effect;
}

}  // namespace

EffectMgr::EffectMgr() = default;
EffectMgr::~EffectMgr() = default;

void EffectMgr::Bind(Binder& bind) { bind.Optional("harvestViewContent", harvestViewContent); }

void EffectMgr::ResetCamera() { SceneObjectUtil::ResetCamera(GetNode(), SortingLayerEnum::UI_EFFECT); }

void EffectMgr::FlyOne(int type, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer) {
  if (auto* fx = TakeEffect<IItemFlyFx>(kItemFly, &GetNode())) {
    fx->PlayFly(type, id, startPos, targetPos, layer);
  }
}

void EffectMgr::PlayItemFlyFx(int type, glm::vec2 startPos, glm::vec2 targetPos, int flyNum, int id,
                              SortingLayerEnum layer) {
  // Coins ignore flyNum, so a request for 1 or for 50 gives three icons. For other types flyNum is
  // the number of icons, and zero or less still flies one through the branch below.
  const int icons = type == kCoinType ? kCoinIcons : flyNum;
  if (icons < 2) {
    FlyOne(type, id, startPos, targetPos, layer);
    return;
  }
  // The lambda captures nothing and gets its values as parameters, because a coroutine copies
  // those into its own frame, while captures would live in the lambda object, which is gone once
  // this function returns. Three icons have two waits of 0.1 s between them.
  auto routine = [](EffectMgr& self, int icons, int type, int id, glm::vec2 startPos, glm::vec2 targetPos,
                    SortingLayerEnum layer) -> Routine {
    for (int i = 0; i < icons; ++i) {
      if (i > 0) {
        co_await Wait(kFlyItemSpaceSeconds);
      }
      self.FlyOne(type, id, startPos, targetPos, layer);
    }
  };
  Engine::Get().GetScheduler().Start(*this, routine(*this, icons, type, id, startPos, targetPos, layer));
}

void EffectMgr::PlayItemFlyFx(int type, glm::vec2 startPos, int flyNum, int id, SortingLayerEnum layer) {
  // The target is looked up once per call, so all icons of one flight head for the same point.
  PlayItemFlyFx(type, startPos, PresentationPorts::ItemFlyTarget(type), flyNum, id, layer);
}

void EffectMgr::PlayItemFlyFx(int type, int id, glm::vec2 startPos, int flyNum, SortingLayerEnum layer) {
  PlayItemFlyFx(type, startPos, flyNum, id, layer);
}

void EffectMgr::PlayCoinFlyToBar(glm::vec2 startPos, int flyNum, SortingLayerEnum layer) {
  PlayItemFlyFx(kCoinType, 0, startPos, flyNum, layer);
}

void EffectMgr::PlayCoinFly(glm::vec2 startPos, glm::vec2 targetPos, int flyNum, SortingLayerEnum layer) {
  PlayItemFlyFx(kCoinType, startPos, targetPos, flyNum, 0, layer);
}

void EffectMgr::PlayDishFlyFx(int id, glm::vec2 startPos, int flyNum) {
  PlayItemFlyFx(kDishInTileType, id, startPos, flyNum, SortingLayerEnum::UI);
}

void EffectMgr::PlayDiamondFlyToBar(int changeNum, std::function<void()> complete, glm::vec2 start) {
  PlayDiamondFly(changeNum, PresentationPorts::ItemFlyTarget(kDiamondType), std::move(complete), start);
}

void EffectMgr::PlayDiamondFly(int changeNum, glm::vec2 targetPos, std::function<void()> complete, glm::vec2 start) {
  // Tested from the largest down: 30 takes the large burst, 29 and 6 the medium one, 5 and
  // anything lower the small one.
  const char* typeName = changeNum >= 30 ? kManyDiamonds : changeNum >= 6 ? kSomeDiamonds : kLittleDiamonds;
  if (auto* fx = TakeEffect<IDiamondBurstFx>(typeName, &GetNode())) {
    // The callback is moved into the burst, which runs it at its end; the return keeps the
    // fallback below from reporting the arrival as well.
    fx->PlayBurst(changeNum, start, targetPos, std::move(complete));
    return;
  }
  // With no burst to show, the diamonds land at once, so the counters and whoever waits for them go on.
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(changeNum);
  if (complete) {
    complete();
  }
}

void EffectMgr::PlayHarvestViewRemoveFx(const std::vector<DishInventoryData>& dishInventoryDataList) {
  for (const DishInventoryData& entry : dishInventoryDataList) {
    if (entry.num > 0) {
      PlayHarvestViewRemoveFx(entry);
    }
  }
}

void EffectMgr::PlayHarvestViewRemoveFx(const DishInventoryData& dishInventoryData) {
  if (dishInventoryData.num <= 0) {
    return;
  }
  for (const Counter& counter : harvestViewRemoveFxList) {
    // The handle is tested before fx is used, because fx is a raw pointer that says nothing about
    // whether the counter still exists. If dish 7 is already showing, a harvest of 3 becomes
    // AddDishNum(3) instead of a second counter.
    if (counter.component && counter.fx->DishId() == dishInventoryData.dishId) {
      counter.fx->AddDishNum(dishInventoryData.num);
      return;
    }
  }
  Node* parent = harvestViewContent ? harvestViewContent.Get() : &GetNode();
  auto* counter = TakeEffect<IHarvestCounterFx>(kHarvestCounter, parent);
  if (counter == nullptr) {
    return;
  }
  counter->Play(dishInventoryData);
  counter->onRemove.Add(this, [this, counter] {
    counter->onRemove.RemoveOwner(this);
    std::erase_if(harvestViewRemoveFxList, [counter](const Counter& c) { return c.fx == counter; });
  });
  // Each entry holds the counter twice: the handle tells whether the component is still there, and
  // the interface pointer makes the calls. The interface does not derive from Component, hence the
  // cast.
  harvestViewRemoveFxList.push_back({Handle<Component>(dynamic_cast<Component*>(counter)), counter});
}

// Drops entries whose component is gone before counting, so the call changes the list and cannot
// be const.
std::size_t EffectMgr::HarvestCounterCount() {
  std::erase_if(harvestViewRemoveFxList, [](const Counter& c) { return !c.component; });
  return harvestViewRemoveFxList.size();
}

// Parents the flame to the target instead of this manager. The returned node lets the caller reach
// the flame while it burns; it is null when no flame could be taken.
Node* EffectMgr::PlayFlame(const char* typeName, Node& target, float time) {
  auto* flame = TakeEffect<IFlameFx>(typeName, &target);
  if (flame == nullptr) {
    return nullptr;
  }
  flame->PlayFor(time);
  return &dynamic_cast<Component*>(flame)->GetNode();
}

Node* EffectMgr::PlayBuildingFlameRemoveFx(Node& target, float time) { return PlayFlame(kFlame, target, time); }

Node* EffectMgr::PlaySpecialDishBuildFlameRemoveFx(Node& target, float time) {
  return PlayFlame(kSpecialFlame, target, time);
}

void EffectMgr::PlayPointFx(const char* typeName, glm::vec2 pos) {
  if (auto* fx = TakeEffect<IPointFx>(typeName, &GetNode())) {
    fx->PlayAt(pos);
  }
}

void EffectMgr::PlayMergeRemoveFx(glm::vec2 pos) { PlayPointFx(kMerge, pos); }
void EffectMgr::PlayClickLightRemoveFx(glm::vec2 pos) { PlayPointFx(kClickLight, pos); }
void EffectMgr::PlaySpecialDishInsufficientSpace(glm::vec2 pos) { PlayPointFx(kNoRoom, pos); }

void EffectMgr::PlayChairFlashLightAnim(Node& object, std::function<void()> complete) {
  if (!object.ActiveInHierarchy()) {
    if (complete) {
      complete();
    }
    return;
  }
  // An object without an Image shows no flash, yet the callback still comes after 0.7 + 0.5 = 1.2
  // s, so the caller's timing does not depend on the picture.
  if (auto* image = object.GetComponent<Image>()) {
    image->Flash(kChairFlashSeconds);
  }
  if (complete) {
    // Owned by the object: a chair taken away meanwhile calls nothing.
    Engine::Get().GetScheduler().Delay(object, kChairFlashSeconds + kChairFlashTail, std::move(complete));
  }
}

}  // namespace lk
