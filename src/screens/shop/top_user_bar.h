#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/enums/item_type_enum.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class Node;

// The coin counter of a bar: the balance in short form, and the icon that flying coins land on.
class CoinUI : public Component {
  LK_COMPONENT(CoinUI)
 public:
  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;
  void InitNum();
  void RefreshCoin(int coin);
  glm::vec2 FlyPos() const;

 private:
  void OnClickCoin();

  Handle<Image> coinImg;
  Handle<LocalizationText> coinText;
  Handle<Button> coinBtn;
};

// The diamond counter of a bar. Diamonds that arrive with a flying effect are counted up once the effect lands;
// any other change shows the balance at once, stopping a count-up that was under way.
class DiamondUI : public Component {
  LK_COMPONENT(DiamondUI)
 public:
  static constexpr float DEFAULT_TIME = 0.02f;
  static constexpr float ANI_TIME = 1.0f;

  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;
  void InitNum();
  void RefreshDiamond(int diamond, bool needAnim);
  void RefreshDiamondAnim(int changeNum);
  glm::vec2 FlyPos() const;
  int ShownNum() const { return diamondShowNum; }
  bool IsCounting() const { return counterCor.Active(); }

 private:
  void ShowNum(int num);
  void StopCount();
  void CountStep(int aim, int step, float interval);

  Handle<Image> diamondImg;
  Handle<LocalizationText> diamondText;
  Handle<Button> diamondBtn;
  int diamondShowNum = 0;
  TweenHandle counterCor;
};

// The bar at the top of the home screen: level with its experience fill, the coin and diamond counters, the
// title of the last main achievement reached with the badge of rewards to claim, and the scene's income bonus.
// It also gives flying rewards the points where they land.
class TopUserBar : public Component, public SingleInstance<TopUserBar> {
  LK_COMPONENT(TopUserBar)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void Init();
  // The landing point of a flying reward of that kind, in world pixels: the counters' icons, else the level.
  glm::vec2 GetItemPoint(ItemTypeEnum type) const;
  void RefreshExp(int exp);
  void RefreshLevel(int level);
  void RefreshAchievement();
  void RefreshAndCheckFirstFinishMainAchievementTask();

 private:
  void AddEvent();
  void InitNum();
  void OnClickAvatar();
  void OnClickAchievement();

  Handle<LocalizationText> userLevelTxt;
  Handle<Image> levelProgressBarImg;
  Handle<CoinUI> coinUI;
  Handle<DiamondUI> diamondUI;
  Handle<LocalizationText> currentAchievementTitleText;
  Handle<Node> finishAchievementTips;
  Handle<LocalizationText> sceneGainText;
  Handle<LocalizationText> achievementNumText;
  Handle<Node> firstAchievementFinishTips;
  Handle<Button> avatarBtn;
  Handle<Button> achievementBtn;
  Handle<Button> cheatBtn;
};

}  // namespace lk
