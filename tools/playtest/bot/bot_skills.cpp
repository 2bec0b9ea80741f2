// Business skills: now and then the bot opens the window, raises the next level of a table and studies the dishes
// it keeps on the board, each when the price is a small share of its coins, and closes the window again.

#include <cstdint>
#include <set>
#include <vector>

#include "engine/scene/node.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "rules/records/config/table_config_mgr.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/table_svr.h"
#include "rules/services/tile_svr.h"
#include "screens/panels/skills/business_rows.h"
#include "screens/panels/skills/one_table_list.h"

namespace lk {
namespace {

constexpr double kVisitEvery = 120.0;
constexpr double kAfterTap = 0.6;
// A purchase may take this share of the coins at most: tiles, rooms and dishes come first.
constexpr std::int64_t kBudgetShare = 4;
constexpr int kMostBuys = 6;
// Both lists scroll by about two rows a drag.
constexpr float kScrollPixels = 500.0f;
constexpr int kPages = 4;

std::int64_t Budget() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetCoin() / kBudgetShare : 0; }

// The dishes on the board, by id: their study pays at once.
std::set<int> DishesOnBoard() {
  std::set<int> ids;
  if (TileSvr::INSTANCE == nullptr) return ids;
  TileSvr::INSTANCE->ForEachTile([&](TileData& tile) {
    if (TileStateUtil::IsDish(tile.state) && tile.dishData != nullptr) ids.insert(tile.dishData->id);
  });
  return ids;
}

void Scroll(Bot& bot, Node& list) {
  const glm::vec2 middle = BotEyes::Centre(list);
  bot.hands.Drag(middle - glm::vec2(0.0f, kScrollPixels * 0.5f), middle + glm::vec2(0.0f, kScrollPixels * 0.5f), 0.5);
  bot.hands.Wait(0.8);
}

// The next level of a table the player may buy, when its cell is in sight: table rows stand in table order.
bool BuyTable(Bot& bot, Node& window) {
  if (TableSvr::INSTANCE == nullptr || TableConfigMgr::INSTANCE == nullptr) return false;
  const auto& tables = TableConfigMgr::INSTANCE->GetTableUnlockAll();
  const std::vector<Node*> rows = bot.eyes.All("OneTableList", &window);
  for (std::size_t i = 0; i < rows.size() && i < tables.size(); ++i) {
    const int id = tables[i].tableId;
    const TableLevelUnlockConfig* next =
        TableConfigMgr::INSTANCE->GetUnlockInfo(id, TableSvr::INSTANCE->GetTableLevel(id) + 1);
    if (next == nullptr || next->unlockCost > Budget()) continue;
    for (Node* cell : bot.eyes.All("OneTableItem", rows[i])) {
      auto* item = cell->GetComponent<OneTableItem>();
      if (item == nullptr || !item->GetCanUnlockTagForTutorial() || item->TableLevel() != next->tableLevel) continue;
      if (!BotEyes::OnCanvas(BotEyes::Centre(*cell), 120.0f)) continue;
      bot.hands.Tap(*cell);
      bot.hands.Wait(kAfterTap);
      if (Node* buy = bot.eyes.Find("TableUpdateWindow/updateBtn")) {
        bot.hands.Tap(*buy);
        bot.hands.Wait(kAfterTap);
      }
      return true;
    }
  }
  return false;
}

// The cheapest study in sight of a dish on the board.
bool Study(Bot& bot, Node& window) {
  const std::set<int> onBoard = DishesOnBoard();
  Node* best = nullptr;
  int bestCost = 0;
  for (Node* node : bot.eyes.All("DishStudyItem", &window)) {
    auto* row = node->GetComponent<DishStudyItem>();
    const DishStudyData* record = row != nullptr ? row->Record() : nullptr;
    Node* button = bot.eyes.Inside(*node, "upgradeBtn");
    if (record == nullptr || record->config == nullptr || button == nullptr || onBoard.count(record->dishId) == 0) {
      continue;
    }
    const int cost = record->config->GetNeedCoinByLevel(record->level);
    if (cost <= 0 || cost > Budget() || !BotEyes::OnCanvas(BotEyes::Centre(*button), 120.0f)) continue;
    if (best == nullptr || cost < bestCost) {
      best = button;
      bestCost = cost;
    }
  }
  if (best == nullptr) return false;
  bot.hands.Tap(*best);
  bot.hands.Wait(kAfterTap);
  return true;
}

class BusinessActivity : public BotActivity {
 public:
  const char* Name() const override { return "business"; }
  bool Act(Bot& bot) override {
    Node* entry = bot.eyes.Find("businessSkillBtn");
    if (entry == nullptr || !bot.Due("business", kVisitEvery)) return false;
    bot.hands.Tap(*entry);
    bot.hands.Wait(kAfterTap);
    int bought = 0;
    for (const char* tab : {"buyTableBtn", "dishStudyBtn"}) {
      Node* window = bot.eyes.Top("BusinessSkillWindow");
      if (window == nullptr) return true;
      if (Node* button = bot.eyes.Inside(*window, tab)) {
        bot.hands.Tap(*button);
        bot.hands.Wait(kAfterTap);
      }
      const bool tables = tab == std::string_view("buyTableBtn");
      for (int page = 0; page < kPages && bought < kMostBuys; ++page) {
        while (bought < kMostBuys) {
          window = bot.eyes.Top("BusinessSkillWindow");
          if (window == nullptr || !(tables ? BuyTable(bot, *window) : Study(bot, *window))) break;
          ++bought;
        }
        window = bot.eyes.Top("BusinessSkillWindow");
        Node* list =
            window != nullptr ? bot.eyes.Inside(*window, tables ? "BuyTableScrollView" : "dishStudyContent") : nullptr;
        if (list == nullptr) break;
        Scroll(bot, *list);
      }
    }
    bot.CloseTop("BusinessSkillWindow");
    return true;
  }
};

}  // namespace

std::unique_ptr<BotActivity> MakeBusinessActivity() { return std::make_unique<BusinessActivity>(); }

}  // namespace lk
