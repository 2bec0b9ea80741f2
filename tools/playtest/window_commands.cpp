// The commands that reach every window directly, for the contact sheet of windows: `windows` (the registry),
// `open TYPE` (a window by its registered type name, as the game opens it), `closeall` (every window, toast
// and banner off the screen) and `language CODE` (the texts in another language, as the language list switches them).

#include <map>
#include <string>
#include <string_view>

#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization_mgr.h"
#include "play_command.h"
#include "presentation/ui/event_window_mgr.h"
#include "presentation/ui/game_toast.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/user_level_config_mgr.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/tile_svr.h"

namespace lk {
namespace {

// The board state whose dish window each tile window is.
const std::map<std::string_view, TileStateEnum> TILE_WINDOW_STATES = {
    {"NormalDishBuildingWindow", TileStateEnum::NORMAL_DISH_BUILDING},
    {"NormalDishProducingWindow", TileStateEnum::NORMAL_DISH_PRODUCING},
    {"SpecialDishProducingWindow", TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING},
};

// Fills a window that its opener fills, from what the player has, as that opener would: the level-up window
// with this level's rewards, a dish window with a board tile in its state, the handbook and material windows
// with the first row of their table. Windows that read the services themselves need nothing.
void FillLikeItsOpener(std::string_view type, Component& window) {
  if (auto* levelUp = dynamic_cast<ILevelUpWindow*>(&window); levelUp && UserSvr::INSTANCE) {
    const int level = UserSvr::INSTANCE->GetLevel();
    const auto* rewards = UserLevelConfigMgr::INSTANCE;
    levelUp->UpdateData(rewards ? rewards->GetThisLevelRewardCoin(level) : 0,
                        rewards ? rewards->GetThisLevelRewardDiamond(level) : 0, level);
  }
  if (auto* dishLevelUp = dynamic_cast<IDishLevelUpWindow*>(&window); dishLevelUp && DishSvr::INSTANCE) {
    const DishTypeEnum wanted = type.starts_with("Special") ? DishTypeEnum::SPECIAL : DishTypeEnum::NORMAL;
    if (auto dish = DishSvr::INSTANCE->ForEachDishAndFind(
            [wanted](const DishData& d) { return d.config != nullptr && d.config->type == wanted; })) {
      dishLevelUp->UpdateData(dish);
    }
  }
  if (auto* detail = dynamic_cast<IDishDetailWindow*>(&window); detail && TileSvr::INSTANCE) {
    const auto state = TILE_WINDOW_STATES.find(type);
    if (state != TILE_WINDOW_STATES.end()) {
      if (auto tile = TileSvr::INSTANCE->ForEachTileAndFind(
              [&](const TileData& t) { return t.state == state->second && t.dishData != nullptr; })) {
        detail->UpdateData(tile);
      }
    }
  }
  if (auto* handbook = dynamic_cast<IDishHandbookDetailWindow*>(&window); handbook && DishConfigMgr::INSTANCE) {
    const auto dishes = DishConfigMgr::INSTANCE->GetUnlockDishConfigList();
    if (!dishes.empty()) {
      handbook->UpdateView(*dishes.front(), false);
    }
  }
  if (auto* material = dynamic_cast<IMaterialDetailsWindow*>(&window); material && MaterialConfigMgr::INSTANCE) {
    const auto& rows = MaterialConfigMgr::INSTANCE->GetList();
    if (!rows.empty()) {
      material->UpdateView(rows.front(), true);
    }
  }
}

WindowMgr& Mgr() {
  if (WindowMgr::INSTANCE == nullptr) {
    throw PlayError("no window manager yet: wait for the home scene");
  }
  return *WindowMgr::INSTANCE;
}

LK_PLAY_COMMAND("windows", [](PlayContext&, const PlayArgs&) {
  nlohmann::json list = nlohmann::json::array();
  for (const WindowRegistry::Entry& entry : WindowRegistry::All()) {
    list.push_back(
        {{"type", entry.typeName}, {"path", entry.path}, {"pausesGuests", entry.guestPause == GuestPause::PAUSE}});
  }
  return nlohmann::json{{"list", list}};
});

LK_PLAY_COMMAND("open", [](PlayContext&, const PlayArgs& a) {
  const std::string& type = a.At(0, "a window type");
  if (WindowRegistry::Find(type) == nullptr) {
    throw PlayError("no window is registered as " + type);
  }
  // A toast is nothing without its message: it shows one the game shows every day.
  if (type == GameToast::kTypeName) {
    Mgr().ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("common_coin_not_enough"));
  } else if (Component* window = Mgr().ShowByName(type)) {
    FillLikeItsOpener(type, *window);
  } else {
    throw PlayError(type + " did not open");
  }
  return nlohmann::json{{"windows", Mgr().OpenWindowNames()}};
});

LK_PLAY_COMMAND("closeall", [](PlayContext&, const PlayArgs&) {
  Mgr().CloseAllWindow();
  // Taken away without their own close, windows that showed the banner leave it up: take it down too.
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->HiddenBannerAd("");
  }
  return nlohmann::json::object();
});

LK_PLAY_COMMAND("language", [](PlayContext&, const PlayArgs& a) {
  const std::string& code = a.At(0, "a language code");
  for (LanguageEnum language : LanguageEnumUtil::SelectableLanguageList()) {
    if (LanguageEnumUtil::GetString(language) == code) {
      LocalizationMgr::INSTANCE.SwitchLanguage(language);
      return nlohmann::json{{"language", code}};
    }
  }
  throw PlayError("language takes zh_CN, zh_TW, en, jp or ko");
});

}  // namespace
}  // namespace lk
