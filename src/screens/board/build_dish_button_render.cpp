/*
 * Draws one dish's build button and carries out the purchase when it is tapped. The look follows
 * the unlock state, and the lack mark follows demand and inventory events. A tap passes checks for
 * unlock, coins and a free tile before a dish is placed or a free level-up is offered, and the
 * price is taken after that. The offer's answer arrives later through callbacks, which place the
 * dish or give the coins back.
 */
#include "screens/board/build_dish_button_render.h"

#include <algorithm>
#include <string>

#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/model/guest_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_svr.h"
#include "screens/board/board_detail_windows.h"
#include "screens/board/board_fx.h"
#include "screens/board/level_up_windows.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/dining/orders/demand_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(BuildDishButtonRender);
LK_REGISTER_POOLED(BuildDishButtonRender, "Prefab/Home/Board/BuildDishButton");

namespace {

constexpr const char* BUTTON_BG = "texture/home/build_dish/build_dish/";
constexpr const char* HANDBOOK = "texture/home/build_dish/dish_handbook/";
const Color LOCKED_TINT{0.55f, 0.55f, 0.55f, 1.0f};
constexpr const char* PILL_PRICE = "texture/ui/pill_jade";
constexpr const char* PILL_LOCKED = "texture/ui/pill_dark";
constexpr float PRICE_SHIFT = 12.0f;

// The service is asked directly instead of reading the entry's unlock flag, so the button draws
// correctly even if its unlock event arrives before the list has updated that flag.
bool IsUnlocked(const DishConfig& config) {
  return DishSvr::INSTANCE != nullptr && DishSvr::INSTANCE->IsDishUnlock(config.id);
}

}  // namespace

void BuildDishButtonRender::Bind(Binder& bind) {
  bind("bgImg", bgImg);
  bind("dishImg", dishImg);
  bind("descTxt", descTxt);
  bind("lackImg", lackImg);
  bind.Optional("pricePill", pricePill);
  bind.Optional("coinIcon", coinIcon);
  button = bind.GetNode().GetComponent<Button>();
}

void BuildDishButtonRender::Start() {
  DishDataEventHolder::ON_UNLOCK.Add(this, &BuildDishButtonRender::OnDishUnlock);
  DishDataEventHolder::ON_LACK.Add(this, &BuildDishButtonRender::OnDishLack);
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.Add(this, &BuildDishButtonRender::OnInventoryChange);
  if (button) {
    button->onClick.Add(this, &BuildDishButtonRender::OnClick);
  }
}

void BuildDishButtonRender::OnDestroy() {
  DishDataEventHolder::ON_UNLOCK.RemoveOwner(this);
  DishDataEventHolder::ON_LACK.RemoveOwner(this);
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.RemoveOwner(this);
}

// Both overloads set the entry, but the lack mark is worked out only here; the one without a
// position handles the node's name and the pictures.
void BuildDishButtonRender::UpdateData(const BuildDishEntry& value, glm::vec2 pos) {
  ItemRender<BuildDishEntry>::UpdateData(value, pos);
  UpdateLackTips();
}

void BuildDishButtonRender::UpdateData(const BuildDishEntry& value) {
  ItemRender<BuildDishEntry>::UpdateData(value);
  if (data.config != nullptr) {
    GetNode().SetName("build" + std::to_string(data.config->id));
  }
  UpdateImg();
}

void BuildDishButtonRender::SetLack(bool lack) {
  if (lackImg->GetNode().ActiveSelf() != lack) {
    lackImg->GetNode().SetActive(lack);
  }
}

void BuildDishButtonRender::UpdateLackTips() {
  SetLack(data.config != nullptr && DemandMgr::INSTANCE != nullptr && DemandMgr::INSTANCE->LackTipsCheck(*data.config));
}

// The list is taken as the whole current shortage, so a dish missing from it loses its mark. For
// dish 12, a list holding inventory demand for 12 turns the mark on, and one holding only 15 turns
// it off.
void BuildDishButtonRender::OnDishLack(const std::vector<DemandData>& demandDataList) {
  if (data.config == nullptr) {
    return;
  }
  const int id = data.config->id;
  SetLack(std::any_of(demandDataList.begin(), demandDataList.end(), [id](const DemandData& demand) {
    return demand.type == ItemTypeEnum::DISH_IN_INVENTORY && demand.id == id;
  }));
}

// A change of 0 leaves the stock as it was, so the demand check is skipped.
void BuildDishButtonRender::OnInventoryChange(int dishId, int num) {
  if (num != 0 && data.config != nullptr && dishId == data.config->id) {
    UpdateLackTips();
  }
}

void BuildDishButtonRender::UpdateImg() {
  if (data.config == nullptr) {
    return;
  }
  const DishConfig& config = *data.config;
  // BoardSprites::DishHandbook builds the same path, so a move of this folder has to be made in
  // both places.
  dishImg->SetSprite(HANDBOOK + config.icon);
  const bool unlocked = IsUnlocked(config);
  // The price sits on a jade pill after its coin; a locked dish's level on a dark one, a recipe's on none.
  if (Image* pill = pricePill.Get()) {
    pill->GetNode().SetActive(unlocked || !config.IsUnlockByFormula());
    pill->SetSprite(unlocked ? PILL_PRICE : PILL_LOCKED);
  }
  if (Node* coin = coinIcon.Get()) {
    coin->SetActive(unlocked);
  }
  // The text's position is overwritten on each draw: 12 to the right to make room for the coin, or
  // back to the centre when no coin is shown.
  descTxt->GetNode().SetLocalPosition(glm::vec2(unlocked ? PRICE_SHIFT : 0.0f, 0.0f));
  if (unlocked) {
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

// The checks run from cheapest to explain to the player to most specific, and each failed one
// returns before any coins are taken.
void BuildDishButtonRender::OnClick() {
  if (data.config == nullptr || UserSvr::INSTANCE == nullptr || DishSvr::INSTANCE == nullptr) {
    return;
  }
  const DishConfig& config = *data.config;
  WindowMgr* windows = WindowMgr::INSTANCE;
  if (!IsUnlocked(config)) {
    BoardDetailWindows::ShowDishHandbook(config);
    return;
  }
  // Having exactly the price is enough: at a price of 50, a player with 50 coins goes on and one
  // with 49 gets the notice.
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
  // Looking for a tile first lets the player be told which kind of space is short; AddDish is
  // still checked afterwards, as it can return null.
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
      if (EffectMgr::INSTANCE != nullptr) {
        EffectMgr::INSTANCE->PlaySpecialDishInsufficientSpace(pos);
      }
    }
    return;
  }
  if (config.type != DishTypeEnum::NORMAL) {
    // A special dish can be bought only while the player has none with that id. Normal dishes have
    // no such limit, since merging needs twins.
    if (DishSvr::INSTANCE->CheckExistDish(config.id)) {
      if (windows != nullptr) {
        windows->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("build_dish_repeated_special_dish"));
      }
      return;
    }
    AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::BUY_SPECIAL_DISH,
                                        "dishId_" + std::to_string(config.id));
    if (board->AddDish(config, 0) == nullptr) {
      return;
    }
  } else {
    // The build is reported before the offer is asked about, so keep these two calls in this
    // order.
    DishSvr::INSTANCE->OnBuildDish();
    if (DishSvr::INSTANCE->ShouldFreeLevelUp(true)) {
      OfferFreeLevelUp(config);
    } else {
      AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::BUY_DISH,
                                          "dishId_" + std::to_string(config.id));
      MergeTile* placed = board->AddDish(config, 0);
      if (placed == nullptr) {
        return;
      }
      // A dish placed at level 0 is still being built, so it needs the level it will have when
      // finished.
      placed->Data()->SetBuildFinishTargetLevel();
    }
  }
  // Reached when a dish was placed or the offer was made. In the second case the price is taken
  // while the offer window is still open, which is why its callbacks carry a refund.
  UserSvr::INSTANCE->ReduceCoin(config.buildCoin);
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_BUY_NUMBER, config.id, 1);
  }
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::Buy, 1.0f);
  }
}

}  // namespace lk

namespace lk {

// The callbacks may run long after the tap, so they capture the row pointer and plain values but
// not this button, and they look up each service again. The config row has to outlive the window.
void BuildDishButtonRender::OfferFreeLevelUp(const DishConfig& config) {
  DishSvr& dishes = *DishSvr::INSTANCE;
  // The level is drawn once, before the window opens, so the level shown in the offer is the one
  // the dish gets.
  const int targetLevel = dishes.RandomFreeLevelUpLevel(config.id);
  auto* window = WindowMgr::INSTANCE != nullptr ? WindowMgr::INSTANCE->Show<FreeLevelUpWindow>() : nullptr;
  const DishConfig* row = &config;
  // The coins are taken at the tap; when the board has filled up by the time of the answer, they come back, with
  // the diamonds paid for the offer. The counters of the offer stay as the answer left them.
  auto refund = [row](int diamondsPaid) {
    if (UserSvr::INSTANCE == nullptr) {
      return;
    }
    UserSvr::INSTANCE->IncreaseCoin(row->buildCoin);
    if (diamondsPaid > 0) {
      UserSvr::INSTANCE->IncreaseDiamond(diamondsPaid, false);
    }
  };
  // Accepting places the dish at level 1, past the building stage, and then raises it to the drawn
  // level. Refresh comes last because the level changes after AddDish has already set up the tile.
  auto confirm = [row, targetLevel, refund](int diamondsPaid) {
    if (DishSvr::INSTANCE != nullptr) {
      DishSvr::INSTANCE->ClickFreeLevelUp();
    }
    MergeTile* placed = MergeTileMgr::INSTANCE != nullptr ? MergeTileMgr::INSTANCE->AddDish(*row, 1) : nullptr;
    if (placed == nullptr) {
      refund(diamondsPaid);
      return;
    }
    placed->Data()->LevelUpByFree(targetLevel);
    placed->Refresh();
  };
  // Declining ends like an ordinary purchase: the dish goes down at level 0 with its finishing
  // level set. No diamonds were paid on this path, so the refund covers coins alone.
  auto cancel = [row, refund] {
    if (DishSvr::INSTANCE != nullptr) {
      DishSvr::INSTANCE->NotClickFreeLevelUpAd();
    }
    MergeTile* placed = MergeTileMgr::INSTANCE != nullptr ? MergeTileMgr::INSTANCE->AddDish(*row, 0) : nullptr;
    if (placed == nullptr) {
      refund(0);
      return;
    }
    placed->Data()->SetBuildFinishTargetLevel();
  };
  // With no window to ask in, the offer counts as declined and is settled before OnClick takes the
  // price. If placing fails here, the refund comes first: 100 coins at a price of 30 go to 130 and
  // then back to 100.
  if (window == nullptr) {
    cancel();
    return;
  }
  window->UpdateData(config, 1, targetLevel, confirm, cancel);
}

}  // namespace lk
