/*
 * Fills list rows from records handed in by the caller and makes a row visible as the last step of
 * its fill, so a row given null, or a stock entry with nothing left, keeps the visibility it had.
 * The study row also remembers its record and dish id: a press on its button looks the record up
 * again, asks the study service for the next level and runs the same fill to show the result. The
 * widgets are reached through handles set in Bind, which therefore has to come before Awake and
 * UpdateView.
 */
#include "screens/panels/skills/business_rows.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "foundation/util/num_util.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/model/dish_inventory_data.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/material_records.h"

namespace lk {

LK_REGISTER_COMPONENT(DishStudyItem);
LK_REGISTER_COMPONENT(CookbookInventoryItem);

namespace {

constexpr const char* kMaxLevelKey = "business_level_max";

// Puts the sign and the unit around a whole-number bonus: 15 becomes "+15%".
std::string Percent(int value) { return "+" + std::to_string(value) + "%"; }

}  // namespace

// -- A study row --

void DishStudyItem::Bind(Binder& bind) {
  bind("levelText", levelText);
  bind("levelBg", levelBg);
  bind("dishImg", dishImg);
  bind("incomeText", incomeText);
  bind("upgradeBtn", upgradeBtn);
  bind("upgradeNumText", upgradeNumText);
  bind("unlockTipsText", unlockTipsText);
  bind("maskImg", maskImg);
  bind("unlockParent", unlockParent);
  bind("unlockLevelText", unlockLevelText);
  bind("exploreImg", exploreImg);
  bind.Field("max-level-tips-color", maxLevelTipsColor);
  bind.Field("tips-color", tipsColor);
}

void DishStudyItem::Awake() { upgradeBtn->onClick.Add(this, &DishStudyItem::UpgradeBtnClick); }

// The button can be gone before the row is, hence the check. Removing by owner drops this row's
// callback, so a later click does not call into a destroyed row.
void DishStudyItem::OnDestroy() {
  if (Button* button = upgradeBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

void DishStudyItem::UpdateView(DishStudyData* record) {
  // Stored before the null test, so a row given null also forgets its old record and
  // UpgradeBtnClick then does nothing.
  dishStudyConfig = record;
  if (record == nullptr) {
    Log::Warning("菜品研究数据为Null");
    return;
  }
  dishId = record->dishId;
  const bool unlocked = DishSvr::INSTANCE != nullptr && DishSvr::INSTANCE->IsDishUnlock(record->dishId);
  levelBg->SetActive(unlocked);
  maskImg->SetActive(!unlocked);
  levelText->SetText("Lv." + std::to_string(record->level));
  // The dish linked from the study config comes first; the config manager is asked by id only when
  // that link is missing.
  const DishConfig* dish = record->config != nullptr ? record->config->dishConfig : nullptr;
  if (dish == nullptr && DishConfigMgr::INSTANCE != nullptr) {
    dish = DishConfigMgr::INSTANCE->Get(record->dishId);
  }
  dishImg->SetSprite(dish != nullptr && TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDishHandbook(*dish)
                                                                        : "");
  // Rows are filled again for other dishes, so these parts are hidden first and only the branch
  // that needs one shows it.
  unlockParent->SetActive(false);
  unlockTipsText->GetNode().SetActive(false);
  exploreImg->SetActive(false);
  const DishStudyConfig* row = record->config;
  // Without a config the maximum is 0, so a level of 0 or more takes the else branch, which does
  // not read row.
  const int max = row != nullptr ? row->GetMaxLevel() : 0;
  if (record->level < max) {
    // Bonuses of 10 now and 12 at the next level show "+10%" and then a coloured "+12%".
    incomeText->SetText(Percent(row->GetUpNumberByLevel(record->level)) + "\xE2\x86\x92<color=#4d7c2b>" +
                        Percent(row->GetUpNumberByLevel(record->level + 1)) + "</color>");
    if (unlocked) {
      upgradeNumText->SetText(NumUtil::ConvertNumber(row->GetNeedCoinByLevel(record->level)));
      upgradeBtn->GetNode().SetActive(true);
    } else {
      // A locked dish has no price or button; it shows either the player level it needs or the
      // explore picture, depending on how it is obtained.
      if (dish != nullptr && dish->IsUnlockByLevel()) {
        unlockParent->SetActive(true);
        unlockLevelText->SetText("Lv." + std::to_string(dish->unlockLevel));
      } else if (dish != nullptr && dish->IsUnlockByFormula()) {
        exploreImg->SetActive(true);
      } else {
        Log::Warning("菜的获取方式错误");
      }
      unlockTipsText->SetColor(tipsColor);
      upgradeBtn->GetNode().SetActive(false);
    }
  } else {
    incomeText->SetText(Percent(record->GetCurUpNumber()));
    unlockTipsText->SetKeyWithParam(kMaxLevelKey);
    unlockTipsText->SetColor(maxLevelTipsColor);
    unlockTipsText->GetNode().SetActive(true);
    upgradeBtn->GetNode().SetActive(false);
  }
  GetNode().SetActive(true);
}

void DishStudyItem::UpgradeBtnClick() {
  if (dishStudyConfig == nullptr || DishStudySvr::INSTANCE == nullptr) {
    return;
  }
  // The kept pointer may stand for another dish once the service has sorted its records, so the
  // record is fetched by dish id before anything is bought.
  dishStudyConfig = DishStudySvr::INSTANCE->GetData(dishId);
  if (dishStudyConfig == nullptr) {
    return;
  }
  if (!DishStudySvr::INSTANCE->DishStudyUpgrade(*dishStudyConfig)) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowCoinNotEnoughToastAndWindow();
    }
    return;
  }
  AnalysisMgr::SendGameOperationEventById(Analysis::GameOperationEvent::UPGRADE_BUSINESS_SKILL_LEVEL,
                                          std::to_string(dishStudyConfig->dishId),
                                          "lv" + std::to_string(dishStudyConfig->level + 1));
  UpdateView(dishStudyConfig);
}

// -- A stock row --

void CookbookInventoryItem::Bind(Binder& bind) {
  bind("dishImage", dishImage);
  bind("numText", numText);
}

void CookbookInventoryItem::UpdateView(const DishInventoryData* entry) {
  if (entry == nullptr) {
    Log::Warning("数据为null");
    return;
  }
  // A dish with no portions left is not listed: the row is not shown here and stays hidden if the
  // caller hid it beforehand.
  if (entry->num <= 0) {
    return;
  }
  const DishConfig* dish = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(entry->dishId) : nullptr;
  dishImage->SetSprite(dish != nullptr && TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDishHandbook(*dish)
                                                                          : "");
  numText->SetText(std::to_string(entry->num));
  GetNode().SetActive(true);
}

}  // namespace lk
