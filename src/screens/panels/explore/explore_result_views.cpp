/*
 * Fills the two faces of the expedition result: one for a recipe page and one for a row of dishes
 * and materials. The recipe face looks up the page and its dish, compares the pages owned with the
 * number needed, tells the window when the dish is complete and animates the bar over this gain.
 * The plain face collects its slots in Awake, fills them in UpdateData and wires its buttons in
 * Start. Its reward can be doubled once, for an advertisement or for diamonds; both ways meet in
 * Double, and the doubled flag blocks a second grant.
 */
#include "screens/panels/explore/explore_result_views.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/enums/item_type_enum.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/explore_svr.h"
#include "rules/services/formula_svr.h"
#include "rules/services/material_config_mgr.h"
#include "screens/panels/explore/explore_result_window.h"

namespace lk {

LK_REGISTER_COMPONENT(ExploreResultGetFormulaView);
LK_REGISTER_COMPONENT(ExploreResultNoFormulaView);

namespace {

// Child nodes looked up by name inside a slot of the plain face: the picture and the amount.
constexpr const char* kSlotPicture = "itemChildImg";
constexpr const char* kSlotNumber = "itemChildNum";
constexpr const char* kTimes = "\xC3\x97";  // ×

}  // namespace

// -- The recipe face --

void ExploreResultGetFormulaView::Bind(Binder& bind) {
  bind("confirmBtn", confirmBtn);
  bind("formulaImg", formulaImg);
  bind("maxLevelDishImg", maxLevelDishImg);
  bind("maxLevelDishName", maxLevelDishName);
  bind("progressBarFill", progressBarFill);
  bind("progressBarNumText", progressBarNumText);
  bind("progressBarAddNumText", progressBarAddNumText);
}

void ExploreResultGetFormulaView::UpdateData(ExploreResultWindow& parent, const ItemConfig& formulaItem) {
  // Dropping this view's earlier listener first keeps a repeated UpdateData from stacking several
  // closes on one click. The listener is attached before the lookups below, so the button still
  // closes the window when the recipe's configuration is missing and the method returns early.
  confirmBtn->onClick.RemoveOwner(this);
  // The window is held through a handle and tested on the click, so a click after it has gone does
  // nothing.
  confirmBtn->onClick.Add(this, [window = Handle<ExploreResultWindow>(&parent)] {
    if (window) {
      window->Close();
    }
  });
  const FormulaConfig* formula =
      FormulaConfigMgr::INSTANCE != nullptr ? FormulaConfigMgr::INSTANCE->Get(formulaItem.id) : nullptr;
  if (formula == nullptr) {
    Log::Error("get formula config error, id: {0}", formulaItem.id);
    return;
  }
  maxLevelDishName->SetKeyWithParam(formula->name);
  if (TextureMgr::INSTANCE != nullptr) {
    formulaImg->SetSprite(TextureMgr::INSTANCE->GetFormula(*formula));
    maxLevelDishImg->SetSprite(TextureMgr::INSTANCE->GetDishMaxLevel(formula->dishId));
  }
  const DishConfig* dish = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(formula->dishId) : nullptr;
  // Stands in for the dish's own number when its configuration can't be found, so the bar still
  // has a total to measure against.
  int needed = kDefaultFormulasNeeded;
  if (dish == nullptr) {
    Log::Error("get dish config error, id: {0}", formula->dishId);
  } else {
    needed = dish->formulaNumber;
  }
  // The service has already added this reward.
  const int owned = FormulaSvr::INSTANCE != nullptr ? FormulaSvr::INSTANCE->GetOrCreate(formula->id).number : 0;
  // With 3 pages needed, the reward that brings the count to 3 hands the dish to the window, which
  // opens its handbook page on closing. A dish that wasn't found is passed as null, and the window
  // then opens nothing.
  if (owned >= needed) {
    parent.SetDishUnlockByFormula(dish);
  }
  SetProgressBar(owned, needed, formulaItem.number);
}

// Shows curNum as already including addNum, so the bar starts at the difference. With curNum 2,
// totalNum 3 and addNum 1 it starts at 1/3 and fills to 2/3, while the texts read "2 / 3" and
// "+1".
void ExploreResultGetFormulaView::SetProgressBar(int curNum, int totalNum, int addNum) {
  const auto ratio = [totalNum](int owned) {
    // A total of zero or less counts as complete, which also avoids dividing by zero.
    return totalNum > 0 ? static_cast<float>(static_cast<double>(owned) / static_cast<double>(totalNum)) : 1.0f;
  };
  progressBarFill->SetFillAmount(ratio(curNum - addNum));
  progressBarNumText->SetText(std::to_string(curNum) + " / " + std::to_string(totalNum));
  progressBarAddNumText->SetText("+" + std::to_string(addNum));
  // The tween outlives this call, so it keeps its own handle to the bar and tests it on each step
  // rather than relying on the view.
  Handle<Image> fill = progressBarFill;
  Tweens::Value(*progressBarFill, ratio(curNum - addNum), ratio(curNum), kFillSeconds,
                [fill](float value) {
                  if (fill) {
                    fill->SetFillAmount(value);
                  }
                })
      .SetEase(Ease::OUT_QUAD)
      .SetDelay(kFillDelaySeconds);
}

// -- The plain face --

void ExploreResultNoFormulaView::Bind(Binder& bind) {
  bind("firstContainerRectTransform", firstContainerRectTransform);
  bind("confirmBtn", confirmBtn);
  bind("doubleBtn", doubleBtn);
  bind("diamondBtn", diamondBtn);
  bind("diamondText", diamondText);
}

// Accepts only children that hold both the picture and the number node. AddItemToContainer and
// UpdateAllItemNumTextToDouble dereference those lookups without testing them, so they depend on
// this filter.
void ExploreResultNoFormulaView::Awake() {
  itemGameObjList.clear();
  for (const auto& child : firstContainerRectTransform->Children()) {
    if (child->Find(kSlotPicture) != nullptr && child->Find(kSlotNumber) != nullptr) {
      itemGameObjList.emplace_back(child.get());
    }
  }
}

// Needs the slot list from Awake; with no slots nothing is drawn. The whole reward list is kept,
// including entries that get no slot, because doubling passes it to the service as it is.
void ExploreResultNoFormulaView::UpdateData(ExploreResultWindow& window, std::vector<ItemConfig> rewards) {
  parent = &window;
  resultDataList = std::move(rewards);
  std::size_t index = 0;
  bool overflow = false;
  for (const ItemConfig& reward : resultDataList) {
    // More rewards than slots: the rest stay undrawn but remain in the list.
    if (index >= itemGameObjList.size()) {
      overflow = true;
      break;
    }
    std::string sprite;
    if (reward.type == ItemTypeEnum::DISH_IN_INVENTORY) {
      const DishConfig* dish = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(reward.id) : nullptr;
      if (dish != nullptr && TextureMgr::INSTANCE != nullptr) {
        sprite = TextureMgr::INSTANCE->GetDish(*dish, 1);
      }
    } else if (reward.type == ItemTypeEnum::MATERIAL) {
      sprite = TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetMaterial(reward.id) : "";
    } else {
      // Other item types take no slot and don't advance the index, so the filled slots stay
      // contiguous: a dish, an item of another type and a material land in slots 0 and 1.
      continue;
    }
    AddItemToContainer(index, sprite, reward);
    ++index;
  }
  // A short row sits in the middle of the face; a full one stays where the template puts it.
  if (!overflow && index <= kCentredSlotCount) {
    Node& row = *firstContainerRectTransform;
    row.SetLocalPosition(glm::vec2(row.LocalPosition().x, 0.0f));
  }
}

void ExploreResultNoFormulaView::AddItemToContainer(std::size_t index, const std::string& sprite,
                                                    const ItemConfig& reward) {
  Node& slot = *itemGameObjList[index];
  if (auto* picture = slot.Find(kSlotPicture)->GetComponent<Image>()) {
    picture->SetSprite(sprite);
  }
  if (auto* number = slot.Find(kSlotNumber)->GetComponent<Label>()) {
    number->SetText(std::string(kTimes) + std::to_string(reward.number));
  }
  slot.SetActive(true);
  // Remembers the single amount by slot index, so that doubling works from the number and not from
  // the label's text.
  GameObjAndNumMap[index] = reward.number;
}

void ExploreResultNoFormulaView::Start() {
  confirmBtn->onClick.Add(this, [this] {
    if (parent != nullptr) {
      parent->Close();
    }
  });
  doubleBtn->onClick.Add(this, &ExploreResultNoFormulaView::OnAdDoubleBtnBeClick);
  diamondBtn->onClick.Add(this, &ExploreResultNoFormulaView::OnDiamondDoubleBtnClick);
  AnalysisMgr::SendShowRewardPageEvent(Analysis::RewardEvent::DOUBLE_EXPLORE_REWARD);
  CheckAdAndShowButton();
  // The price goes into the label's text once it has been laid out, on a later frame.
  if (RefreshMgr::INSTANCE != nullptr) {
    Handle<LocalizationText> label = diamondText;
    // Passing this view as the owner lets OnDestroy cancel the call if it is still pending.
    RefreshMgr::INSTANCE->DelayDo(
        0.0f,
        [label] {
          if (label) {
            label->SetNonLocalizationParam({std::to_string(kDoublePriceDiamond)});
          }
        },
        this);
  }
}

// Takes back what Start registered under this owner: the click listeners and the delayed price
// text. Buttons whose handle is empty are skipped.
void ExploreResultNoFormulaView::OnDestroy() {
  for (Button* button : {confirmBtn.Get(), doubleBtn.Get(), diamondBtn.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->StopDelaysOf(this);
  }
}

// Exactly one of the two offers is active: the advertisement when the SDK can show it, otherwise
// the diamonds. Without an SDK manager the diamond button appears.
void ExploreResultNoFormulaView::CheckAdAndShowButton() {
  const bool available = SdkMgr::INSTANCE != nullptr && SdkMgr::INSTANCE->ShouldShowAdButton(DOUBLE_AD);
  doubleBtn->GetNode().SetActive(available);
  diamondBtn->GetNode().SetActive(!available);
  if (available) {
    AnalysisMgr::SendShowRewardAdBtnEvent(Analysis::RewardEvent::DOUBLE_EXPLORE_REWARD);
  }
}

void ExploreResultNoFormulaView::OnDiamondDoubleBtnClick() {
  if (doubled) {
    return;
  }
  AnalysisMgr::SendClickRewardDiamondBtnEvent(Analysis::RewardEvent::DOUBLE_EXPLORE_REWARD);
  // The diamonds are taken before anything is granted. If that fails, the player sees the shortage
  // notice, doubled stays false and the button can be pressed again.
  if (UserSvr::INSTANCE == nullptr || !UserSvr::INSTANCE->ReduceDiamond(kDoublePriceDiamond)) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
    }
    return;
  }
  Double(*diamondBtn);
}

void ExploreResultNoFormulaView::OnAdDoubleBtnBeClick() {
  if (doubled) {
    return;
  }
  AnalysisMgr::SendClickRewardAdBtnEvent(Analysis::RewardEvent::DOUBLE_EXPLORE_REWARD);
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_ADVERTISEMENT, "");
  if (SdkMgr::INSTANCE == nullptr) {
    return;
  }
  // The reward is granted on a finished play even when the window has gone meanwhile; the list goes with it.
  Handle<ExploreResultNoFormulaView> self(this);
  // The callback may run after this view is destroyed, so it carries a handle to the view and its
  // own copy of the rewards. With the view alive, Double grants and redraws; without it, the
  // service is called directly with the copy.
  SdkMgr::INSTANCE->ShowRewardAd(DOUBLE_AD, [self, rewards = resultDataList](AdResultEnum result) mutable {
    if (result == AdResultEnum::PLAY_SUCCESS) {
      if (self) {
        // Tested again here because the check at the click happened before the advertisement
        // played, and the flag may have been set since.
        if (!self->doubled) {
          self->Double(*self->doubleBtn);
        }
      } else if (ExploreSvr::INSTANCE != nullptr) {
        ExploreSvr::INSTANCE->AdGetExtraExploreReward(&rewards);
      }
    }
    // Reported for each outcome, not just for a finished play.
    AnalysisMgr::SendAdCallbackEvent(Analysis::RewardEvent::DOUBLE_EXPLORE_REWARD, result);
  });
}

// The common end of both offers, to be called only after payment or a finished advertisement. The
// flag is set first, so later clicks and callbacks return early.
void ExploreResultNoFormulaView::Double(Button& pressed) {
  doubled = true;
  if (ExploreSvr::INSTANCE != nullptr) {
    ExploreSvr::INSTANCE->AdGetExtraExploreReward(&resultDataList);
  }
  UpdateAllItemNumTextToDouble();
  Node& confirm = confirmBtn->GetNode();
  // The pressed offer disappears, so the confirm button moves to x = 0 and keeps its height.
  confirm.SetLocalPosition(glm::vec2(0.0f, confirm.LocalPosition().y));
  pressed.GetNode().SetActive(false);
}

// Computes from the stored single amounts and leaves them unchanged: a stored 3 shows 6, and would
// show 6 again on another call.
void ExploreResultNoFormulaView::UpdateAllItemNumTextToDouble() {
  for (const auto& [index, number] : GameObjAndNumMap) {
    if (index < itemGameObjList.size() && itemGameObjList[index]) {
      if (auto* label = itemGameObjList[index]->Find(kSlotNumber)->GetComponent<Label>()) {
        label->SetText(std::to_string(2 * number));
      }
    }
  }
}

}  // namespace lk
