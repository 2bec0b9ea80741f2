// The board: harvest, merge equal dishes, open tiles, and build what the guests ask for.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/tile_config.h"
#include "rules/records/enums/item_type_enum.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/guest_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/tile_svr.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/delete_area.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/dining/orders/demand_mgr.h"

namespace lk {
namespace {

constexpr double kAfterTap = 0.3;
constexpr double kAfterDrag = 0.4;
// A harvest now and then even when nothing is full, so that the stock keeps up with the orders.
constexpr double kHarvestEvery = 20.0;
// The list scrolls by about two buttons a drag.
constexpr float kScrollPixels = 240.0f;
constexpr double kMakeRoomEvery = 30.0;
constexpr int kBeltLevel = 7;

std::int64_t Coins() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetCoin() : 0; }

// Every board tile with its view, in id order.
std::vector<MergeTile*> BoardTiles() {
  std::vector<MergeTile*> tiles;
  if (MergeTileMgr::INSTANCE == nullptr || !MergeTileMgr::INSTANCE->IsBound()) return tiles;
  MergeTileMgr::INSTANCE->ForEachTile([&](MergeTile& tile) {
    if (tile.Data() != nullptr && tile.GetNode().ActiveInHierarchy()) tiles.push_back(&tile);
  });
  return tiles;
}

bool Producing(const MergeTile& tile) {
  return TileStateUtil::IsDishProducing(tile.State()) && tile.Dish() != nullptr && tile.Dish()->config != nullptr;
}

// What the seated guests still wait for, by dish id, beyond the stock.
std::map<int, int> LackingDishes() {
  std::map<int, int> lack;
  if (DemandMgr::INSTANCE == nullptr) return lack;
  for (const DemandData& line : DemandMgr::INSTANCE->GetDemandDetailList()) {
    if (line.type == ItemTypeEnum::DISH_IN_INVENTORY) lack[line.id] += line.cnt;
  }
  return lack;
}

// Harvests when a dish is full, when a waiting guest wants what the board holds, and now and then.
class HarvestActivity : public BotActivity {
 public:
  const char* Name() const override { return "harvest"; }
  bool Act(Bot& bot) override {
    Node* button = bot.eyes.Find("HarvestButton");
    if (button == nullptr) return false;
    bool full = false;
    bool any = false;
    std::map<int, int> held;
    auto look = [&](const TileData& tile) {
      if (!TileStateUtil::IsDishProducing(tile.state) || tile.dishData == nullptr) return;
      const DishData& dish = *tile.dishData;
      if (dish.productNum <= 0) return;
      any = true;
      full = full || dish.ReachCapacity();
      held[dish.id] += dish.productNum;
    };
    if (TileSvr::INSTANCE == nullptr) return false;
    TileSvr::INSTANCE->ForEachTile([&](TileData& tile) { look(tile); });
    if (!any) return false;
    bool wanted = false;
    for (const auto& [id, count] : LackingDishes()) wanted = wanted || held.count(id) > 0;
    if (!full && !wanted && !bot.Due("harvest", kHarvestEvery)) return false;
    bot.hands.Tap(*button);
    bot.hands.Wait(kAfterTap);
    return true;
  }
};

// Drags a dish onto an equal one, the lowest level first: a merge keeps most of both and frees a tile.
class MergeActivity : public BotActivity {
 public:
  const char* Name() const override { return "merge"; }
  bool Act(Bot& bot) override {
    std::optional<std::pair<MergeTile*, MergeTile*>> best;
    const std::vector<MergeTile*> tiles = BoardTiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      if (!Producing(*tiles[i]) || tiles[i]->IsDragging()) continue;
      for (std::size_t j = i + 1; j < tiles.size(); ++j) {
        if (!Producing(*tiles[j]) || !tiles[i]->Dish()->CanMergeWith(*tiles[j]->Dish())) continue;
        if (!best || tiles[i]->Dish()->level < best->first->Dish()->level) best = std::make_pair(tiles[j], tiles[i]);
      }
    }
    if (!best) return false;
    bot.hands.Drag(BotEyes::Centre(best->first->GetNode()), BotEyes::Centre(best->second->GetNode()));
    bot.hands.Wait(kAfterDrag);
    return true;
  }
};

// Opens the next board or belt tile that coins can buy: the first tap arms it, the second buys it.
class UnlockTileActivity : public BotActivity {
 public:
  template <class State>
  static bool Buy(Bot& bot, Node& tile, State state) {
    const glm::vec2 at = BotEyes::Centre(tile);
    bot.hands.Tap(at);
    bot.hands.Wait(0.2);
    if (state() == TileStateEnum::CAN_UNLOCK_CLICK_ONCE) bot.hands.Tap(at);
    bot.hands.Wait(kAfterTap);
    return true;
  }

  const char* Name() const override { return "unlock_tile"; }
  bool Act(Bot& bot) override {
    for (MergeTile* tile : BoardTiles()) {
      const TileStateEnum state = tile->State();
      if (state != TileStateEnum::CAN_UNLOCK && state != TileStateEnum::CAN_UNLOCK_CLICK_ONCE) continue;
      const TileConfig* config = tile->Data()->config;
      if (config == nullptr || config->unlockType != TileUnlockType::COIN || config->unlockCoin > Coins()) continue;
      return Buy(bot, tile->GetNode(), [tile] { return tile->State(); });
    }
    // A belt tile only when the coins would buy it twice: board tiles and rooms come first.
    for (Node* node : bot.eyes.All("ConveyorTileRender")) {
      auto* belt = node->GetComponent<ConveyorTileRender>();
      if (belt == nullptr || belt->data == nullptr || belt->data->config == nullptr) continue;
      if (belt->data->state != TileStateEnum::CAN_UNLOCK || belt->data->config->unlockCoin * 2 > Coins()) continue;
      if (!BotEyes::OnCanvas(BotEyes::Centre(*node), 60.0f)) continue;
      std::shared_ptr<ConveyorTileData> data = belt->data;
      return Buy(bot, *node, [data] { return data->state; });
    }
    return false;
  }
};

// Fills a free tile: first a dish a task names, then a dish a guest waits for that the board does not make, else
// the best dish the coins buy with some to spare. A task's dish merges at once and frees its tile again. The build list
// scrolls to show the dish's button.
class BuildActivity : public BotActivity {
 public:
  const char* Name() const override { return "build"; }
  bool Act(Bot& bot) override {
    if (DishConfigMgr::INSTANCE == nullptr || DishSvr::INSTANCE == nullptr) return false;
    for (const auto& [id, count] : LackingDishes()) {
      if (!DishSvr::INSTANCE->IsDishUnlock(id)) {
        bot.Note("a guest orders dish " + std::to_string(id) + ", which is not unlocked, at level " +
                 std::to_string(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 0));
      }
    }
    const std::vector<MergeTile*> tiles = BoardTiles();
    int freeTiles = 0;
    std::map<int, int> onBoard;
    std::set<int> loneFirstLevel;
    for (MergeTile* tile : tiles) {
      if (tile->State() == TileStateEnum::UNLOCK) ++freeTiles;
      if (!TileStateUtil::IsNormalDish(tile->State()) || tile->Dish() == nullptr) continue;
      ++onBoard[tile->Dish()->id];
      // A dish still building has level 0 and becomes level 1.
      if (tile->Dish()->level <= 1 && !loneFirstLevel.erase(tile->Dish()->id)) loneFirstLevel.insert(tile->Dish()->id);
    }
    if (freeTiles == 0) return false;
    const DishConfig* choice = Choose(onBoard, loneFirstLevel, static_cast<int>(tiles.size()) - freeTiles);
    if (choice == nullptr) return false;
    return Press(bot, *choice);
  }

 private:
  static const DishConfig* Choose(const std::map<int, int>& onBoard, const std::set<int>& loneFirstLevel, int dishes) {
    const std::int64_t coins = Coins();
    std::vector<const DishConfig*> unlocked;
    for (const DishConfig* row : DishConfigMgr::INSTANCE->GetUnlockDishConfigList(DishTypeEnum::NORMAL)) {
      if (row != nullptr && DishSvr::INSTANCE->IsDishUnlock(row->id)) unlocked.push_back(row);
    }
    // A task names the dish: build it again and again, so that its copies merge up to the task's level.
    for (int id : DishesTasksAskFor()) {
      auto it = std::find_if(unlocked.begin(), unlocked.end(), [id](const DishConfig* row) { return row->id == id; });
      if (it != unlocked.end() && (*it)->buildCoin <= coins / 2) return *it;
    }
    for (const auto& [id, count] : LackingDishes()) {
      auto it = std::find_if(unlocked.begin(), unlocked.end(), [id](const DishConfig* row) { return row->id == id; });
      if (it != unlocked.end() && onBoard.count(id) == 0 && (*it)->buildCoin <= coins) return *it;
    }
    // With an empty board anything goes; later the bot keeps most of its coins for tiles and rooms.
    const std::int64_t budget = dishes < 3 ? coins : coins / 3;
    const DishConfig* best = nullptr;
    auto better = [&](const DishConfig* row, bool pairs) {
      if (row->buildCoin > budget) return false;
      if (best == nullptr) return true;
      const bool bestPairs = loneFirstLevel.count(best->id) > 0;
      return pairs != bestPairs ? pairs : row->buildCoin > best->buildCoin;
    };
    // A dish that pairs with a lone first-level one merges at once; among equals, the dearer earns more.
    for (const DishConfig* row : unlocked) {
      if (better(row, loneFirstLevel.count(row->id) > 0)) best = row;
    }
    return best;
  }

  static bool Press(Bot& bot, const DishConfig& dish) {
    Node* list = bot.eyes.Find("normalList");
    if (list == nullptr) {
      // A guide may have left the bar on the special dishes: the toggle brings the normal ones back.
      Node* toggle = bot.eyes.Find("SwitchButton");
      if (toggle == nullptr) return false;
      bot.hands.Tap(*toggle);
      bot.hands.Wait(kAfterTap);
      return true;
    }
    const Rect shown = list->WorldRect();
    const std::string name = "build" + std::to_string(dish.id);
    Node* button = bot.eyes.Inside(*list, name);
    if (button != nullptr) {
      const glm::vec2 at = BotEyes::Centre(*button);
      if (at.x > shown.min.x + 40.0f && at.x < shown.Max().x - 40.0f) {
        bot.hands.Tap(at);
        bot.hands.Wait(kAfterTap);
        return true;
      }
    }
    // Scroll towards the button: later entries lie to the right.
    auto* scroll = BottomNormalDishScrollList::INSTANCE;
    if (scroll == nullptr) return false;
    const int target = scroll->FindIndexByDishId(dish.id);
    int firstShown = 1 << 30;
    for (Node* other : bot.eyes.All("BuildDishButtonRender", list)) {
      const std::string& otherName = other->Name();
      if (otherName.rfind("build", 0) != 0) continue;
      const int id = std::atoi(otherName.c_str() + 5);
      if (BotEyes::Centre(*other).x > shown.min.x) firstShown = std::min(firstShown, scroll->FindIndexByDishId(id));
    }
    const glm::vec2 middle = BotEyes::Centre(*list);
    const float way = target >= firstShown ? -kScrollPixels : kScrollPixels;
    bot.hands.Drag(middle, middle + glm::vec2(way, 0.0f), 0.4);
    bot.hands.Wait(0.5);
    return true;
  }
};

// On a full board with nothing to merge, makes room: parks the lowest dish on a free belt tile, or sells it
// (confirming the sale) when it is a cheap first-level one, so that a pair can be built in its place.
class MakeRoomActivity : public BotActivity {
 public:
  const char* Name() const override { return "make_room"; }
  bool Act(Bot& bot) override {
    const std::vector<MergeTile*> tiles = BoardTiles();
    const std::map<int, int> lacking = LackingDishes();
    MergeTile* lowest = nullptr;
    // When every dish is wanted by a guest or a task, the lowest of all goes, or the board would stay full.
    MergeTile* lowestOfAll = nullptr;
    auto lower = [](MergeTile* tile, MergeTile* than) {
      return than == nullptr || tile->Dish()->level < than->Dish()->level ||
             (tile->Dish()->level == than->Dish()->level &&
              tile->Dish()->config->buildCoin < than->Dish()->config->buildCoin);
    };
    const std::set<int> named = DishesTasksAskFor();
    for (MergeTile* tile : tiles) {
      if (tile->State() == TileStateEnum::UNLOCK) return false;
      if (!Producing(*tile) || tile->Dish()->config->type != DishTypeEnum::NORMAL) continue;
      for (MergeTile* other : tiles) {
        if (other != tile && Producing(*other) && tile->Dish()->CanMergeWith(*other->Dish())) return false;
      }
      if (lower(tile, lowestOfAll)) lowestOfAll = tile;
      if (lacking.count(tile->Dish()->id) > 0 || named.count(tile->Dish()->id) > 0) continue;
      if (lower(tile, lowest)) lowest = tile;
    }
    if (lowest == nullptr) lowest = lowestOfAll;
    if (lowest == nullptr) return false;
    // A guest waits for a dish the board does not make and the coins would buy: any dish may go for it.
    bool wanted = false;
    for (const auto& [id, count] : lacking) {
      const DishConfig* row = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(id) : nullptr;
      if (row == nullptr || row->type != DishTypeEnum::NORMAL || !DishSvr::INSTANCE->IsDishUnlock(id)) continue;
      const bool held = std::any_of(tiles.begin(), tiles.end(), [id](MergeTile* tile) {
        return TileStateUtil::IsDish(tile->State()) && tile->Dish() != nullptr && tile->Dish()->id == id;
      });
      wanted = wanted || (!held && row->buildCoin * 2 <= Coins());
    }
    if (!bot.Due("make_room", kMakeRoomEvery)) return false;
    const glm::vec2 from = BotEyes::Centre(lowest->GetNode());
    for (Node* node : bot.eyes.All("ConveyorTileRender")) {
      auto* belt = node->GetComponent<ConveyorTileRender>();
      if (belt == nullptr || belt->data == nullptr || belt->data->state != TileStateEnum::UNLOCK) continue;
      if (!BotEyes::OnCanvas(BotEyes::Centre(*node), 60.0f)) continue;
      bot.hands.Drag(from, BotEyes::Centre(*node), 0.5);
      bot.hands.Wait(kAfterDrag);
      return true;
    }
    const std::int64_t rebuild = static_cast<std::int64_t>(lowest->Dish()->config->buildCoin) * 3;
    // A task that asks for a dish's level needs room on the board to merge it up.
    wanted = wanted || !DishesTasksAskFor().empty();
    if ((lowest->Dish()->level > 1 && !wanted) || Coins() < rebuild) return false;
    return SellDish(bot, *lowest);
  }
};

// Opens the belt once the level allows it.
class OpenBeltActivity : public BotActivity {
 public:
  const char* Name() const override { return "open_belt"; }
  bool Act(Bot& bot) override {
    Node* button = bot.eyes.Find("Conveyor/unlockButtonTransform");
    if (button == nullptr || UserSvr::INSTANCE == nullptr || UserSvr::INSTANCE->GetLevel() < kBeltLevel) return false;
    if (!bot.Due("open_belt", kMakeRoomEvery)) return false;
    bot.hands.Tap(*button);
    bot.hands.Wait(kAfterTap);
    return true;
  }
};

}  // namespace

bool SellDish(Bot& bot, MergeTile& tile) {
  if (DeleteArea::INSTANCE == nullptr) return false;
  bot.hands.Drag(BotEyes::Centre(tile.GetNode()), DeleteArea::INSTANCE->Pos(), 0.6);
  bot.hands.Wait(0.8);
  if (Node* yes = bot.eyes.Find("SellDishConfirmWindow/yesBtn")) {
    bot.hands.Tap(*yes);
    bot.hands.Wait(0.8);
  }
  return true;
}

std::unique_ptr<BotActivity> MakeMakeRoomActivity() { return std::make_unique<MakeRoomActivity>(); }
std::unique_ptr<BotActivity> MakeOpenBeltActivity() { return std::make_unique<OpenBeltActivity>(); }
std::unique_ptr<BotActivity> MakeHarvestActivity() { return std::make_unique<HarvestActivity>(); }
std::unique_ptr<BotActivity> MakeMergeActivity() { return std::make_unique<MergeActivity>(); }
std::unique_ptr<BotActivity> MakeUnlockTileActivity() { return std::make_unique<UnlockTileActivity>(); }
std::unique_ptr<BotActivity> MakeBuildActivity() { return std::make_unique<BuildActivity>(); }

}  // namespace lk
