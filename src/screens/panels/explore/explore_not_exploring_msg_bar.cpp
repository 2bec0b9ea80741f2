/*
 * Previews an area before an expedition: its name, cost, duration, and the dishes and materials it
 * can yield. Awake collects the picture slots and connects the button, and must come before
 * UpdateData, which fills those slots from the area's configuration. UpdateData also remembers
 * that configuration, and the set-out button hands it to the window.
 */
#include "screens/panels/explore/explore_not_exploring_msg_bar.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/services/explore_records.h"
#include "rules/services/material_config_mgr.h"
#include "screens/panels/explore/explore_time_text.h"
#include "screens/panels/explore/explore_window.h"

namespace lk {

LK_REGISTER_COMPONENT(ExploreNotExploringMsgBar);

namespace {

// The pictures of a row are the images among its children, in order.
std::vector<Handle<Image>> ImagesOf(Node& row) {
  std::vector<Handle<Image>> images;
  // Only direct children are looked at, and those without an image are passed over, so a slot's
  // index counts images and not children.
  for (const auto& child : row.Children()) {
    if (auto* image = child->GetComponent<Image>()) {
      images.emplace_back(image);
    }
  }
  return images;
}

}  // namespace

void ExploreNotExploringMsgBar::Bind(Binder& bind) {
  bind("targetAreaName", targetAreaName);
  bind("exploreNeedMoney", exploreNeedMoney);
  bind("exploreNeedTime", exploreNeedTime);
  bind("dishImages", dishImages);
  bind("materialImages", materialImages);
  bind("setOutBtn", setOutBtn);
}

void ExploreNotExploringMsgBar::Awake() {
  canExploreNewDishImgList = ImagesOf(*dishImages);
  canExploreMaterialImgList = ImagesOf(*materialImages);
  setOutBtn->onClick.Add(this, &ExploreNotExploringMsgBar::OnSetOutBtnClick);
}

void ExploreNotExploringMsgBar::OnDestroy() {
  // The button may already be gone when the bar is destroyed.
  if (Button* button = setOutBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

void ExploreNotExploringMsgBar::UpdateData(const ExploreAreaConfig& config) {
  // The pointer outlives this call and is used on a later click, so the configuration must stay
  // alive for as long as the bar shows it.
  curShowingExploringAreaData = &config;
  targetAreaName->SetKeyWithParam(config.name);
  exploreNeedMoney->SetText(std::to_string(config.costCoin));
  // The configured time is in milliseconds and the formatter takes seconds: 90000 becomes 90.
  exploreNeedTime->SetKeyWithNonLocalizationParam(NEED_TIME_KEY, {ExploreTimeText(config.costTime / 1000)});
  SetCanExploreNewDishImg(config);
  SetCanExploreMaterialImg(config);
}

void ExploreNotExploringMsgBar::SetCanExploreNewDishImg(const ExploreAreaConfig& config) {
  const std::size_t count = canExploreNewDishImgList.size();
  for (std::size_t i = 0; i < config.formulaIdList.size(); ++i) {
    // More formulas than slots is treated as a configuration error: it is logged, and the slots
    // already filled stay as they are.
    if (i >= count) {
      Log::Error("explore formulaIdList length > canExploreNewDishImgList length");
      break;
    }
    // A formula leads to its dish, and the dish to its top-level sprite. A missing manager or
    // entry anywhere along the way ends in an empty sprite name, which the check below catches.
    const FormulaConfig* formula =
        FormulaConfigMgr::INSTANCE != nullptr ? FormulaConfigMgr::INSTANCE->Get(config.formulaIdList[i]) : nullptr;
    const DishConfig* dish = formula != nullptr && DishConfigMgr::INSTANCE != nullptr
                                 ? DishConfigMgr::INSTANCE->Get(formula->dishId)
                                 : nullptr;
    const std::string sprite =
        dish != nullptr && TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDishMaxLevel(*dish) : "";
    if (sprite.empty()) {
      Log::Warning("explore max level dish sprite is null");
      continue;
    }
    canExploreNewDishImgList[i]->SetSprite(sprite);
    canExploreNewDishImgList[i]->GetNode().SetActive(true);
  }
  // Slots beyond the list are hidden, since an earlier area may have used them: with 5 slots and 2
  // formulas, slots 2, 3 and 4 go.
  for (std::size_t i = config.formulaIdList.size(); i < count; ++i) {
    canExploreNewDishImgList[i]->GetNode().SetActive(false);
  }
}

void ExploreNotExploringMsgBar::SetCanExploreMaterialImg(const ExploreAreaConfig& config) {
  const std::size_t count = canExploreMaterialImgList.size();
  // An area may list more materials than the bar has pictures: the row ends at its last picture.
  for (std::size_t i = 0; i < config.materialIdList.size() && i < count; ++i) {
    const std::string sprite =
        TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetMaterial(config.materialIdList[i]) : "";
    if (sprite.empty()) {
      continue;
    }
    canExploreMaterialImgList[i]->SetSprite(sprite);
    canExploreMaterialImgList[i]->GetNode().SetActive(true);
  }
  // With more materials than slots this loop does not run: 7 materials and 5 slots start it at 7,
  // already past the end.
  for (std::size_t i = config.materialIdList.size(); i < count; ++i) {
    canExploreMaterialImgList[i]->GetNode().SetActive(false);
  }
}

void ExploreNotExploringMsgBar::OnSetOutBtnClick() {
  // Until an area has been shown there is nothing to set out for, so the click is dropped before
  // the event is sent.
  if (curShowingExploringAreaData == nullptr) {
    return;
  }
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::START_EXPLORE,
                                      "areaId_" + std::to_string(curShowingExploringAreaData->id));
  if (parent != nullptr) {
    parent->OnSetOutBtnClick(curShowingExploringAreaData);
  }
}

}  // namespace lk
