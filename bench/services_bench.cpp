#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include "tests/rules/services/services_game.h"

namespace lk {
namespace {

constexpr std::int64_t NOON_MS = 1773115200000;
constexpr std::int64_t THIRTY_DAYS_MS = 30LL * 24 * 3600 * 1000;
constexpr int MAIN_CHAINS = 40;
constexpr int BRANCH_CHAINS = 40;

std::int64_t benchNow = NOON_MS;

// The whole game on a real store in a temporary folder: a full board and belt, a running expedition, a running
// boost, and a main achievement and branch chains whose goals are all open.
class ServicesBenchGame {
 public:
  ServicesBenchGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lk-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot make a temporary folder");
    }
    dir = pattern;
    Log::SetEnabled(false);
    ResourceUtil::SetRoot(dir / "assets");
    LocalStorageUtil::Init(dir / "data", {"Bn5Rq8Lm", "Pw3Xc7Vb1Nk5Hj9Gf2Dd6Ss0Aa4Qq8Ee"});
    WallClock::SetSources([] { return benchNow; }, [](std::int64_t) { return 8 * 3600; });
    auto write = [this](const std::string& path, const std::string& json) {
      const std::filesystem::path file = dir / "assets" / (path + ".json");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << json;
    };
    test::WriteServiceTables(write);
    WriteOpenAchievements(write);
    game = std::make_unique<test::ServicesGame>();
    game->Start();
    game->userSvr.IncreaseExp(1100);  // level 12: every tile and belt row open
    FillBoard();
    game->exploreSvr.StartExplore(1);
    game->levelTwoBuildSvr.StartEffectByWatchAd();
    game->oneClickMergeSvr.StartEffectByFree();
  }
  ~ServicesBenchGame() {
    game.reset();
    LocalStorageUtil::Shutdown();
    StaticState::ResetAll();
    std::error_code error;
    std::filesystem::remove_all(dir, error);
  }

  // Every tile holds an empty producing dish, of levels 1 to 12.
  void FillBoard() {
    int n = 0;
    auto fill = [&](TileData& tile) {
      const int dishId = 1 + n % 3;
      const int level = 1 + n % 12;
      ++n;
      tile.state = TileStateEnum::NORMAL_DISH_PRODUCING;
      tile.dishData = std::make_shared<DishData>(game->dishConfigMgr.Get(dishId), level);
    };
    game->tileSvr.ForEachTile(fill);
  }

  void Tick(int ms) {
    benchNow += ms;
    ServiceTicks::MainTick(ms);
    ServiceTicks::CountDownTick(ms);
  }

  std::unique_ptr<test::ServicesGame> game;

 private:
  static void WriteOpenAchievements(const std::function<void(const std::string&, const std::string&)>& write) {
    std::string chains;
    std::string tasks;
    for (int i = 0; i < MAIN_CHAINS; ++i) {
      const int id = 1000 + i;
      chains += std::string(i ? "," : "") + "[" + std::to_string(id) + "]";
      // Goals of every key, NORMAL and EXPERIENCE, none of them met.
      const int key = i % 12;
      const int category = key <= 5 ? 1 : key == 6 ? 2 : key == 7 ? 3 : key <= 9 ? 4 : key == 10 ? 5 : 6;
      const int type = (key == 4 || key == 5 || key >= 10 || i % 2 == 0) ? 1 : 2;
      tasks += std::string(i ? "," : "") + R"({"id":)" + std::to_string(id) + R"(,"achievementId":2,"type":)" +
               std::to_string(type) + R"(,"category":)" + std::to_string(category) + R"(,"condition":{"key":)" +
               std::to_string(key) + R"(,"id":-1,"value":3},"totalProgress":1000000})";
    }
    write("config/main_achievement", R"([
      {"id":1,"preAchievementId":0,"nextAchievementId":2,"taskIdSquareList":[],"taskNumber":0,"unLockSceneId":1},
      {"id":2,"preAchievementId":1,"nextAchievementId":0,"taskIdSquareList":[)" +
                                         chains + R"(],"taskNumber":40,"unLockSceneId":2}])");
    write("config/task", "[" + tasks + "]");
    std::string branches;
    for (int i = 0; i < BRANCH_CHAINS; ++i) {
      branches +=
          std::string(i ? "," : "") + R"([{"id":)" + std::to_string(5000 + i) +
          R"(,"taskType":2,"taskCategory":1,"taskCondition":{"key":3,"id":-1,"value":0},"taskTotalProgress":1000000}])";
    }
    write("config/branch_achievement", "[" + branches + "]");
  }

  std::filesystem::path dir;
};

// One second of the home scene: the main tick and the count-down tick.
void BM_MainAndCountDownTick(benchmark::State& state) {
  ServicesBenchGame bench;
  for (auto _ : state) {
    bench.Tick(1000);
  }
}
BENCHMARK(BM_MainAndCountDownTick)->Unit(benchmark::kMicrosecond);

// Coming back after thirty days away: the resume passes the time, held to the int range, to both ticks at once.
void BM_ResumeAfterThirtyDays(benchmark::State& state) {
  ServicesBenchGame bench;
  const int pass = static_cast<int>(std::min<std::int64_t>(THIRTY_DAYS_MS, std::numeric_limits<int>::max()));
  for (auto _ : state) {
    state.PauseTiming();
    bench.FillBoard();
    state.ResumeTiming();
    bench.Tick(pass);
  }
}
BENCHMARK(BM_ResumeAfterThirtyDays)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lk
