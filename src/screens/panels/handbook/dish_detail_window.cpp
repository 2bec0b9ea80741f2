/*
 * Fills a dish's page and picks one of its three faces from the dish's state. UpdateView remembers
 * the dish, sets the shared texts and picture, then turns on one content node and turns off the
 * other two. The explore button reads the remembered dish later, so it does nothing until
 * UpdateView has been given one. Both buttons fall back on the cookbook unless the page's owner
 * has set afterExplore or onBack.
 */
#include "screens/panels/handbook/dish_detail_window.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/formula_svr.h"
#include "screens/panels/explore/explore_window.h"
#include "screens/panels/handbook/cookbook.h"
#include "screens/panels/handbook/handbook_look.h"

namespace lk {

LK_REGISTER_COMPONENT(DishDetailWindow);

namespace {

constexpr const char* kLevelTip = "home_tip_level_to_unlock";

}  // namespace

void DishDetailWindow::Bind(Binder& bind) {
  bind("dishNameText", dishNameText);
  bind("dishDescText", dishDescText);
  bind("dishImage", dishImage);
  bind("dishLvText", dishLvText);
  bind("backBtn", backBtn);
  bind("exploreBtn", exploreBtn);
  bind("unlockContent", unlockContent);
  bind("lockContent", lockContent);
  bind("exploreUnlockContent", exploreUnlockContent);
  bind("unlockTipsText", unlockTipsText);
  bind("exploreSlider", exploreSlider);
  bind("exploreNumText", exploreNumText);
  bind("formulaImg", formulaImg);
  bind("dishLayoutGroup", dishLayoutGroup);
  // Emptied first so that a second Bind does not list the pictures twice. Child order matters: the
  // picture at index 0 stands for level 1, index 1 for level 2, and so on. Children without an
  // Image are passed over.
  allLevelDishImgList.clear();
  for (const auto& child : dishLayoutGroup->GetNode().Children()) {
    if (auto* image = child->GetComponent<Image>()) {
      allLevelDishImgList.emplace_back(image);
    }
  }
}

void DishDetailWindow::Awake() {
  exploreBtn->onClick.Add(this, &DishDetailWindow::ExploreBtnClick);
  backBtn->onClick.Add(this, &DishDetailWindow::BackBtnClick);
}

void DishDetailWindow::OnDestroy() {
  for (Button* button : {exploreBtn.Get(), backBtn.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
}

void DishDetailWindow::UpdateView(const DishConfig* dish) {
  dishViewConfig = dish;
  // A null dish is still stored, which disables the explore button, but the texts and the
  // visibility of the page stay as they were.
  if (dish == nullptr) {
    return;
  }
  const bool unlocked = DishSvr::INSTANCE != nullptr && DishSvr::INSTANCE->IsDishUnlock(dish->id);
  // Each label shows its key's text once: the name and description keys are looked up here.
  dishDescText->SetKeyWithParam(dish->description);
  dishNameText->SetKeyWithParam(dish->name);
  dishImage->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDishMaxLevel(*dish) : "");
  dishImage->SetColor(unlocked ? Color::White() : HandbookLook::kLockColor);
  // A true value implies that DishSvr exists, which is why this branch uses it without a second
  // test.
  if (unlocked) {
    ShowAllLevelDishImg(*dish);
    dishLvText->SetText("Lv." + std::to_string(DishSvr::INSTANCE->GetMaxDishLevel(dish->id)));
    unlockContent->SetActive(true);
    lockContent->SetActive(false);
    exploreUnlockContent->SetActive(false);
  } else if (dish->IsUnlockByLevel()) {
    // This face is for dishes unlocked by player level; locked dishes of the other kind show
    // recipe progress instead.
    unlockTipsText->SetKeyWithNonLocalizationParam(kLevelTip, {std::to_string(dish->unlockLevel)});
    lockContent->SetActive(true);
    exploreUnlockContent->SetActive(false);
    unlockContent->SetActive(false);
  } else {
    ShowExploreView(*dish);
    exploreUnlockContent->SetActive(true);
    lockContent->SetActive(false);
    unlockContent->SetActive(false);
  }
  GetNode().SetActive(true);
}

void DishDetailWindow::ShowAllLevelDishImg(const DishConfig& dish) {
  const int max = DishSvr::INSTANCE != nullptr ? DishSvr::INSTANCE->GetMaxDishLevel(dish.id) : 1;
  int count = static_cast<int>(allLevelDishImgList.size());
  const bool special = dish.type == DishTypeEnum::SPECIAL;
  if (special) {
    // A special dish leaves the last two pictures unused. With 12 pictures in the layout, for
    // example, it would show 10, in rows of 5 instead of 6.
    count -= kSpecialHiddenPictures;
  }
  dishLayoutGroup->SetColumns(special ? kSpecialColumns : kNormalColumns);
  for (int i = 0; i < static_cast<int>(allLevelDishImgList.size()); ++i) {
    Image& picture = *allLevelDishImgList[static_cast<std::size_t>(i)];
    // Surplus pictures are switched off rather than removed, because the same page may show a
    // normal dish next and needs them again.
    if (i >= count) {
      picture.GetNode().SetActive(false);
      continue;
    }
    picture.GetNode().SetActive(true);
    picture.SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDish(dish, i + 1) : "");
    // The index is one below the level. With a highest level of 3, indexes 0 to 2 are drawn in
    // full colour and index 3 onwards in the lock colour.
    picture.SetColor(i < max ? Color::White() : HandbookLook::kLockColor);
  }
}

void DishDetailWindow::ShowExploreView(const DishConfig& dish) {
  const int owned = FormulaSvr::INSTANCE != nullptr ? FormulaSvr::INSTANCE->GetOrCreate(dish.formulaId).number : 0;
  // Holding 3 of 4 pages fills the bar to 0.75. A dish that needs no pages gets a full bar, which
  // also avoids a division by zero.
  const float ratio = dish.formulaNumber > 0
                          ? static_cast<float>(static_cast<double>(owned) / static_cast<double>(dish.formulaNumber))
                          : 1.0f;
  exploreSlider->SetFillAmount(ratio);
  exploreNumText->SetText(std::to_string(owned) + "/" + std::to_string(dish.formulaNumber));
  formulaImg->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDishHandbook(dish) : "");
}

void DishDetailWindow::ExploreBtnClick() {
  if (dishViewConfig == nullptr || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  // Without a UserSvr the player counts as level 1, so the button answers with the toast. Level 14
  // is refused and level 15 passes.
  const int level = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  if (level < kExploreLevel) {
    // The toast takes finished text, so the marker is replaced by hand here; the label in
    // UpdateView gets the same key and the number separately.
    const std::string tip = LocalizationMgr::INSTANCE.GetLocalizationText(kLevelTip);
    WindowMgr::INSTANCE->ShowToast(HandbookLook::ReplaceMarker(tip, "{0}", std::to_string(kExploreLevel)));
    return;
  }
  const int dishId = dishViewConfig->id;
  if (auto* explore = WindowMgr::INSTANCE->Show<ExploreWindow>()) {
    explore->PreSetHightLightByDishId(dishId);
  }
  // An owner's callback replaces the whole default ending, both closing the cookbook and hiding
  // this page. It may remove the page, so nothing here touches members after it returns.
  if (afterExplore) {
    afterExplore();
    return;
  }
  if (Cookbook::instance != nullptr) {
    Cookbook::instance->Close();
  }
  GetNode().SetActive(false);
}

void DishDetailWindow::BackBtnClick() {
  // A set onBack takes over completely; the cookbook is asked to show its list again only when
  // there is none.
  if (onBack) {
    onBack();
  } else if (Cookbook::instance != nullptr) {
    Cookbook::instance->CloseDishDetailWindow();
  }
}

}  // namespace lk
