#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/static_state.h"
#include "foundation/clock/wall_clock.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/log.h"
#include "foundation/util/resource_util.h"
#include "rules/records/config/buff_config_mgr.h"
#include "rules/records/config/demand_config_mgr.h"
#include "rules/records/config/dialogue_config_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/drink_config_mgr.h"
#include "rules/records/config/guest_config_mgr.h"
#include "rules/records/config/main_config_mgr.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/records/config/store_scene_config_mgr.h"
#include "rules/records/config/table_config_mgr.h"
#include "rules/records/config/tile_config_mgr.h"
#include "rules/records/config/user_level_config_mgr.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/common_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/records/service/svr_links.h"
#include "tests/foundation/log_capture.h"
#include "tests/foundation/temp_dir.h"

namespace lk::test {

// How many lines of a level were logged while the capture lived.
inline int CountLines(const LogCapture& log, LogLevel level) {
  int n = 0;
  for (const auto& line : log.Lines()) {
    n += line.first == level ? 1 : 0;
  }
  return n;
}

inline const StorageKeys TEST_KEYS{"Tk7Qm2Lp", "Zq8Wn3Rt6Yv1Xb4Hc9Jd2Kf5Lg8Mh0Np"};

// 2026-03-10 12:00 in a zone eight hours east of UTC.
inline constexpr std::int64_t NOON_MS = 1773115200000;
inline constexpr std::int64_t HOUR_MS = 3600000;

// What the application owns for these tests, made in its order and destroyed in reverse: the tables this layer
// keeps, the main service and the three services of the records.
struct RecordsGame {
  DishConfigMgr dishConfigMgr;
  TileConfigMgr tileConfigMgr;
  DemandConfigMgr demandConfigMgr;
  UserLevelConfigMgr userLevelConfigMgr;
  BuffConfigMgr buffConfigMgr;
  PropConfigMgr propConfigMgr;
  MainConfigMgr mainConfigMgr;
  MainSvr mainSvr;
  CommonSvr commonSvr;
  TimeFilterSvr timeFilterSvr;
  UserSvr userSvr;

  // The start-up's order: the tables, then the services, then saving on.
  void Start() {
    mainConfigMgr.Init();
    mainSvr.Init();
    mainSvr.EnableSaveData();
  }
};

// A test with its own folder: small tables of its own under the asset folder, a real store, and a wall clock
// that the test sets.
class RecordsEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceUtil::SetRoot(dir.path / "assets");
    LocalStorageUtil::Init(dir.path / "data", TEST_KEYS);
    WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 8 * 3600; });
    WriteDefaultTables();
  }
  void TearDown() override {
    game.reset();
    StaticState::ResetAll();
  }

  void WriteTable(const std::string& path, const std::string& json) {
    TempDir::Write(dir.path / "assets" / (path + ".json"), json);
  }
  void StartGame() {
    game = std::make_unique<RecordsGame>();
    game->Start();
  }
  // A restart in the same process: everything is destroyed, the store closed and opened again.
  void Restart() {
    game.reset();
    LocalStorageUtil::Shutdown();
    LocalStorageUtil::Init(dir.path / "data", TEST_KEYS);
    StartGame();
  }
  std::string Stored(const std::string& key) { return LocalStorageUtil::LoadStr(key).value_or("<none>"); }

  void WriteDefaultTables();

  TempDir dir;
  std::int64_t nowMs = NOON_MS;
  std::unique_ptr<RecordsGame> game;
};

inline void RecordsEnv::WriteDefaultTables() {
  // Dish 0 builds in 2 s for 100 coins and then makes a portion a second, five at level 1.
  WriteTable("config/normal_dish", R"([
    {"id": 1, "type": 1, "icon": "jiaozi", "name": "dish_name_1", "unlockLevel": 3, "buildCoin": 200,
     "productSellCoin": 20, "buildTime": 3000, "prodTime": [2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000],
     "capacity": [4,5,6,7,8,9,10,11,12,13,14,15], "kind": 1, "description": "dish_desc_1"},
    {"id": 0, "type": 1, "icon": "baozi", "name": "dish_name_0", "unlockLevel": 1, "buildCoin": 100,
     "productSellCoin": 10, "buildTime": 2000, "prodTime": [1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000],
     "capacity": [5,6,7,8,9,10,11,12,13,14,15,16], "kind": 1, "description": "dish_desc_0"}
  ])");
  WriteTable("config/special_dish", R"([
    {"id": 100, "type": 2, "icon": "zhengyu", "name": "dish_name_100", "unlockLevel": 5, "buildCoin": 0,
     "productSellCoin": 50, "buildTime": 0, "prodTime": [5000,5000,5000,5000,5000,5000,5000,5000,5000,5000],
     "capacity": [3,3,3,3,3,3,3,3,3,3], "kind": 2, "description": "dish_desc_100", "formulaId": 7,
     "formulaNumber": 1, "buildNeedMaterial": [{"id": 1, "number": 2}],
     "levelUpNeedMaterialList": [[{"id":1,"number":1}],[{"id":1,"number":1}],[{"id":1,"number":1}],
       [{"id":1,"number":1}],[{"id":1,"number":1}],[{"id":1,"number":1}],[{"id":1,"number":1}],
       [{"id":1,"number":1}],[{"id":1,"number":1}]]}
  ])");
  std::string board = "[";
  for (int id = 0; id < 18; ++id) {
    board +=
        (id ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "unlockLevel": 1, "unlockCoin": 0})";
  }
  WriteTable("config/merge_tile", board + "]");
  WriteTable("config/conveyor_tile",
             R"([{"id":0,"unlockLevel":7,"unlockCoin":0},{"id":1,"unlockLevel":7,"unlockCoin":0},
    {"id":2,"unlockLevel":8,"unlockCoin":500},{"id":3,"unlockLevel":9,"unlockCoin":500},
    {"id":4,"unlockLevel":10,"unlockCoin":500},{"id":5,"unlockLevel":11,"unlockCoin":500}])");
  // Five levels: 100, 200, 300, 400 and 500 experience; level L pays 10 L coins and L diamonds.
  WriteTable("config/user_level", R"([{"exp":100,"coin":10,"diamond":1},{"exp":200,"coin":20,"diamond":2},
    {"exp":300,"coin":30,"diamond":3},{"exp":400,"coin":40,"diamond":4},{"exp":500,"coin":50,"diamond":5}])");
  WriteTable("config/prop", R"([{"id": 1, "type": 1, "validityTimeMs": 1800000}, {"id": 2, "type": 102}])");
  WriteTable("config/language", R"({"hello": {"zh_CN": "你好", "zh_TW": "你好"}})");
  WriteTable("config/game_ad_setting", R"({})");
  WriteTable("config/mall_prop_page", R"([])");
  WriteTable("config/version",
             R"({"config/language": 1, "config/game_ad_setting": 1, "config/prop": 1, "config/mall_prop_page": 1})");
}

}  // namespace lk::test
