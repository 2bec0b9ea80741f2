/*
 * Carries a gift box from its drop to its payout. Init places it, gives it a new claim and starts
 * the fall, which leads on to shaking; a tap opens the award window with the award and the claim.
 * The window's receive event leads to Remove and its cancel event to Refresh, which allows another
 * tap. A paid claim also removes the box through onPaid. Remove ends the drop once and returns the
 * box to the pool.
 */
#include "screens/dining/room/mysterious_box.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/random_util.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/mysterious_box_config_mgr.h"
#include "screens/dining/orders/demand_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(MysteriousBox);
LK_REGISTER_POOLED(MysteriousBox, "Prefab/Home/StoreScene/MysteriousBox");

namespace {
constexpr int BOX_ORDER = 1000;
constexpr float JUMP_HEIGHT = 50.0f;
constexpr float SHAKE_DELAY = 0.5f;
constexpr float SHAKE_SECONDS = 1.0f;
}  // namespace

void MysteriousBox::Bind(Binder& bind) {
  bind("boxSprite", boxSprite);
  bind("shineSprite", shineSprite);
}

void MysteriousBox::OnDisable() {
  // ShineAni and ShakeAni start themselves again on completion, so they go on until they are
  // killed.
  StopAni();
  resetCor.Kill();
}

void MysteriousBox::Init(glm::vec3 targetPoint) {
  GetNode().SetSortingOrder(BOX_ORDER);
  StopAni();
  // The box starts 50 to 100 pixels to one side of its point, left or right with even odds, and so
  // falls at a slant. With a target x of 200, r 80 and sign -1 it starts at x 120.
  const float r = RandomUtil::RandomInclude(50.0f, 100.0f);
  const float sign = RandomUtil::RandomInclude(1, 10) < 6 ? 1.0f : -1.0f;
  GetNode().SetLocalPosition(glm::vec3(targetPoint.x + sign * r, DROP_HEIGHT, targetPoint.z));
  boxOpening = false;
  // A new drop, a new claim: a box taken from the pool owes nothing of its last drop.
  claim = std::make_shared<MysteriousBoxClaim>();
  // The callback keeps a bare pointer because a shared one would make the claim own itself and
  // never be freed. It is only compared, never followed: a late payment for an earlier drop finds
  // another claim on the reused box and leaves it alone. While onPaid can be called its claim is
  // alive, so a newer claim cannot have the same address.
  const MysteriousBoxClaim* mine = claim.get();
  claim->onPaid = [self = Handle<MysteriousBox>(this), mine] {
    if (self && self->claim.get() == mine) {
      self->Remove();
    }
  };
  ShineAni(2.0f);
  DropAni(targetPoint);
}

void MysteriousBox::StopAni() {
  dropTweener.Kill();
  shineTweener.Kill();
  shakeTweener.Kill();
  if (Image* box = boxSprite.Get()) {
    box->GetNode().SetLocalRotation(0.0f);
  }
  if (Image* shine = shineSprite.Get()) {
    shine->GetNode().SetLocalRotation(0.0f);
  }
}

void MysteriousBox::ShineAni(float aniTime) {
  shineTweener.Kill();
  Node& shine = shineSprite->GetNode();
  // The turn is added to the current angle, so a restart at another speed goes on without a jump.
  shineTweener = Tweens::Rotate(shine, shine.LocalRotation() + 360.0f, aniTime).SetEase(Ease::LINEAR);
  shineTweener.OnComplete([this, aniTime] { ShineAni(aniTime); });
}

void MysteriousBox::DropAni(glm::vec3 targetPoint) {
  dropTweener.Kill();
  const glm::vec2 from(GetNode().LocalPosition());
  const glm::vec2 to(targetPoint);
  // A second for each room unit of fall.
  const float duration = glm::distance(from, to) / 100.0f;
  // A fall of 800 pixels with 60 to the side is about 802 pixels long and takes about 8 s.
  dropTweener = Tweens::Jump(GetNode(), to, JUMP_HEIGHT, 1, duration);
  dropTweener.OnComplete([this] { ShakeAni(); });
}

void MysteriousBox::ShakeAni() {
  shakeTweener.Kill();
  Node& box = boxSprite->GetNode();
  // After a wait of 0.5 s, four loops of 0.25 s make up SHAKE_SECONDS. Each finished round starts
  // the next one and slows the shine from 2 to 3 s a turn.
  shakeTweener = Tweens::Rotate(box, -20.0f, SHAKE_SECONDS / 4.0f).SetEase(Ease::LINEAR).SetDelay(SHAKE_DELAY);
  shakeTweener.SetLoops(4, true);
  shakeTweener.OnComplete([this] {
    ShakeAni();
    ShineAni(3.0f);
  });
}

void MysteriousBox::OnPointerClick(PointerEvent&) {
  if (boxOpening || claim == nullptr || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  if (claim->paid) {
    Remove();
    return;
  }
  auto* shown = dynamic_cast<WindowBase*>(WindowMgr::INSTANCE->ShowByName("MysteriousBoxWindow"));
  // The offer interface is not a WindowBase, so this casts across to another base of the same
  // object. A null from the first cast stays null here, and boxOpening is still false then, so the
  // next tap can try again.
  auto* offer = dynamic_cast<IMysteriousBoxWindow*>(shown);
  if (offer == nullptr) {
    return;
  }
  boxOpening = true;
  window = Handle<WindowBase>(shown);
  // Drawn on the first tap and kept when the window is cancelled, so closing and reopening does
  // not draw a new award; only the timer in Reset does.
  if (awardData == nullptr) {
    Reset();
  }
  offer->Init(*awardData, claim);
  offer->onReceiveEvent.Add(this, &MysteriousBox::Remove);
  offer->onCancelEvent.Add(this, &MysteriousBox::Refresh);
}

void MysteriousBox::Reset() {
  const int level = MysteriousBoxConfigMgr::INSTANCE != nullptr ? MysteriousBoxConfigMgr::INSTANCE->GetAwardLevel() : 1;
  awardData = GetAwardData(level);
  resetCor.Kill();
  resetCor = Tweens::DelayedCall(*this, RESET_SECONDS, [this] { Reset(); });
}

std::shared_ptr<MysteriousAwardData> MysteriousBox::GetAwardData(int awardLv) {
  auto award = std::make_shared<MysteriousAwardData>();
  award->awardLevel = awardLv;
  MysteriousBoxConfigMgr* config = MysteriousBoxConfigMgr::INSTANCE;
  // Without the config the award is coins with a count of 0.
  award->awardEnum = config != nullptr ? config->GetAwardType() : MysteriousBoxAwardEnum::COIN;
  if (award->awardEnum == MysteriousBoxAwardEnum::COIN) {
    DemandData coins;
    coins.type = ItemTypeEnum::COIN;
    coins.cnt = config != nullptr ? config->GetCoinCnt(awardLv) : 0;
    award->demandDataList.push_back(coins);
    return award;
  }
  if (DemandMgr::INSTANCE == nullptr) {
    return award;
  }
  // config cannot be null here, since a missing one gives coins and has returned above.
  const int dishCnt = config->GetDishCnt(awardLv);
  std::vector<const DishConfig*> taken;
  // Each line is a copy, so raising its count leaves the demand manager's list alone. A lack of 3
  // with a dishCnt of 2 gives 5 portions; the sum is made in 64 bits so that it cannot overflow
  // before the cap.
  for (DemandData line : DemandMgr::INSTANCE->GetMostLackList(awardLv, 0)) {
    if (line.type == ItemTypeEnum::DISH_IN_INVENTORY) {
      if (const DishConfig* dish = DishConfigMgr::INSTANCE->Get(line.id)) {
        taken.push_back(dish);
      }
    }
    // The lack of a stored order can reach the largest count: the box's extra portions stop there.
    line.cnt =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{line.cnt} + dishCnt, std::numeric_limits<int>::max()));
    award->demandDataList.push_back(line);
  }
  // With nothing lacking the award stays empty; the random dishes below only top up a list that
  // has at least one line.
  if (award->demandDataList.empty()) {
    return award;
  }
  std::vector<const DishConfig*> candidates = DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::NORMAL);
  for (const DishConfig* dish : DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::SPECIAL)) {
    candidates.push_back(dish);
  }
  // Compares config pointers, so it relies on Get and the unlocked lists handing out the same
  // objects.
  std::erase_if(candidates,
                [&](const DishConfig* dish) { return std::find(taken.begin(), taken.end(), dish) != taken.end(); });
  // Tops the award up to awardLv lines: at level 3 with one lacking dish, two more are drawn. Each
  // pick leaves the candidates, so no dish object is drawn twice, and the list may run out first.
  while (static_cast<int>(award->demandDataList.size()) < awardLv && !candidates.empty()) {
    const auto pick = static_cast<std::size_t>(RandomUtil::RandomExclude(0, static_cast<int>(candidates.size())));
    const DishConfig* dish = candidates[pick];
    candidates.erase(candidates.begin() + static_cast<long>(pick));
    DemandData line;
    line.type = ItemTypeEnum::DISH_IN_INVENTORY;
    line.id = dish->id;
    line.name = dish->name;
    line.price = dish->productSellCoin;
    line.cnt = dishCnt;
    award->demandDataList.push_back(line);
  }
  return award;
}

void MysteriousBox::Remove() {
  if (claim == nullptr) {
    return;
  }
  // Cleared before the window is closed, so if closing it calls Remove again, that call returns at
  // the check above.
  claim = nullptr;
  // A window still offering this box's award (opened again while an earlier advertisement was playing) offers
  // nothing any more.
  if (WindowBase* open = window.Get()) {
    open->Close();
  }
  window.Reset();
  awardData = nullptr;
  resetCor.Kill();
  StopAni();
  // Raised before the box goes back to the pool; StoreScene starts counting down to the next box
  // on this.
  onBoxRemove.Raise();
  if (ObjectMgr::INSTANCE != nullptr && GetNode().ActiveSelf()) {
    ObjectMgr::INSTANCE->Free(*this);
  }
}

}  // namespace lk
