// Exploration: now and then the bot opens the map, takes home a finished expedition's finds, and sends the next
// one out for its recipes and materials.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/scene/node.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/explore_area_config_mgr.h"
#include "rules/services/explore_records.h"
#include "rules/services/explore_svr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/material_records.h"

namespace lk {
namespace {

constexpr double kVisitEvery = 180.0;
constexpr double kAfterTap = 0.8;
constexpr std::int64_t kBudgetShare = 3;
constexpr const char* kWindow = "ExploreWindow";

// Whether an expedition there can still find a recipe of a dish the player lacks.
bool HoldsMissingRecipe(const ExploreAreaConfig& area) {
  if (FormulaConfigMgr::INSTANCE == nullptr || DishSvr::INSTANCE == nullptr) return false;
  return std::any_of(area.formulaIdList.begin(), area.formulaIdList.end(), [](int id) {
    const FormulaConfig* formula = FormulaConfigMgr::INSTANCE->Get(id);
    return formula != nullptr && !DishSvr::INSTANCE->IsDishUnlock(formula->dishId);
  });
}

// The area to send the next expedition to, or -1: among the areas that can still find a missing recipe (all of
// them when none can), the quickest while a task counts expeditions or recipes, else the dearest the coins allow.
int ChooseArea() {
  if (ExploreAreaConfigMgr::INSTANCE == nullptr || UserSvr::INSTANCE == nullptr) return -1;
  const std::int64_t budget = UserSvr::INSTANCE->GetCoin() / kBudgetShare;
  const bool quick = TasksAskForExpeditions();
  int best = -1;
  const ExploreAreaConfig* chosen = nullptr;
  const bool recipes = std::any_of(
      ExploreAreaConfigMgr::INSTANCE->GetExploreAreaDataList().begin(),
      ExploreAreaConfigMgr::INSTANCE->GetExploreAreaDataList().end(),
      [budget](const ExploreAreaConfig& area) { return area.costCoin <= budget && HoldsMissingRecipe(area); });
  for (const ExploreAreaConfig& area : ExploreAreaConfigMgr::INSTANCE->GetExploreAreaDataList()) {
    if (area.costCoin > budget || (recipes && !HoldsMissingRecipe(area))) continue;
    if (chosen == nullptr || (quick ? area.costTime < chosen->costTime : area.costCoin > chosen->costCoin)) {
      chosen = &area;
      best = area.id;
    }
  }
  return best;
}

class ExploreActivity : public BotActivity {
 public:
  const char* Name() const override { return "explore"; }
  bool Act(Bot& bot) override {
    if (ExploreSvr::INSTANCE == nullptr) return false;
    Node* entry = bot.eyes.Find("exploreBtn");
    if (entry == nullptr) return false;
    const ExploreAreaData* current = ExploreSvr::INSTANCE->GetCurrentExploreAreaData();
    const bool finished = current != nullptr && current->status == ExploreAreaStatusEnum::FINISHED;
    const int area = current == nullptr ? ChooseArea() : -1;
    if ((!finished && area < 0) || !bot.Due("explore", kVisitEvery)) return false;
    bot.hands.Tap(*entry);
    bot.hands.Wait(kAfterTap);
    Node* window = bot.eyes.Top(kWindow);
    if (window == nullptr) return true;
    if (finished) {
      // The finds' window answers to the window activity on the next turns.
      if (Node* open = bot.eyes.Inside(*window, "openBtn")) bot.hands.Tap(*open);
      bot.hands.Wait(kAfterTap);
      return true;
    }
    if (Node* item = bot.eyes.Inside(*window, "areaItem" + std::to_string(area))) {
      bot.hands.Tap(*item);
      bot.hands.Wait(kAfterTap);
      if (Node* go = bot.eyes.Inside(*window, "setOutBtn")) bot.hands.Tap(*go);
      bot.hands.Wait(kAfterTap);
    }
    bot.CloseTop(kWindow);
    return true;
  }
};

}  // namespace

std::unique_ptr<BotActivity> MakeExploreActivity() { return std::make_unique<ExploreActivity>(); }

}  // namespace lk
