#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/foundation/log_capture.h"
#include "tests/foundation/temp_dir.h"
#include "tests/rules/services/services_game.h"

namespace lk::test {

// The log, switched on and written to a file for as long as the test reads it.
class ServiceLog {
 public:
  ServiceLog() { Log::SetEnabled(true); }
  ~ServiceLog() { Log::SetEnabled(false); }
  bool Has(LogLevel level, const std::string& part) const { return capture.Has(level, part); }

 private:
  LogCapture capture;
};

inline const StorageKeys SERVICE_TEST_KEYS{"Sv4Rq8Lm", "Pw3Xc7Vb1Nk5Hj9Gf2Dd6Ss0Aa4Qq8Ee"};

// 2026-03-10 12:00 in a zone eight hours east of UTC.
inline constexpr std::int64_t SERVICE_NOON_MS = 1773115200000;
inline constexpr std::int64_t MINUTE = 60000;
inline constexpr std::int64_t HOUR = 3600000;

// A test with its own folder: small tables of its own, the real store, and a wall clock the test drives. A
// restart destroys everything, writes nothing more, and starts again in the same process.
class ServicesEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceUtil::SetRoot(dir.path / "assets");
    LocalStorageUtil::Init(dir.path / "data", SERVICE_TEST_KEYS);
    WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 8 * 3600; });
    RandomUtil::Seed(7);
    wasLogging = Log::Enabled();
    Log::SetEnabled(false);
    WriteDefaultTables();
  }
  void TearDown() override {
    game.reset();
    LocalStorageUtil::Shutdown();
    StaticState::ResetAll();
    Log::SetEnabled(wasLogging);  // the suites that run later expect the log as the process started it
  }

  void WriteTable(const std::string& path, const std::string& json) {
    TempDir::Write(dir.path / "assets" / (path + ".json"), json);
  }
  void StartGame() {
    game = std::make_unique<ServicesGame>();
    game->Start();
  }
  // Quitting writes every marked service at once, as a pause does; then a new game starts in this process.
  void QuitAndRestart(std::int64_t awayMs = 0, const std::function<void()>& beforeStart = nullptr) {
    game->mainSvr.FlushMarked();
    CrashAndRestart(awayMs, beforeStart);
  }
  // The process ends without writing anything more: only what already reached the store comes back.
  void CrashAndRestart(std::int64_t awayMs = 0, const std::function<void()>& beforeStart = nullptr) {
    game.reset();
    StaticState::ResetAll();
    WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 8 * 3600; });
    LocalStorageUtil::Shutdown();
    nowMs += awayMs;
    LocalStorageUtil::Init(dir.path / "data", SERVICE_TEST_KEYS);
    if (beforeStart) {
      beforeStart();
    }
    StartGame();
  }
  // One second of the home scene's clock.
  void TickSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      nowMs += 1000;
      ServiceTicks::MainTick(1000);
      ServiceTicks::CountDownTick(1000);
    }
  }
  std::string Stored(const std::string& key) { return LocalStorageUtil::LoadStr(key).value_or("<none>"); }
  // Puts a dish straight on a board tile, as the board does when it builds one and the build has finished.
  std::shared_ptr<DishData> PlaceDish(int tileId, int dishId, int level, int portions = 0) {
    auto& tile = game->tileSvr.GetMergeTileList().at(static_cast<std::size_t>(tileId));
    auto dish = std::make_shared<DishData>(game->dishConfigMgr.Get(dishId), level);
    dish->productNum = portions;
    tile->UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, dish);
    game->tileSvr.MarkSave();  // as the next main tick does
    return dish;
  }
  // A stand-in for the board view: a granted dish goes onto the first empty tile.
  void ConnectBoard() {
    RulesPorts::addDishToBoard = [this](const DishConfig& row, int level) {
      for (const auto& tile : game->tileSvr.GetMergeTileList()) {
        if (tile->state == TileStateEnum::UNLOCK) {
          tile->UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, std::make_shared<DishData>(&row, level));
          return;
        }
      }
    };
    RulesPorts::removeDishFromBoard = [this](const DishConfig& row, int level) {
      for (const auto& tile : game->tileSvr.GetMergeTileList()) {
        if (tile->dishData != nullptr && tile->dishData->id == row.id && tile->dishData->level == level) {
          tile->UpdateData(TileStateEnum::UNLOCK, nullptr);
          return true;
        }
      }
      return false;
    };
  }

  void WriteDefaultTables();

  TempDir dir;
  std::int64_t nowMs = SERVICE_NOON_MS;
  std::unique_ptr<ServicesGame> game;
  bool wasLogging = true;
};

inline void ServicesEnv::WriteDefaultTables() {
  WriteServiceTables([this](const std::string& path, const std::string& json) { WriteTable(path, json); });
}

}  // namespace lk::test
