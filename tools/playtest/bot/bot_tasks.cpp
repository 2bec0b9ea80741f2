// Tasks: now and then the bot opens the task window from the top bar, takes every reward that is ready on the
// main and side pages, and closes the window. The windows that a reward brings (a finished achievement, the next
// restaurant) are answered by the window activity on the next turn.

#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/enums/task_enums.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/services/achievement_config.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_records.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/tile_svr.h"

namespace lk {
namespace {

constexpr double kTasksEvery = 60.0;
constexpr double kAfterTap = 0.8;
constexpr int kMostClaims = 20;
constexpr int kSpareTiles = 2;
// A task's button is gold when its reward is ready, red when it only leads to the task.
constexpr const char* kReadyButton = "texture/ui/btn_gold";
constexpr const char* kTaskWindow = "TaskWindow";

bool Ready(BotEyes& eyes, Node& button) {
  Node* picture = eyes.Inside(button, "actionBtnBg");
  auto* image = picture != nullptr ? picture->GetComponent<Image>() : nullptr;
  return image != nullptr && image->SpriteName() == kReadyButton;
}

// Whether the dish has ever stood at that level.
bool HasReached(int dishId, int level) {
  if (DishSvr::INSTANCE == nullptr) return false;
  const auto& highest = DishSvr::INSTANCE->GetDishHighestLevelDict();
  auto it = highest.find(dishId);
  return it != highest.end() && it->second >= level;
}

// The dish to merge up for a task that asks for some dish at a level: the highest dish on the board still below
// that level, the cheapest of equals; -1 when there is none.
int DishToRaise(int level) {
  int best = -1;
  int bestLevel = 0;
  int bestCost = 0;
  if (TileSvr::INSTANCE == nullptr) return best;
  // Merging up to level L holds L tiles at the last merge; two more stay free for the guests' dishes. A level the
  // board has no room for is not chased.
  int room = 0;
  TileSvr::INSTANCE->ForEachTile([&](TileData& tile) {
    if (tile.state == TileStateEnum::UNLOCK || TileStateUtil::IsNormalDish(tile.state)) ++room;
  });
  if (level + kSpareTiles > room) return best;
  TileSvr::INSTANCE->ForEachTile([&](TileData& tile) {
    if (!TileStateUtil::IsNormalDish(tile.state) || tile.dishData == nullptr || tile.dishData->config == nullptr)
      return;
    const DishData& dish = *tile.dishData;
    if (dish.level >= level || HasReached(dish.id, level)) return;
    if (dish.level > bestLevel || (dish.level == bestLevel && dish.config->buildCoin < bestCost)) {
      best = dish.id;
      bestLevel = dish.level;
      bestCost = dish.config->buildCoin;
    }
  });
  return best;
}

class TaskActivity : public BotActivity {
 public:
  const char* Name() const override { return "tasks"; }
  bool Act(Bot& bot) override {
    if (WindowRegistry::Find(kTaskWindow) == nullptr) return false;
    Node* entry = bot.eyes.Find("TopUserBar/achievementBtn");
    if (entry == nullptr || !bot.Due("tasks", kTasksEvery)) return false;
    bot.hands.Tap(*entry);
    bot.hands.Wait(kAfterTap);
    for (const char* tab : {"mainTab", "sideTab"}) {
      Node* window = bot.eyes.Top(kTaskWindow);
      if (window == nullptr) return true;  // a reward's window came up, or the task window did not open
      if (Node* tabButton = bot.eyes.Inside(*window, tab)) {
        bot.hands.Tap(*tabButton);
        bot.hands.Wait(kAfterTap);
      }
      // Each reward taken redraws the list, so the buttons are looked up again after every tap.
      for (int claim = 0; claim < kMostClaims; ++claim) {
        window = bot.eyes.Top(kTaskWindow);
        if (window == nullptr) return true;
        Node* ready = nullptr;
        for (Node* button : bot.eyes.All("actionBtn", window)) {
          if (Ready(bot.eyes, *button) && BotEyes::OnCanvas(BotEyes::Centre(*button), 40.0f)) {
            ready = button;
            break;
          }
        }
        if (ready == nullptr) break;
        bot.hands.Tap(*ready);
        bot.hands.Wait(kAfterTap);
      }
    }
    bot.CloseTop(kTaskWindow);
    return true;
  }
};

}  // namespace

std::set<int> DishesTasksAskFor() {
  std::set<int> ids;
  if (AchievementSvr::INSTANCE == nullptr || AchievementConfigMgr::INSTANCE == nullptr) return ids;
  for (const TaskData* task : AchievementSvr::INSTANCE->GetExecutingTaskDataList()) {
    const TaskConfig* row = task != nullptr ? AchievementConfigMgr::INSTANCE->GetTaskConfig(task->id) : nullptr;
    if (row == nullptr || task->status != TaskStatusEnum::UNFINISHED) continue;
    const TaskConditionKeyEnum key = row->condition.key;
    if (key == TaskConditionKeyEnum::DISH_MAX_LEVEL && row->condition.id < 0) {
      if (const int dish = DishToRaise(row->condition.value); dish >= 0) ids.insert(dish);
    } else if (row->condition.id >= 0 &&
               (key == TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER || key == TaskConditionKeyEnum::DISH_BUY_NUMBER ||
                key == TaskConditionKeyEnum::DISH_HARVEST_NUMBER || key == TaskConditionKeyEnum::DISH_MAX_LEVEL)) {
      ids.insert(row->condition.id);
    }
  }
  return ids;
}

namespace {

bool TasksCount(TaskConditionKeyEnum key) {
  if (AchievementSvr::INSTANCE == nullptr || AchievementConfigMgr::INSTANCE == nullptr) return false;
  for (const TaskData* task : AchievementSvr::INSTANCE->GetExecutingTaskDataList()) {
    const TaskConfig* row = task != nullptr ? AchievementConfigMgr::INSTANCE->GetTaskConfig(task->id) : nullptr;
    if (row != nullptr && task->status == TaskStatusEnum::UNFINISHED && row->condition.key == key) return true;
  }
  return false;
}

}  // namespace

bool TasksAskForTrades() { return TasksCount(TaskConditionKeyEnum::EXCHANGE_NUMBER); }
bool TasksAskForExpeditions() {
  return TasksCount(TaskConditionKeyEnum::EXPLORE_NUMBER) || TasksCount(TaskConditionKeyEnum::EXPLORE_FORMULA_NUMBER);
}

std::unique_ptr<BotActivity> MakeTaskActivity() { return std::make_unique<TaskActivity>(); }

}  // namespace lk
