#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/media/effect_players.h"

namespace lk {

class Image;
class LocalizationText;
class Node;

// The board's short effects. Each is a pooled object under "Prefab/Effect/" that the effect manager takes,
// places and plays; it gives itself back to its pool when it ends, and sets everything it uses on every play,
// since the pool hands the same object out again.

// A reward's icon flying to the top bar: coins, diamonds, dishes, drinks. It takes a tenth of a second for every
// hundred pixels it travels.
class HarvestRemoveFx : public Component, public IItemFlyFx {
  LK_COMPONENT(HarvestRemoveFx)
 public:
  static constexpr float SECONDS_PER_PIXEL = 0.001f;
  static constexpr float ICON_SIZE = 70.0f;
  static constexpr float DISH_ICON_SIZE = 56.0f;

  void Bind(Binder& bind) override;
  void PlayFly(int itemType, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer) override;
  float MoveTime() const { return moveTime; }

 private:
  Handle<Image> icon;
  TweenHandle move;
  float moveTime = 0.7f;
};

// One line of the harvest panel: the dish and "+N", with the study bonus when it has one. Further harvests of
// the same dish add to it while it shows; it goes three seconds after the last.
class HarvestViewRemoveFx : public Component, public IHarvestCounterFx {
  LK_COMPONENT(HarvestViewRemoveFx)
 public:
  static constexpr float SHOW_TIME = 3.0f;

  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void Play(const DishInventoryData& dishInventoryData) override;
  void AddDishNum(int count) override;
  int DishId() const override { return dishId; }
  int DishNum() const { return dishNum; }
  void Remove();

 private:
  void UpdateView();
  void ScheduleRemove();

  Handle<Image> dishImg;
  Handle<LocalizationText> dishNumText;
  Handle<LocalizationText> additionText;
  Handle<Node> additionBg;
  int dishId = 0;
  int dishNum = 0;
  bool playing = false;
};

// The flame under a dish being built, for the build's remaining time or until the tile stops it.
class BuildingFlameRemoveFx : public Component, public IFlameFx {
  LK_COMPONENT(BuildingFlameRemoveFx)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void PlayFor(float seconds) override;
  // Ends the flame now; a second call does nothing.
  void Remove();
  bool IsPlaying() const { return isPlaying; }

 private:
  Handle<Image> flameFx;
  Handle<Image> lightBlowFx;
  TweenHandle flicker;
  bool isPlaying = false;
};

// The larger flame under a special dish while it is built; it burns and ends as the normal dish's does.
class SpecialDishBuildFlameRemoveFx : public BuildingFlameRemoveFx {
  LK_COMPONENT(SpecialDishBuildFlameRemoveFx)
};

// The star burst of a merge.
class MergeRemoveFx : public Component, public IPointFx {
  LK_COMPONENT(MergeRemoveFx)
 public:
  static constexpr float CLIP_SECONDS = 0.6f;

  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void PlayAt(glm::vec2 pos) override;

 private:
  Handle<Node> starBlowAnim;
  Handle<Image> ring;
  std::vector<Handle<Image>> stars;
};

// The blink of the 2 x 2 block a special dish would need: three fades from clear to full.
class SpecialDishInsufficientSpace : public Component, public IPointFx {
  LK_COMPONENT(SpecialDishInsufficientSpace)
 public:
  static constexpr float FADE_SECONDS = 0.6f;
  static constexpr int LOOPS = 3;

  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void PlayAt(glm::vec2 pos) override;
  void Remove();

 private:
  Handle<Image> box;
  TweenHandle boxTween;
  bool playing = false;
};

// A small light where the player tapped.
class ClickLightRemoveFx : public Component, public IPointFx {
  LK_COMPONENT(ClickLightRemoveFx)
 public:
  static constexpr float LIFETIME = 0.5f;

  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void PlayAt(glm::vec2 pos) override;

 private:
  Handle<Image> fx;
};

// Diamonds flying to the top bar, in three sizes by the amount. Each tells the top bar to count up at its own
// moment, independent of the flight, and calls its `complete` 0.6 s later.
class DiamondBurstFx : public Component, public IDiamondBurstFx {
 public:
  static constexpr float CALLBACK_DELAY = 0.6f;

  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void PlayBurst(int amount, glm::vec2 startPos, glm::vec2 targetPos, std::function<void()> complete) override;

 protected:
  // When the top bar starts counting, measured from the start.
  virtual float EndEventSeconds() const = 0;
  // When diamond i leaves, and how long it flies.
  virtual float StartSeconds(std::size_t i) const = 0;
  virtual float MoveSeconds(std::size_t i) const = 0;
  virtual int Sounds() const = 0;
  virtual float SoundSpace() const = 0;

  std::vector<Handle<Node>> diamondList;
  std::vector<glm::vec2> diamondPosList;
};

class LittleDiamondRemoveFx : public DiamondBurstFx {
  LK_COMPONENT(LittleDiamondRemoveFx)
 protected:
  float EndEventSeconds() const override { return 0.58f; }
  float StartSeconds(std::size_t i) const override;
  float MoveSeconds(std::size_t i) const override;
  int Sounds() const override { return 4; }
  float SoundSpace() const override { return 0.18f; }
};

class SomeDiamondRemoveFx : public DiamondBurstFx {
  LK_COMPONENT(SomeDiamondRemoveFx)
 protected:
  float EndEventSeconds() const override { return 1.0f; }
  float StartSeconds(std::size_t i) const override;
  float MoveSeconds(std::size_t i) const override;
  int Sounds() const override { return 7; }
  float SoundSpace() const override { return 0.1f; }
};

class ManyDiamondRemoveFx : public DiamondBurstFx {
  LK_COMPONENT(ManyDiamondRemoveFx)
 protected:
  float EndEventSeconds() const override { return 1.5f; }
  float StartSeconds(std::size_t i) const override;
  float MoveSeconds(std::size_t i) const override;
  int Sounds() const override { return 7; }
  float SoundSpace() const override { return 0.1f; }
};

}  // namespace lk
