#include "screens/board/build_dish_button_render.h"

#include <string>

#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_svr.h"
#include "screens/board/board_fx.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/panels/handbook/dish_handbook_detail_window.h"

namespace lk {

LK_REGISTER_COMPONENT(BuildDishButtonRender);
LK_REGISTER_POOLED(BuildDishButtonRender, "Prefab/Home/Board/BuildDishButton");

namespace {

constexpr const char* BUTTON_BG = "texture/home/build_dish/build_dish/";
constexpr const char* HANDBOOK = "texture/home/build_dish/dish_handbook/";
const Color LOCKED_TINT{0.55f, 0.55f, 0.55f, 1.0f};

bool IsUnlocked(const DishConfig& config) {
  return DishSvr::INSTANCE != nullptr && DishSvr::INSTANCE->IsDishUnlock(config.id);
}

}  // namespace

void BuildDishButtonRender::Bind(Binder& bind) {
  bind("bgImg", bgImg);
  bind("dishImg", dishImg);
  bind("descTxt", descTxt);
  bind("lackImg", lackImg);
  button = bind.GetNode().GetComponent<Button>();
}

void BuildDishButtonRender::Start() {
  DishDataEventHolder::ON_UNLOCK.Add(this, &BuildDishButtonRender::OnDishUnlock);
  if (button) {
    button->onClick.Add(this, &BuildDishButtonRender::OnClick);
  }
}

void BuildDishButtonRender::OnDestroy() { DishDataEventHolder::ON_UNLOCK.RemoveOwner(this); }

void BuildDishButtonRender::UpdateData(const BuildDishEntry& value, glm::vec2 pos) {
  ItemRender<BuildDishEntry>::UpdateData(value, pos);
}

void BuildDishButtonRender::UpdateData(const BuildDishEntry& value) {
  ItemRender<BuildDishEntry>::UpdateData(value);
  if (data.config != nullptr) {
    GetNode().SetName("build" + std::to_string(data.config->id));
  }
  lackImg->GetNode().SetActive(false);
  UpdateImg();
}

void BuildDishButtonRender::UpdateImg() {
  if (data.config == nullptr) {
    return;
  }
  const DishConfig& config = *data.config;
  dishImg->SetSprite(HANDBOOK + config.icon);
  if (IsUnlocked(config)) {
    bgImg->SetSprite(std::string(BUTTON_BG) + "below_buttom_greens");
    dishImg->SetColor(Color::White());
    descTxt->SetText(std::to_string(config.buildCoin));
  } else if (config.IsUnlockByFormula()) {
    bgImg->SetSprite(std::string(BUTTON_BG) + "below_buttom_explore");
    dishImg->SetColor(LOCKED_TINT);
    descTxt->SetText("");
  } else {
    bgImg->SetSprite(std::string(BUTTON_BG) + "below_buttom_greens_lock");
    dishImg->SetColor(LOCKED_TINT);
    descTxt->SetText("Lv" + std::to_string(config.unlockLevel));
  }
}

void BuildDishButtonRender::OnDishUnlock(const DishConfig& config) {
  if (data.config != nullptr && config.id == data.config->id) {
    UpdateImg();
  }
}

void BuildDishButtonRender::OnClick() {
  if (data.config == nullptr || UserSvr::INSTANCE == nullptr || DishSvr::INSTANCE == nullptr) {
    return;
  }
  const DishConfig& config = *data.config;
  WindowMgr* windows = WindowMgr::INSTANCE;
  if (!IsUnlocked(config)) {
    // The handbook's page of the locked dish, on its own.
    if (windows != nullptr) {
      if (auto* page = windows->Show<DishHandbookDetailWindow>()) {
        page->UpdateView(&config, true);
      }
    }
    return;
  }
  if (UserSvr::INSTANCE->GetCoin() < config.buildCoin) {
    if (windows != nullptr) {
      windows->ShowCoinNotEnoughToastAndWindow();
    }
    return;
  }
  MergeTileMgr* board = MergeTileMgr::INSTANCE;
  if (board == nullptr) {
    Log::Error("no board to build dish {0} on", config.id);
    return;
  }
  if (board->FindEmptyTileForDish(config) == nullptr) {
    if (windows != nullptr) {
      if (config.type == DishTypeEnum::NORMAL) {
        windows->ShowBuildDishTileForNormalNotEnough();
      } else {
        windows->ShowBuildDishTileForSpecialNotEnough();
      }
    }
    if (config.type != DishTypeEnum::NORMAL) {
      const glm::vec2 pos = board->FindWorldPosToShowSpecialDishInsufficientSpace();
      Log::Info("pos:{0}, {1}", pos.x, pos.y);
    }
    return;
  }
  MergeTile* placed = nullptr;
  if (config.type != DishTypeEnum::NORMAL) {
    if (DishSvr::INSTANCE->CheckExistDish(config.id)) {
      if (windows != nullptr) {
        windows->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("build_dish_repeated_special_dish"));
      }
      return;
    }
    placed = board->AddDish(config, 0);
  } else {
    DishSvr::INSTANCE->OnBuildDish();
    placed = board->AddDish(config, 0);
    if (placed != nullptr) {
      placed->Data()->SetBuildFinishTargetLevel();
    }
  }
  if (placed == nullptr) {
    return;
  }
  UserSvr::INSTANCE->ReduceCoin(config.buildCoin);
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_BUY_NUMBER, config.id, 1);
  }
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::Buy, 1.0f);
  }
}

}  // namespace lk
