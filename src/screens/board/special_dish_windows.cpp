/*
 * Drives two special dish windows and their material rows: one gathers materials and starts the
 * build, the other shows production and raises the level. In both, InitView fills the view from
 * dishData, and ON_MATERIAL_CHANGE leads to UpdateItemView, which redraws rows and buttons. A
 * building row works out the price of its own shortage, the window adds these up for its buy-all
 * button, and a purchase in a row calls back into the window. The build, top-up and level-up
 * handlers check HoldsOpenedDish first, since the tile can change while the window is open.
 */
#include "screens/board/special_dish_windows.h"

#include <string>

#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/material_event.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/material_condition_config.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/material_svr.h"
#include "screens/board/board_detail_windows.h"
#include "screens/board/board_sprites.h"
#include "screens/board/merge_tile.h"

namespace lk {

LK_REGISTER_COMPONENT(SpecialDishBuildingWindowItem);
LK_REGISTER_COMPONENT(SpecialDishBuildingWindow);
LK_REGISTER_WINDOW(SpecialDishBuildingWindow, "Prefab/Window/SpecialDishWindow/SpecialDishBuildingWindow");
LK_REGISTER_COMPONENT(SpecialDishProducingWindowItem);
LK_REGISTER_COMPONENT(SpecialDishProducingWindow);
LK_REGISTER_WINDOW(SpecialDishProducingWindow, "Prefab/Window/SpecialDishWindow/SpecialDishProducingWindow");

namespace {

// These counts must match the prefabs, which supply materialRow0 to materialRow2 and
// levelUpMaterial0 to levelUpMaterial4.
constexpr int BUILD_ROWS = 3;
constexpr int LEVEL_UP_ROWS = 5;
constexpr const char* LACK_COLOR = "#df6924";
const auto& REWARD = Analysis::RewardEvent::SUPPLEMENT_HOTPOT_MATERIALS;

// Without a material service the count is 0, so anything with a positive need reads as short.
int Owned(int materialId) {
  return MaterialSvr::INSTANCE != nullptr ? MaterialSvr::INSTANCE->GetOrCreateMaterialData(materialId).number : 0;
}

const MaterialConfig* MaterialRow(int materialId) {
  // Callers test the result for null before using the row.
  return MaterialConfigMgr::INSTANCE != nullptr ? MaterialConfigMgr::INSTANCE->Get(materialId) : nullptr;
}

// Part seconds are dropped, so 1999 ms counts as 1 second, and a negative time counts as 0.
std::string Seconds(int ms) { return DateUtil::ConvertSecond(ms > 0 ? ms / 1000 : 0); }

// "12.5" for 12500 ms, "12" for 12000 ms.
std::string DecimalSeconds(int ms) {
  std::string text = std::to_string(static_cast<double>(ms) * 0.001);
  // std::to_string writes six decimals, so "12.500000" is cut to "12.5" and "12.000000" to "12.",
  // whose dot is removed next. The dot also stops the trimming, so 10000 ms keeps its zero and
  // gives "10".
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') {
    text.pop_back();
  }
  return text;
}

}  // namespace

// -- A material row of the build --

void SpecialDishBuildingWindowItem::Bind(Binder& bind) {
  bind("materialImage", materialImage);
  bind("progressText", progressText);
  bind("statusText", statusText);
  bind("statusButton", statusButton);
  bind("diamondNumText", diamondNumText);
  bind.Optional("rowButton", rowButton);
}

void SpecialDishBuildingWindowItem::Awake() {
  statusButton->onClick.Add(this, &SpecialDishBuildingWindowItem::OnBuy);
  // The row button is bound as optional, so a row without one simply has no tap.
  if (Button* row = rowButton.Get()) {
    row->onClick.Add(this, &SpecialDishBuildingWindowItem::OnRowTap);
  }
}

void SpecialDishBuildingWindowItem::UpdateData(SpecialDishBuildingWindow& owner,
                                               const MaterialConditionConfig& condition) {
  // The row keeps its owner, the id and the needed number, so Refresh can run again later without
  // the condition.
  window = &owner;
  materialId = condition.id;
  needNum = condition.number;
  GetNode().SetActive(true);
  Refresh();
}

void SpecialDishBuildingWindowItem::Refresh() {
  const int owned = Owned(materialId);
  materialImage->SetSprite(BoardSprites::Material(materialId));
  progressText->SetText(std::to_string(owned) + "/" + std::to_string(needNum));
  // With 3 owned of 5 needed at 4 diamonds each, lackNum is 2 and the price is 8. Both figures go
  // back to 0 once the need is met, because the window adds up the price of every row in use.
  if (owned < needNum) {
    statusText->GetNode().SetActive(false);
    statusButton->GetNode().SetActive(true);
    lackNum = needNum - owned;
    const MaterialConfig* row = MaterialRow(materialId);
    totalCostDiamond = lackNum * (row != nullptr ? row->costDiamond : 0);
    diamondNumText->SetText(std::to_string(totalCostDiamond));
  } else {
    statusText->GetNode().SetActive(true);
    statusButton->GetNode().SetActive(false);
    lackNum = 0;
    totalCostDiamond = 0;
  }
}

void SpecialDishBuildingWindowItem::OnBuy() {
  // Refuses presses before the row has an owner, once a build has begun, or when the tile no
  // longer holds the opened dish.
  if (!window || !window->RowsActive()) {
    return;
  }
  // Refresh hides the button when nothing is lacking, so reaching this means the view and the
  // figures disagree.
  if (lackNum <= 0) {
    Log::Error("should not happen!");
    return;
  }
  // Payment comes before the materials, so a refused payment grants nothing. A missing user
  // service counts as refused.
  if (UserSvr::INSTANCE == nullptr || !UserSvr::INSTANCE->ReduceDiamond(totalCostDiamond)) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
    }
    return;
  }
  if (MaterialSvr::INSTANCE != nullptr) {
    MaterialSvr::INSTANCE->Increase(materialId, lackNum);
  }
  Refresh();
  if (window) {
    // The shortage in this row has changed, so the window adds up the buy-all price again and then
    // decides whether the build button can replace the offers.
    window->RefreshItem();
    window->RefreshCanBuild();
  }
}

void SpecialDishBuildingWindowItem::OnRowTap() {
  if (const MaterialConfig* row = MaterialRow(materialId)) {
    BoardDetailWindows::ShowMaterial(*row);
  }
}

// -- Building window --

void SpecialDishBuildingWindow::Bind(Binder& bind) {
  DishDetailWindowBase::Bind(bind);
  bind("diamondReviveText", diamondReviveText);
  bind("adReviveText", adReviveText);
  bind("buildText", buildText);
  bind("adButton", adButton);
  bind("diamondButton", diamondButton);
  bind("makeButton", makeButton);
  // Sized before the loop because bind fills elements that must already exist.
  materialList.resize(BUILD_ROWS);
  for (int i = 0; i < BUILD_ROWS; ++i) {
    bind("materialRow" + std::to_string(i), materialList[static_cast<std::size_t>(i)]);
  }
}

void SpecialDishBuildingWindow::AddEvent() {
  DishDetailWindowBase::AddEvent();
  MaterialEvent::ON_MATERIAL_CHANGE.Add(this, &SpecialDishBuildingWindow::UpdateItemView);
  makeButton->onClick.Add(this, &SpecialDishBuildingWindow::OnBuild);
  adButton->onClick.Add(this, &SpecialDishBuildingWindow::OnAd);
  diamondButton->onClick.Add(this, &SpecialDishBuildingWindow::OnDiamond);
}

void SpecialDishBuildingWindow::RemoveEvent() {
  DishDetailWindowBase::RemoveEvent();
  // The event is shared and outlasts the window, so the subscription made in AddEvent has to be
  // taken back here.
  MaterialEvent::ON_MATERIAL_CHANGE.RemoveOwner(this);
}

void SpecialDishBuildingWindow::UpdateData(Component& tile) {
  // Only a MergeTile that holds data can be built on; anything else closes the window before any
  // dish data is passed on.
  auto* view = dynamic_cast<MergeTile*>(&tile);
  if (view == nullptr || !view->Data()) {
    Log::Warning("only mergeTileData can build!");
    CloseWindow();
    return;
  }
  // Kept beside the base window's data because OnBuild needs the view itself, not just its data.
  mergeTile = view;
  DishDetailWindowBase::UpdateData(view->Data());
}

void SpecialDishBuildingWindow::InitView() {
  // Sent from here and not from the refresh methods, so a material change does not report the page
  // again.
  AnalysisMgr::SendShowRewardPageEvent(REWARD);
  RefreshItem();
  RefreshCanBuild();
}

// Nothing sets building back to false, so after OnBuild has started a build the rows stay inactive
// for the life of this window.
bool SpecialDishBuildingWindow::RowsActive() { return !building && HoldsOpenedDish(); }

void SpecialDishBuildingWindow::RefreshItem() {
  const auto& need = dishData->Config().buildNeedMaterial;
  // Materials beyond the last row are not shown and are left out of the total; the log entry is
  // the only sign of it.
  if (need.size() > materialList.size()) {
    Log::Error("materials:{0}, rows:{1}", need.size(), materialList.size());
  }
  totalDiamondCost = 0;
  for (std::size_t i = 0; i < materialList.size(); ++i) {
    SpecialDishBuildingWindowItem* row = materialList[i].Get();
    if (i < need.size()) {
      // UpdateData must come before the price is read, as it is what computes it. Rows priced 8, 0
      // and 6 give a total of 14.
      row->UpdateData(*this, need[i]);
      totalDiamondCost += row->TotalCostDiamond();
    } else {
      row->GetNode().SetActive(false);
    }
  }
  // Runs after the loop because the text of the diamond button contains the finished total.
  LanguageText();
}

void SpecialDishBuildingWindow::LanguageText() {
  SetTitle(dishData->Config().name);
  diamondReviveText->SetKeyWithNonLocalizationParam("btn_diamond_fill_material", {std::to_string(totalDiamondCost)});
  adReviveText->SetKeyWithParam("btn_ad_fill_material");
  buildText->SetKeyWithParam("dish_build");
}

void SpecialDishBuildingWindow::RefreshCanBuild() {
  // Exactly one of the three buttons is shown: build when the needs are met, otherwise the
  // advertisement if one is ready, otherwise diamonds.
  if (dishData->CanBuild()) {
    Log::Info("can build");
    makeButton->GetNode().SetActive(true);
    adButton->GetNode().SetActive(false);
    diamondButton->GetNode().SetActive(false);
    return;
  }
  Log::Info("can NOT build");
  makeButton->GetNode().SetActive(false);
  // Without the SDK no advertisement is ready, so the window falls back to diamonds.
  const bool adReady = SdkMgr::INSTANCE != nullptr && SdkMgr::INSTANCE->ShouldShowAdButton(AD_ID);
  adButton->GetNode().SetActive(adReady);
  diamondButton->GetNode().SetActive(!adReady);
  if (adReady) {
    AnalysisMgr::SendShowRewardAdBtnEvent(REWARD);
  }
}

void SpecialDishBuildingWindow::UpdateItemView() {
  // The event can arrive before a dish is set, during a build or while the window is closing. The
  // refreshes below read dishData without testing it, so it is tested here.
  if (building || !Interactable() || !dishData) {
    return;
  }
  RefreshItem();
  RefreshCanBuild();
}

void SpecialDishBuildingWindow::OnBuild() {
  if (building || !HoldsOpenedDish()) {
    return;
  }
  if (!dishData->CanBuild()) {
    Log::Warning("can NOT build now, should not show this button!!!");
    return;
  }
  if (!mergeTile) {
    Log::Warning("only mergeTileData can build!");
    return;
  }
  // Set before Build, so a material change raised by the build does not redraw this window and a
  // second press is refused.
  building = true;
  mergeTile->Build();
  CloseWindow();
}

void SpecialDishBuildingWindow::OnAd() {
  // adPending holds back a second request until the first has reported an end.
  if (building || adPending || !HoldsOpenedDish()) {
    return;
  }
  // Clicks are reported before the checks below, so a press that leads to no advertisement is
  // counted too.
  AnalysisMgr::SendClickRewardAdBtnEvent(REWARD);
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_ADVERTISEMENT, "");
  if (dishData->CanBuild()) {
    Log::Warning("can build now, should not show this button!!!");
    return;
  }
  if (SdkMgr::INSTANCE == nullptr) {
    return;
  }
  adPending = true;
  // The result can arrive after the window is gone. The callback therefore holds a Handle and
  // tests it instead of relying on this.
  Handle<SpecialDishBuildingWindow> self(this);
  SdkMgr::INSTANCE->ShowRewardAd(AD_ID, [self](AdResultEnum result) {
    // Sent before the handle is tested, so the result is reported even when the window no longer
    // exists.
    AnalysisMgr::SendAdCallbackEvent(REWARD, result);
    if (!self) {
      return;
    }
    if (result == AdResultEnum::PLAY_SUCCESS) {
      self->adPending = false;
      // A result that arrives after the window began to close, or for a dish that has left, changes nothing.
      if (!self->building && self->HoldsOpenedDish()) {
        self->TopUpMaterials();
      }
    } else if (result == AdResultEnum::CLOSE || result == AdResultEnum::PLAY_FAILED || result == AdResultEnum::SKIP ||
               result == AdResultEnum::LOAD_FAILED) {
      // A result not named in these branches leaves adPending set, and the advertisement button
      // keeps ignoring presses until a named one arrives.
      self->adPending = false;
    }
  });
}

void SpecialDishBuildingWindow::OnDiamond() {
  if (building || !HoldsOpenedDish()) {
    return;
  }
  AnalysisMgr::SendClickRewardDiamondBtnEvent(REWARD);
  if (dishData->CanBuild()) {
    Log::Warning("can build now, should not show this button!!!");
    return;
  }
  // Charges the total from the latest RefreshItem, the same number the button shows; if payment
  // fails, no materials are given.
  if (!PayDiamonds(totalDiamondCost)) {
    return;
  }
  TopUpMaterials();
}

void SpecialDishBuildingWindow::TopUpMaterials() {
  if (MaterialSvr::INSTANCE != nullptr) {
    // Despite its name, this call serves the diamond purchase as well as the advertisement, and it
    // works from the dish's whole need list.
    MaterialSvr::INSTANCE->WatchAdTakeNeedMaterial(dishData->Config().buildNeedMaterial);
  }
  RefreshCanBuild();
  RefreshItem();
}

// -- A material row of the level-up --

void SpecialDishProducingWindowItem::Bind(Binder& bind) {
  bind("materialImage", materialImage);
  bind("numText", numText);
  bind.Optional("rowButton", rowButton);
}

void SpecialDishProducingWindowItem::Awake() {
  if (Button* row = rowButton.Get()) {
    row->onClick.Add(this, [this] {
      // materialId is read at the time of the tap, so a row that has been given another material
      // shows the current one.
      if (const MaterialConfig* config = MaterialRow(materialId)) {
        BoardDetailWindows::ShowMaterial(*config);
      }
    });
  }
}

void SpecialDishProducingWindowItem::UpdateData(const MaterialConditionConfig& condition) {
  materialId = condition.id;
  GetNode().SetActive(true);
  materialImage->SetSprite(BoardSprites::Material(condition.id));
  const int owned = Owned(condition.id);
  if (owned < condition.number) {
    // Only the owned number is coloured: with 3 of 5, the "/5" keeps the label's normal colour.
    numText->SetText(std::string("<color=") + LACK_COLOR + ">" + std::to_string(owned) + "</color>/" +
                     std::to_string(condition.number));
  } else {
    numText->SetText(std::to_string(owned) + "/" + std::to_string(condition.number));
  }
}

// -- Producing window --

void SpecialDishProducingWindow::Bind(Binder& bind) {
  DishDetailWindowBase::Bind(bind);
  bind("detailSelectedButton", detailSelectedButton);
  bind("detailUnselectedButton", detailUnselectedButton);
  bind("detailLayout", detailLayout);
  bind("dishLvText", dishLvText);
  bind("tipsText", tipsText);
  bind("fillUpNumText", fillUpNumText);
  bind("dishImage", dishImage);
  bind("progressPreImage", progressPreImage);
  bind("progressPreText", progressPreText);
  bind("timeText", timeText);
  bind("timeImage", timeImage);
  bind("fillUpButton", fillUpButton);
  bind("fullImage", fullImage);
  bind("levelUpSelectedButton", levelUpSelectedButton);
  bind("levelUpUnselectedButton", levelUpUnselectedButton);
  bind("levelUpLayout", levelUpLayout);
  bind("levelUpCondition", levelUpCondition);
  bind("levelUpButton", levelUpButton);
  bind("levelUpImage", levelUpImage);
  bind("levelUpText", levelUpText);
  materialList.resize(LEVEL_UP_ROWS);
  for (int i = 0; i < LEVEL_UP_ROWS; ++i) {
    bind("levelUpMaterial" + std::to_string(i), materialList[static_cast<std::size_t>(i)]);
  }
}

void SpecialDishProducingWindow::AddEvent() {
  DishDetailWindowBase::AddEvent();
  MaterialEvent::ON_MATERIAL_CHANGE.Add(this, &SpecialDishProducingWindow::UpdateItemView);
  // Only the unselected form of each tab button listens, because the selected form marks the tab
  // already open.
  detailUnselectedButton->onClick.Add(this, &SpecialDishProducingWindow::ShowDetailTab);
  levelUpUnselectedButton->onClick.Add(this, &SpecialDishProducingWindow::ShowLevelUpTab);
  levelUpButton->onClick.Add(this, &SpecialDishProducingWindow::OnLevelUp);
  fillUpButton->onClick.Add(this, &SpecialDishProducingWindow::OnFillUp);
}

void SpecialDishProducingWindow::RemoveEvent() {
  DishDetailWindowBase::RemoveEvent();
  MaterialEvent::ON_MATERIAL_CHANGE.RemoveOwner(this);
}

void SpecialDishProducingWindow::InitView() {
  LanguageText();
  dishImage->SetSprite(BoardSprites::Dish(dishData->Config(), dishData->level));
  RefreshReachCapacity();
  RefreshItem();
  RefreshCanLevelUp();
}

void SpecialDishProducingWindow::LanguageText() {
  const DishConfig& config = dishData->Config();
  dishLvText->SetText("Lv." + std::to_string(dishData->level));
  SetTitle(config.name);
  tipsText->SetKeyWithParam("dish_detail_tip_produce_cost",
                            {{DecimalSeconds(dishData->CurProdMs()), false}, {config.name, true}});
  fillUpNumText->SetKeyWithNonLocalizationParam("dish_detail_btn_fill", {std::to_string(FILL_UP_DIAMOND)});
}

void SpecialDishProducingWindow::RefreshReachCapacity() {
  // The full mark and the timer with its fill-up button are opposites, so filling up is not
  // offered to a dish at capacity.
  const bool full = dishData->ReachCapacity();
  fullImage->SetActive(full);
  timeImage->SetActive(!full);
  timeText->GetNode().SetActive(!full);
  fillUpButton->GetNode().SetActive(!full);
}

void SpecialDishProducingWindow::RefreshItem() {
  const bool atMax = dishData->level >= dishData->Config().GetMaxLevel();
  // At the top level there is no next level to ask about, so need stays null, count is 0 and every
  // row is hidden.
  const std::vector<MaterialConditionConfig>* need = atMax ? nullptr : &dishData->CurLevelUpNeedMaterial();
  const std::size_t count = need != nullptr ? need->size() : 0;
  if (count > materialList.size()) {
    Log::Error("materials:{0}, rows:{1}", count, materialList.size());
  }
  for (std::size_t i = 0; i < materialList.size(); ++i) {
    if (i < count) {
      materialList[i]->UpdateData((*need)[i]);
    } else {
      materialList[i]->GetNode().SetActive(false);
    }
  }
}

void SpecialDishProducingWindow::RefreshCanLevelUp() {
  if (dishData->level < dishData->Config().GetMaxLevel()) {
    // The button stays pressable below the top level even when materials are short. The label then
    // changes to "common_obtain", and OnLevelUp opens the shop instead of levelling up.
    levelUpButton->SetInteractable(true);
    levelUpImage->SetColorAlpha(1.0f);
    levelUpCondition->SetActive(true);
    levelUpText->SetKeyWithParam(dishData->CanLevelUp() ? "dish_detail_upgrade" : "common_obtain");
  } else {
    levelUpButton->SetInteractable(false);
    levelUpImage->SetColorAlpha(0.0f);
    levelUpCondition->SetActive(false);
    levelUpText->SetKeyWithParam("dish_detail_finished");
  }
}

void SpecialDishProducingWindow::CountDownRefresh() {
  // Nothing is updated while the detail tab is hidden; ShowDetailTab calls this method to catch
  // up.
  if (!detailLayout->ActiveSelf()) {
    return;
  }
  progressPreImage->SetFillAmount(dishData->ProduceProgress());
  progressPreText->SetText(std::to_string(dishData->productNum) + "/" + std::to_string(dishData->CurCapacity()));
  timeText->SetText(Seconds(dishData->totalRemainProduceMs));
  RefreshReachCapacity();
}

void SpecialDishProducingWindow::UpdateItemView() {
  if (!Interactable() || !dishData) {
    return;
  }
  RefreshItem();
  RefreshCanLevelUp();
}

void SpecialDishProducingWindow::ShowDetailTab() {
  detailSelectedButton->GetNode().SetActive(true);
  levelUpUnselectedButton->GetNode().SetActive(true);
  detailUnselectedButton->GetNode().SetActive(false);
  levelUpSelectedButton->GetNode().SetActive(false);
  detailLayout->SetActive(true);
  levelUpLayout->SetActive(false);
  // Must follow the activation of detailLayout, or the call would return early and leave old
  // numbers on show.
  CountDownRefresh();
}

void SpecialDishProducingWindow::ShowLevelUpTab() {
  detailSelectedButton->GetNode().SetActive(false);
  levelUpUnselectedButton->GetNode().SetActive(false);
  detailUnselectedButton->GetNode().SetActive(true);
  levelUpSelectedButton->GetNode().SetActive(true);
  detailLayout->SetActive(false);
  levelUpLayout->SetActive(true);
}

void SpecialDishProducingWindow::OnLevelUp() {
  // The level is checked again here because CanLevelUp is only asked about a dish that still has a
  // next level.
  if (!HoldsOpenedDish() || dishData->level >= dishData->Config().GetMaxLevel()) {
    return;
  }
  // This is the path behind the "common_obtain" label: the press leads to the shop and the dish is
  // left unchanged.
  if (!dishData->CanLevelUp()) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowByName("ShopWindow");
    }
    Log::Warning("material not enough, should NOT show this button!");
    return;
  }
  tileData->LevelUpByMaterial();
  AnalysisMgr::SendGameOperationEventById(Analysis::GameOperationEvent::UPGRADE_SPECIAL_DISH_LEVEL,
                                          std::to_string(dishData->id), "lv" + std::to_string(dishData->level));
  // The tile on the board and this window are both refreshed after the level-up, before the
  // harvest below reads dishData.
  RedrawTile(tileData);
  DishDetailWindowBase::UpdateData(tileData);
  if (DishSvr::INSTANCE != nullptr) {
    const DishInventoryData harvested = DishSvr::INSTANCE->HarvestBySpecialDishLevelUp(*dishData);
    // The harvest animation is skipped when the level-up yielded no portions.
    if (harvested.num > 0) {
      BoardDetailWindows::PlayHarvest(harvested.dishId, harvested.num, srcPos);
    }
  }
}

// Uses the same constant as the button text in LanguageText, so the price shown and the price
// passed on stay equal.
void SpecialDishProducingWindow::OnFillUp() { FillUpForDiamonds(FILL_UP_DIAMOND); }

}  // namespace lk
