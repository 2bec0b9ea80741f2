// Special dishes: the bot puts an unlocked one on the board when a two-by-two space is free, builds it once the
// materials are in, and raises its level when the next materials are. The materials come from the trader and
// the expeditions.

#include <cstdint>
#include <map>
#include <set>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_svr.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"

namespace lk {
namespace {

constexpr double kAfterTap = 0.6;
constexpr double kLookEvery = 30.0;
// A special dish is placed when its price is at most this share of the coins.
constexpr std::int64_t kBudgetShare = 3;
constexpr int kBoardRows = 3;
constexpr int kBoardColumns = 6;

// Opens the tile's window, taps the named button when it can be used, and closes the window.
void Press(Bot& bot, MergeTile& tile, const char* window, const char* tab, const char* button) {
  bot.hands.Tap(tile.GetNode());
  bot.hands.Wait(kAfterTap);
  Node* open = bot.eyes.Top(window);
  if (open == nullptr) return;
  if (Node* tabButton = tab != nullptr ? bot.eyes.Inside(*open, tab) : nullptr) {
    bot.hands.Tap(*tabButton);
    bot.hands.Wait(kAfterTap);
  }
  Node* press = bot.eyes.Inside(*open, button);
  auto* pressButton = press != nullptr ? press->GetComponent<Button>() : nullptr;
  if (pressButton != nullptr && pressButton->Interactable()) {
    bot.hands.Tap(*press);
    bot.hands.Wait(kAfterTap);
  }
  bot.CloseTop(window);
}

class SpecialDishActivity : public BotActivity {
 public:
  const char* Name() const override { return "special"; }
  bool Act(Bot& bot) override {
    if (MergeTileMgr::INSTANCE == nullptr || !MergeTileMgr::INSTANCE->IsBound() || DishSvr::INSTANCE == nullptr) {
      return false;
    }
    if (!bot.Due("special", kLookEvery)) return false;
    MergeTile* build = nullptr;
    MergeTile* raise = nullptr;
    MergeTileMgr::INSTANCE->ForEachTile([&](MergeTile& tile) {
      const DishData* dish = tile.Dish().get();
      if (dish == nullptr || dish->config == nullptr || !tile.GetNode().ActiveInHierarchy()) return;
      if (tile.State() == TileStateEnum::SPECIAL_DISH_MASTER_BUILDING && dish->CanBuild()) build = &tile;
      if (tile.State() == TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING && dish->CanLevelUp() &&
          dish->level < dish->config->GetMaxLevel()) {
        raise = &tile;
      }
    });
    if (build != nullptr) {
      Press(bot, *build, "SpecialDishBuildingWindow", nullptr, "makeButton");
      return true;
    }
    if (raise != nullptr) {
      Press(bot, *raise, "SpecialDishProducingWindow", "levelUpUnselectedButton", "levelUpButton");
      return true;
    }
    return Place(bot);
  }

 private:
  // Sells one dish of the two-by-two block that holds the least, so that a special dish finds room. A block with
  // a locked tile, a special dish or a dish a task names is left alone.
  static bool ClearBlock(Bot& bot) {
    std::map<int, MergeTile*> byId;
    MergeTileMgr::INSTANCE->ForEachTile([&](MergeTile& tile) {
      if (tile.Data() != nullptr) byId[tile.Data()->id] = &tile;
    });
    const std::set<int> kept = DishesTasksAskFor();
    MergeTile* sell = nullptr;
    int bestLevels = 1 << 30;
    for (int row = 0; row + 1 < kBoardRows; ++row) {
      for (int column = 0; column + 1 < kBoardColumns; ++column) {
        int levels = 0;
        MergeTile* lowest = nullptr;
        bool usable = true;
        for (int id : {row * kBoardColumns + column, row * kBoardColumns + column + 1,
                       (row + 1) * kBoardColumns + column, (row + 1) * kBoardColumns + column + 1}) {
          auto it = byId.find(id);
          MergeTile* tile = it != byId.end() ? it->second : nullptr;
          if (tile == nullptr) {
            usable = false;
            break;
          }
          if (tile->State() == TileStateEnum::UNLOCK) continue;
          const DishData* dish = tile->Dish().get();
          if (!TileStateUtil::IsNormalDish(tile->State()) || dish == nullptr || kept.count(dish->id) > 0) {
            usable = false;
            break;
          }
          levels += dish->level;
          if (lowest == nullptr || dish->level < lowest->Dish()->level) lowest = tile;
        }
        if (usable && lowest != nullptr && levels < bestLevels) {
          sell = lowest;
          bestLevels = levels;
        }
      }
    }
    return sell != nullptr && SellDish(bot, *sell);
  }

  // The first unlocked special dish that is not on the board, when coins and space allow.
  static bool Place(Bot& bot) {
    if (DishConfigMgr::INSTANCE == nullptr || UserSvr::INSTANCE == nullptr) return false;
    const std::int64_t budget = UserSvr::INSTANCE->GetCoin() / kBudgetShare;
    for (const DishConfig* row : DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::SPECIAL)) {
      if (row == nullptr || row->buildCoin > budget || DishSvr::INSTANCE->CheckExistDish(row->id)) continue;
      if (MergeTileMgr::INSTANCE->FindEmptyTileForDish(*row) == nullptr) return ClearBlock(bot);
      Node* toggle = bot.eyes.Find("SwitchButton");
      if (bot.eyes.Find("specialList") == nullptr && toggle != nullptr) {
        bot.hands.Tap(*toggle);
        bot.hands.Wait(kAfterTap);
      }
      Node* list = bot.eyes.Find("specialList");
      Node* button = list != nullptr ? bot.eyes.Inside(*list, "build" + std::to_string(row->id)) : nullptr;
      if (button != nullptr && BotEyes::OnCanvas(BotEyes::Centre(*button), 40.0f)) {
        bot.hands.Tap(*button);
        bot.hands.Wait(kAfterTap);
      }
      // The build activity turns the bar back to the normal dishes when it next needs it.
      return true;
    }
    return false;
  }
};

}  // namespace

std::unique_ptr<BotActivity> MakeSpecialDishActivity() { return std::make_unique<SpecialDishActivity>(); }

}  // namespace lk
