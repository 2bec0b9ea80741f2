#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class LocalizationText;
class MergeTileData;
class Node;

enum class RedDotTipsEnum { BUSINESS_SKILL = 0, SHOP = 1, EXPLORE = 2 };

// The five entry buttons beside the board, three of them closed until a player level, with their red dots.
class ButtonEntryClickEvent : public Component, public SingleInstance<ButtonEntryClickEvent> {
  LK_COMPONENT(ButtonEntryClickEvent)
 public:
  static constexpr int BUSINESS_SKILL_LEVEL = 5;
  static constexpr int SHOP_LEVEL = 10;
  static constexpr int EXPLORE_LEVEL = 15;

  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void Init();
  void CheckBtnUnlockState(int level);
  void SetRedDotTip(RedDotTipsEnum kind, bool state);

 private:
  struct Gate {
    Handle<Button> button;
    Handle<LocalizationText> unlockText;
    Handle<LocalizationText> nameText;
    Handle<Node> lock;
  };
  void Unlock(Gate& gate);
  void OnShopCountDownRefresh();
  void OnExploreFinish(int id);
  void CloseExploreRedDot();
  void HideBusinessSkillSpot();

  Handle<Button> propBtn;
  Handle<Button> cookbookBtn;
  Gate businessSkill;
  Gate shop;
  Gate explore;
  std::map<RedDotTipsEnum, Handle<Node>> redDic;
};

// Which of the two parts beside the board shows: the entry buttons, or the delete area while a normal dish is
// dragged.
class ButtonEntrySwitch : public Component, public SingleInstance<ButtonEntrySwitch> {
  LK_COMPONENT(ButtonEntrySwitch)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void Init();
  void HideNormalShowSpecial(const std::shared_ptr<MergeTileData>& data);
  void ShowNormalHideSpecial(const std::shared_ptr<MergeTileData>& data);

 private:
  Handle<Node> normalPart;
  Handle<Node> specialPart;
  Handle<ButtonEntryClickEvent> clickEvent;
};

}  // namespace lk
