// Special dishes: once the materials of an unlocked one are in, the bot clears a two-by-two block for it and builds
// it, and it raises the dish's level when the next materials are. The materials come from the trader and
// the expeditions.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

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
#include "rules/services/material_svr.h"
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
// What a dish a task names adds to the price of clearing its block.
constexpr int kKeptCost = 20;
constexpr int kBlockTiles = 4;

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
  // Empties the two-by-two block that is cheapest to clear, one dish a turn, so that a special dish finds room:
  // a dish moves to a free tile outside the block when there is one, else the lowest one is sold. Dishes a task
  // names count as dear to clear; a block with a locked tile or a special dish is left alone.
  static bool ClearBlock(Bot& bot) {
    std::map<int, MergeTile*> byId;
    MergeTileMgr::INSTANCE->ForEachTile([&](MergeTile& tile) {
      if (tile.Data() != nullptr) byId[tile.Data()->id] = &tile;
    });
    const std::set<int> kept = DishesTasksAskFor();
    std::vector<int> bestBlock;
    int bestCost = 1 << 30;
    for (int row = 0; row + 1 < kBoardRows; ++row) {
      for (int column = 0; column + 1 < kBoardColumns; ++column) {
        const int corner = row * kBoardColumns + column;
        const std::vector<int> block{corner, corner + 1, corner + kBoardColumns, corner + kBoardColumns + 1};
        int cost = 0;
        for (int id : block) {
          auto it = byId.find(id);
          const MergeTile* tile = it != byId.end() ? it->second : nullptr;
          const DishData* dish = tile != nullptr ? tile->Dish().get() : nullptr;
          if (tile != nullptr && tile->State() == TileStateEnum::UNLOCK) continue;
          if (tile == nullptr || !TileStateUtil::IsNormalDish(tile->State()) || dish == nullptr) {
            cost = 1 << 30;
            break;
          }
          cost += 1 + dish->level + (kept.count(dish->id) > 0 ? kKeptCost : 0);
        }
        if (cost < bestCost) {
          bestCost = cost;
          bestBlock = block;
        }
      }
    }
    if (bestBlock.empty()) return false;
    auto inBlock = [&](int id) { return std::find(bestBlock.begin(), bestBlock.end(), id) != bestBlock.end(); };
    MergeTile* highest = nullptr;
    MergeTile* lowest = nullptr;
    for (int id : bestBlock) {
      MergeTile* tile = byId[id];
      if (!TileStateUtil::IsNormalDish(tile->State())) continue;
      if (highest == nullptr || tile->Dish()->level > highest->Dish()->level) highest = tile;
      if (lowest == nullptr || tile->Dish()->level < lowest->Dish()->level) lowest = tile;
    }
    if (highest == nullptr) return false;
    for (const auto& [id, tile] : byId) {
      if (inBlock(id) || tile->State() != TileStateEnum::UNLOCK) continue;
      bot.hands.Drag(BotEyes::Centre(highest->GetNode()), BotEyes::Centre(tile->GetNode()), 0.5);
      bot.hands.Wait(kAfterTap);
      return true;
    }
    return SellDish(bot, *lowest);
  }

  // The first unlocked special dish that is not on the board, when coins and space allow.
  static bool Place(Bot& bot) {
    if (DishConfigMgr::INSTANCE == nullptr || UserSvr::INSTANCE == nullptr) return false;
    const std::int64_t budget = UserSvr::INSTANCE->GetCoin() / kBudgetShare;
    // Each special dish holds four tiles: one earns well, more only when a task names them.
    const std::set<int> named = DishesTasksAskFor();
    int placed = 0;
    for (const DishConfig* row : DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::SPECIAL)) {
      if (row != nullptr && DishSvr::INSTANCE->CheckExistDish(row->id)) ++placed;
    }
    for (const DishConfig* row : DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::SPECIAL)) {
      if (row == nullptr || row->buildCoin > budget || DishSvr::INSTANCE->CheckExistDish(row->id)) continue;
      if (placed > 0 && named.count(row->id) == 0) continue;
      // A dish waiting for its materials would hold four tiles for nothing.
      if (MaterialSvr::INSTANCE == nullptr ||
          !MaterialSvr::INSTANCE->CheckMaterialConditionConfigMatch(row->buildNeedMaterial)) {
        continue;
      }
      // The block is cleared within one turn, before the build activity fills the freed tiles again.
      for (int step = 0; step < kBlockTiles && MergeTileMgr::INSTANCE->FindEmptyTileForDish(*row) == nullptr; ++step) {
        if (!ClearBlock(bot)) return step > 0;
      }
      if (MergeTileMgr::INSTANCE->FindEmptyTileForDish(*row) == nullptr) return true;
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
