// bot LEVEL [MINUTES], bot scene N [MINUTES]: plays as a sensible player who pays nothing and watches no
// advertisement, by taps and drags alone, until the player has that level (or restaurant) and nothing takes the
// input. The answer says when each level and restaurant was reached, in game minutes since the command began.

#include <cmath>
#include <string>

#include "engine/testing/play_driver.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "playtest/play_command.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/board/merge_tile_mgr.h"

namespace lk {
namespace {

constexpr double kDefaultMinutes = 600.0;
constexpr double kIdleSeconds = 0.5;

// Level and restaurant count from the moment the home scene has bound the board; before that the services may
// still hold the defaults of a new player.
bool AtHome() { return MergeTileMgr::INSTANCE != nullptr && MergeTileMgr::INSTANCE->IsBound(); }
int Level() { return AtHome() && UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 0; }
int Restaurant() {
  return AtHome() && StoreSceneSvr::INSTANCE != nullptr ? StoreSceneSvr::INSTANCE->GetCurStoreSceneStay() : 0;
}

double Round(double minutes) { return std::round(minutes * 100.0) / 100.0; }

LK_PLAY_COMMAND("bot", [](PlayContext& c, const PlayArgs& a) -> nlohmann::json {
  const bool byScene = !a.words.empty() && a.words[0] == "scene";
  const std::size_t first = byScene ? 1 : 0;
  const double goal = a.Number(first, byScene ? "the restaurant" : "the level", -1.0);
  if (goal < 1.0) throw PlayError(byScene ? "bot scene needs a restaurant number" : "bot needs a level");
  const double limit = a.Number(first + 1, "bot", kDefaultMinutes) * 60.0;

  Bot bot(c.driver);
  BotPolicy policy = BotPolicy::Standard();
  nlohmann::json minutes = nlohmann::json::object();
  nlohmann::json sceneMinutes = nlohmann::json::object();
  int lastLevel = Level();
  int lastScene = Restaurant();
  auto reached = [&] { return byScene ? Restaurant() >= goal : Level() >= goal; };
  while (true) {
    const int level = Level();
    const int scene = Restaurant();
    for (int l = lastLevel + 1; l <= level && lastLevel > 0; ++l)
      minutes[std::to_string(l)] = Round(bot.Seconds() / 60.0);
    for (int s = lastScene + 1; s <= scene && lastScene > 0; ++s) {
      sceneMinutes[std::to_string(s)] = Round(bot.Seconds() / 60.0);
    }
    if (level > 0) lastLevel = level;
    if (scene > 0) lastScene = scene;
    const bool busy = !bot.eyes.Windows().empty() || bot.eyes.HardTutorial() != nullptr;
    if (reached() && !busy) break;
    if (bot.Seconds() > limit) {
      std::string why = "after " + std::to_string(static_cast<int>(limit / 60.0)) + " minutes the player has level " +
                        std::to_string(Level()) + " in restaurant " + std::to_string(Restaurant());
      for (const std::string& note : bot.notes) why += "; " + note;
      why += "; it did " + nlohmann::json(bot.acted).dump() + " and answered " + nlohmann::json(bot.answered).dump();
      throw PlayError(why);
    }
    if (policy.Turn(bot).empty()) bot.hands.Wait(kIdleSeconds);
  }
  return {{"minutes", minutes},
          {"sceneMinutes", sceneMinutes},
          {"level", Level()},
          {"scene", Restaurant()},
          {"coins", UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetCoin() : 0},
          {"diamonds", UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetDiamond() : 0},
          {"gameMinutes", Round(bot.Seconds() / 60.0)},
          {"acted", bot.acted},
          {"answered", bot.answered},
          {"notes", bot.notes}};
});

}  // namespace
}  // namespace lk
