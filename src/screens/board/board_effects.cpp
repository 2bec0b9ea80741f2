/*
 * Drives the board's short-lived effects with tweens and hands each object back through GiveBack
 * when its time is up. A play method places the node, starts the motions and sets up the ending,
 * which is either a delayed call on the component or the completion of the main tween. Timers are
 * keyed on the component while motions are keyed on nodes, so the two have to be killed
 * separately. The diamond bursts share one PlayBurst and take their timings and sounds from
 * overrides.
 */
#include "screens/board/board_effects.h"

#include <array>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/tweens.h"
#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/sorting_layer_enum.h"
#include "presentation/events/anim_event.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/enums/item_type_enum.h"
#include "rules/records/model/dish_inventory_data.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/material_records.h"
#include "screens/board/board_sprites.h"

namespace lk {

LK_REGISTER_COMPONENT(HarvestRemoveFx);
LK_REGISTER_POOLED(HarvestRemoveFx, "Prefab/Effect/HarvestRemoveFx");
LK_REGISTER_COMPONENT(HarvestViewRemoveFx);
LK_REGISTER_POOLED(HarvestViewRemoveFx, "Prefab/Effect/HarvestViewRemoveFx");
LK_REGISTER_COMPONENT(BuildingFlameRemoveFx);
LK_REGISTER_POOLED(BuildingFlameRemoveFx, "Prefab/Effect/BuildingFlameRemoveFx");
LK_REGISTER_COMPONENT(SpecialDishBuildFlameRemoveFx);
LK_REGISTER_POOLED(SpecialDishBuildFlameRemoveFx, "Prefab/Effect/SpecialDishBuildFlameRemoveFx");
LK_REGISTER_COMPONENT(MergeRemoveFx);
LK_REGISTER_POOLED(MergeRemoveFx, "Prefab/Effect/MergeRemoveFx");
LK_REGISTER_COMPONENT(SpecialDishInsufficientSpace);
LK_REGISTER_POOLED(SpecialDishInsufficientSpace, "Prefab/Effect/SpecialDishInsufficientSpace");
LK_REGISTER_COMPONENT(ClickLightRemoveFx);
LK_REGISTER_POOLED(ClickLightRemoveFx, "Prefab/Effect/ClickLightRemoveFx");
LK_REGISTER_COMPONENT(LittleDiamondRemoveFx);
LK_REGISTER_POOLED(LittleDiamondRemoveFx, "Prefab/Effect/LittleDiamondRemoveFx");
LK_REGISTER_COMPONENT(SomeDiamondRemoveFx);
LK_REGISTER_POOLED(SomeDiamondRemoveFx, "Prefab/Effect/SomeDiamondRemoveFx");
LK_REGISTER_COMPONENT(ManyDiamondRemoveFx);
LK_REGISTER_POOLED(ManyDiamondRemoveFx, "Prefab/Effect/ManyDiamondRemoveFx");

namespace {

constexpr const char* COIN_SPRITE = "texture/common/coin";
constexpr const char* DIAMOND_SPRITE = "texture/common/diamond";

// Stops what the effect still has running and gives it back to its pool.
void GiveBack(Component& effect) {
  // Delayed calls are keyed on the component and the root's own tweens on its node, so both are
  // killed. This has to come before Free: a leftover call would otherwise act on an object the
  // pool may already have handed out again.
  Tweens::Kill(effect);
  Tweens::Kill(effect.GetNode());
  if (ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->Free(effect.TypeName(), effect.GetNode());
  } else {
    effect.GetNode().Destroy();
  }
}

// Every child image of the effect that the tween of its node drives: fades and tints go to each of them.
void KillTweensBelow(Node& node) {
  Tweens::Kill(node);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    KillTweensBelow(node.Child(i));
  }
}

}  // namespace

// -- Flying icon --

void HarvestRemoveFx::Bind(Binder& bind) { bind("icon", icon); }

void HarvestRemoveFx::PlayFly(int itemType, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer) {
  move.Kill();
  Node& node = GetNode();
  node.SetWorldPosition(startPos);
  node.SetSortingLayer(SortingLayerEnumUtil::GetName(layer));
  float size = ICON_SIZE;
  switch (static_cast<ItemTypeEnum>(itemType)) {
    case ItemTypeEnum::COIN: icon->SetSprite(COIN_SPRITE); break;
    case ItemTypeEnum::DIAMOND: icon->SetSprite(DIAMOND_SPRITE); break;
    case ItemTypeEnum::DISH_IN_TILE:
    case ItemTypeEnum::DISH_IN_INVENTORY: {
      size = DISH_ICON_SIZE;
      const DishConfig* row = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(id) : nullptr;
      if (row != nullptr) {
        icon->SetSprite(BoardSprites::DishHandbook(*row));
      }
      break;
    }
    default: break;
  }
  node.SetSize(glm::vec2(size));
  // A flight of 500 pixels lasts 500 * 0.001 = 0.5 s. When start and target coincide the length is
  // 0, and the icon is given back at once instead of starting a tween with no duration.
  moveTime = glm::length(targetPos - startPos) * SECONDS_PER_PIXEL;
  if (moveTime <= 0.0f) {
    GiveBack(*this);
    return;
  }
  move = Tweens::MoveWorld(node, targetPos, moveTime).SetEase(Ease::IN_QUAD).OnComplete([this] { GiveBack(*this); });
}

// -- Harvest panel line --

void HarvestViewRemoveFx::Bind(Binder& bind) {
  bind("dishImg", dishImg);
  bind("dishNumText", dishNumText);
  bind("additionText", additionText);
  bind("additionBg", additionBg);
}

void HarvestViewRemoveFx::OnDestroy() { Tweens::Kill(*this); }

void HarvestViewRemoveFx::Play(const DishInventoryData& dishInventoryData) {
  if (dishInventoryData.num <= 0) {
    Remove();
    return;
  }
  playing = true;
  dishId = dishInventoryData.dishId;
  dishNum = dishInventoryData.num;
  GetNode().SetLocalScale(0.6f);
  Tweens::Scale(GetNode(), 1.0f, 0.2f).SetEase(Ease::OUT_BACK);
  UpdateView();
  ScheduleRemove();
}

void HarvestViewRemoveFx::AddDishNum(int count) {
  dishNum += count;
  UpdateView();
  Tweens::PunchScale(GetNode(), glm::vec2(0.15f), 0.25f, 4);
  ScheduleRemove();
}

void HarvestViewRemoveFx::UpdateView() {
  const DishConfig* row = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(dishId) : nullptr;
  if (row != nullptr) {
    dishImg->SetSprite(BoardSprites::DishHandbook(*row));
  }
  dishNumText->SetText("+" + std::to_string(dishNum));
  const DishStudyData* study = DishStudySvr::INSTANCE != nullptr ? DishStudySvr::INSTANCE->GetData(dishId) : nullptr;
  const int bonus = study != nullptr ? study->GetCurUpNumber() : 0;
  additionBg->SetActive(bonus > 0);
  if (bonus > 0) {
    additionText->SetText("+" + std::to_string(bonus) + "%");
  }
}

// Restarts the countdown. Killing the component's calls drops the earlier one: if portions are
// added 2 s after Play, the line goes at 5 s and not at 3 s. The pop and the punch run on the
// node, so this kill leaves them alone.
void HarvestViewRemoveFx::ScheduleRemove() {
  Tweens::Kill(*this);
  Tweens::DelayedCall(*this, SHOW_TIME, [this] { Remove(); });
}

void HarvestViewRemoveFx::Remove() {
  Tweens::Kill(*this);
  const bool wasPlaying = playing;
  playing = false;
  GiveBack(*this);
  if (wasPlaying || dishNum <= 0) {
    onRemove.Raise();
  }
}

// -- Building flame --

void BuildingFlameRemoveFx::Bind(Binder& bind) {
  bind("flameFx", flameFx);
  bind("lightBlowFx", lightBlowFx);
}

void BuildingFlameRemoveFx::OnDestroy() { Tweens::Kill(*this); }

void BuildingFlameRemoveFx::PlayFor(float seconds) {
  isPlaying = true;
  GetNode().SetLocalPosition(glm::vec2(0.0f, -30.0f));
  if (Node* parent = GetNode().Parent()) {
    GetNode().SetSiblingIndex(parent->ChildCount() - 1);
  }
  flicker.Kill();
  flameFx->GetNode().SetLocalScale(1.0f);
  flicker =
      Tweens::Scale(flameFx->GetNode(), glm::vec2(1.12f, 0.88f), 0.22f).SetLoops(-1, true).SetEase(Ease::IN_OUT_SINE);
  lightBlowFx->SetColorAlpha(0.5f);
  Tweens::FadeGraphic(*lightBlowFx, 0.9f, 0.5f).SetLoops(-1, true);
  // Drops the end timer of an earlier PlayFor, which would cut the new burn short.
  Tweens::Kill(*this);
  Tweens::DelayedCall(*this, seconds, [this] { Remove(); });
}

void BuildingFlameRemoveFx::Remove() {
  // The timer and an outside caller can both get here. Clearing the flag first makes sure the
  // object is given back only once per burn.
  if (!isPlaying) {
    return;
  }
  isPlaying = false;
  flicker.Kill();
  // GiveBack stops only the component and the root node, so the looping fade on the child image
  // has to be stopped here.
  KillTweensBelow(GetNode());
  GiveBack(*this);
}

// -- Merge burst --

void MergeRemoveFx::Bind(Binder& bind) {
  bind("starBlowAnim", starBlowAnim);
  bind("ring", ring);
  bind.Series("star", stars);
}

void MergeRemoveFx::OnDestroy() { Tweens::Kill(*this); }

void MergeRemoveFx::PlayAt(glm::vec2 pos) {
  // The fades and moves run on child nodes, which GiveBack does not reach; stopping them here
  // keeps an old burst from fighting the values set below.
  KillTweensBelow(GetNode());
  GetNode().SetWorldPosition(pos);
  starBlowAnim->SetActive(true);
  ring->GetNode().SetLocalScale(0.3f);
  ring->SetColorAlpha(1.0f);
  Tweens::Scale(ring->GetNode(), 1.6f, CLIP_SECONDS).SetEase(Ease::OUT_QUAD);
  Tweens::FadeGraphic(*ring, 0.0f, CLIP_SECONDS);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    Image& star = *stars[i];
    // Spreads the stars evenly over a full turn: with 4 stars, star 1 gets 6.2831853 * 1 / 4,
    // about 1.57, and flies 90 units along the y axis. With no stars the loop is skipped and
    // nothing is divided.
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(stars.size());
    star.GetNode().SetLocalPosition(glm::vec2(0.0f));
    star.GetNode().SetLocalScale(0.4f);
    star.SetColorAlpha(1.0f);
    Tweens::Move(star.GetNode(), glm::vec2(std::cos(angle), std::sin(angle)) * 90.0f, CLIP_SECONDS)
        .SetEase(Ease::OUT_QUAD);
    Tweens::Scale(star.GetNode(), 1.0f, CLIP_SECONDS * 0.5f).SetEase(Ease::OUT_BACK);
    Tweens::FadeGraphic(star, 0.0f, CLIP_SECONDS).SetEase(Ease::IN_QUAD);
  }
  Tweens::DelayedCall(*this, CLIP_SECONDS, [this] {
    starBlowAnim->SetActive(false);
    GiveBack(*this);
  });
}

// -- No-room blink --

void SpecialDishInsufficientSpace::Bind(Binder& bind) { bind("box", box); }

void SpecialDishInsufficientSpace::OnDestroy() { boxTween.Kill(); }

void SpecialDishInsufficientSpace::PlayAt(glm::vec2 pos) {
  playing = true;
  GetNode().SetWorldPosition(pos);
  box->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
  boxTween.Kill();
  boxTween = Tweens::FadeGraphic(*box, 1.0f, FADE_SECONDS).SetLoops(LOOPS, false).OnComplete([this] { Remove(); });
}

void SpecialDishInsufficientSpace::Remove() {
  // Remove is public and also runs at the end of the blink, so the flag keeps the object from
  // being given back twice in one play.
  if (!playing) {
    return;
  }
  playing = false;
  boxTween.Kill();
  box->SetColorAlpha(0.0f);
  GiveBack(*this);
}

// -- Click light --

void ClickLightRemoveFx::Bind(Binder& bind) { bind("fx", fx); }

void ClickLightRemoveFx::OnDestroy() { Tweens::Kill(*this); }

void ClickLightRemoveFx::PlayAt(glm::vec2 pos) {
  KillTweensBelow(GetNode());
  GetNode().SetWorldPosition(pos);
  fx->GetNode().SetLocalScale(0.4f);
  fx->SetColorAlpha(1.0f);
  Tweens::Scale(fx->GetNode(), 1.2f, LIFETIME).SetEase(Ease::OUT_QUAD);
  Tweens::FadeGraphic(*fx, 0.0f, LIFETIME);
  Tweens::DelayedCall(*this, LIFETIME, [this] { GiveBack(*this); });
}

// -- Diamonds --

namespace {

// Gaps between one departure and the next, which StartSeconds adds up. The entries of SOME_START
// are different: each is a complete offset on its own.
constexpr std::array<float, 5> LITTLE_START{0.0f, 0.07f, 0.08f, 0.02f, 0.01f};
constexpr std::array<float, 5> LITTLE_SCALE{0.1f, 0.17f, 0.25f, 0.27f, 0.29f};
constexpr std::array<float, 5> LITTLE_MOVE{0.48f, 0.5f, 0.54f, 0.63f, 0.59f};
constexpr std::array<float, 12> SOME_START{0.08f, 0.46f, 0.42f, 0.38f, 0.46f, 0.33f,
                                           0.25f, 0.04f, 0.25f, 0.13f, 0.13f, 0.29f};
constexpr std::array<float, 12> SOME_MOVE{0.75f, 0.71f, 0.66f, 0.7f,  0.77f, 0.8f,
                                          0.71f, 0.75f, 0.58f, 0.79f, 0.66f, 0.71f};
// The burst before the flight: the diamonds spread out first.
constexpr float SOME_SPREAD = 0.3f;
constexpr float MANY_SPREAD = 0.5f;

// Wraps the index, so a burst with more diamonds than the table has entries reuses it: index 13 in
// a table of 12 reads entry 1.
template <std::size_t N>
float At(const std::array<float, N>& list, std::size_t i) {
  return list[i % N];
}

}  // namespace

void DiamondBurstFx::Bind(Binder& bind) { bind.Series("diamond", diamondList); }

void DiamondBurstFx::OnDestroy() { Tweens::Kill(*this); }

void DiamondBurstFx::PlayBurst(int amount, glm::vec2 startPos, glm::vec2 targetPos, std::function<void()> complete) {
  // Flights are keyed on the diamond nodes, while pending departures, the sound and the end event
  // are keyed on the component, so a replay has to clear both.
  KillTweensBelow(GetNode());
  Tweens::Kill(*this);
  GetNode().SetWorldPosition(startPos);
  // The positions the diamonds have in the layout are recorded on the first play, before any of
  // them moves. Later plays start from this record, since a flight leaves its diamond at the
  // target.
  if (diamondPosList.size() != diamondList.size()) {
    diamondPosList.clear();
    for (const auto& diamond : diamondList) {
      diamondPosList.emplace_back(diamond->LocalPosition());
    }
  }
  float lastStart = 0.0f;
  for (std::size_t i = 0; i < diamondList.size(); ++i) {
    Node& diamond = *diamondList[i];
    diamond.SetActive(true);
    diamond.SetLocalPosition(diamondPosList[i]);
    diamond.SetLocalScale(0.0f);
    const float start = StartSeconds(i);
    lastStart = std::max(lastStart, start);
    Handle<Node> handle(&diamond);
    const float moveSeconds = MoveSeconds(i);
    Tweens::DelayedCall(*this, start, [handle, targetPos, moveSeconds] {
      if (!handle) {
        return;
      }
      Tweens::Scale(*handle, 1.0f, 0.12f).SetEase(Ease::OUT_BACK);
      // The flight waits 0.12 s for the pop to finish, so the diamond lands 0.12 s +
      // MoveSeconds(i) after its departure.
      Tweens::MoveWorld(*handle, targetPos, moveSeconds).SetDelay(0.12f).SetEase(Ease::IN_QUAD).OnComplete([handle] {
        if (handle) {
          handle->SetActive(false);
        }
      });
    });
  }
  const int sounds = Sounds();
  const float space = SoundSpace();
  // The sounds begin 0.25 s after the last departure: a little burst of 5 diamonds has its last
  // start at 0.325 s, so they begin at 0.575 s.
  Tweens::DelayedCall(*this, lastStart + 0.25f, [sounds, space] {
    if (AudioMgr::INSTANCE != nullptr) {
      AudioMgr::INSTANCE->PlayContinuityDiamondSound(sounds, space);
    }
  });
  // Ends in two steps: the event with the amount at EndEventSeconds, then complete and the
  // give-back 0.6 s later. For the little burst that is 0.58 s and 1.18 s. Both steps belong to
  // the component, so a Kill on it before then also drops complete.
  Tweens::DelayedCall(*this, EndEventSeconds(), [this, amount, complete = std::move(complete)] {
    AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(amount);
    Tweens::DelayedCall(*this, CALLBACK_DELAY, [this, complete] {
      if (complete) {
        complete();
      }
      GiveBack(*this);
    });
  });
}

// Adds up the gaps up to diamond i, then half of its entry in LITTLE_SCALE. For i = 2 that is 0 +
// 0.07 + 0.08 = 0.15, plus 0.25 * 0.5 = 0.125, so 0.275 s. Past the fifth diamond the sum stays at
// 0.18 while the second term wraps round.
float LittleDiamondRemoveFx::StartSeconds(std::size_t i) const {
  float start = 0.0f;
  for (std::size_t k = 0; k <= i && k < LITTLE_START.size(); ++k) {
    start += LITTLE_START[k];
  }
  return start + At(LITTLE_SCALE, i) * 0.5f;
}
float LittleDiamondRemoveFx::MoveSeconds(std::size_t i) const { return At(LITTLE_MOVE, i); }
float SomeDiamondRemoveFx::StartSeconds(std::size_t i) const { return SOME_SPREAD + At(SOME_START, i); }
float SomeDiamondRemoveFx::MoveSeconds(std::size_t i) const { return At(SOME_MOVE, i); }
float ManyDiamondRemoveFx::StartSeconds(std::size_t i) const { return MANY_SPREAD + At(SOME_START, i); }
float ManyDiamondRemoveFx::MoveSeconds(std::size_t i) const { return At(SOME_MOVE, i); }

}  // namespace lk
