/*
 * Times turning a filled game into a backup message, encoding it and checking that it decodes. The
 * fixture does the slow part once, outside the timing: it makes a temporary folder, points
 * logging, resources, storage and the clock at test settings through static calls, then starts a
 * game and fills it. Those calls come before the game is created, and the destructor takes things
 * down in the opposite order.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "rules/backup/backup_data_recovery_svr.h"
#include "rules/backup/backup_framing.h"
#include "rules/proto/GameData.pb.h"
#include "tests/rules/services/services_game.h"

namespace lk {
namespace {

// This is 04:00 UTC, which the offset of 8 * 3600 seconds given to WallClock turns into 12:00
// local time.
constexpr std::int64_t NOON_MS = 1773115200000;

// A late game on a real store: level 12 with a full board and belt, a seated room of guests with orders, an
// appointment, long histories of orders, props, materials and statistics.
class BackupBenchGame {
 public:
  BackupBenchGame() {
    // mkdtemp overwrites the six X's in place, so it needs a writable string, and dir is taken
    // from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "lk-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot make a temporary folder");
    }
    dir = pattern;
    Log::SetEnabled(false);
    ResourceUtil::SetRoot(dir / "assets");
    LocalStorageUtil::Init(dir / "data", {"Bn5Rq8Lm", "Pw3Xc7Vb1Nk5Hj9Gf2Dd6Ss0Aa4Qq8Ee"});
    WallClock::SetSources([] { return NOON_MS; }, [](std::int64_t) { return 8 * 3600; });
    test::WriteServiceTables([this](const std::string& path, const std::string& json) {
      const std::filesystem::path file = dir / "assets" / (path + ".json");
      // An ofstream does not create missing folders and fails without throwing, so the parent
      // folder comes first.
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << json;
    });
    game = std::make_unique<test::ServicesGame>();
    game->Start();
    game->userSvr.IncreaseExp(1100);
    Fill();
  }
  ~BackupBenchGame() {
    // Both objects go while storage is still up and the folder still exists. Left to the member
    // destructors, they would go after Shutdown and remove_all.
    backup.reset();
    game.reset();
    LocalStorageUtil::Shutdown();
    StaticState::ResetAll();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(dir, error);
  }

  std::unique_ptr<test::ServicesGame> game;
  std::unique_ptr<BackupDataRecoverySvr> backup = std::make_unique<BackupDataRecoverySvr>();

 private:
  void Fill() {
    int n = 0;
    game->tileSvr.ForEachTile([&](TileData& tile) {
      tile.state = TileStateEnum::NORMAL_DISH_PRODUCING;
      // The two cycles repeat together after 12 tiles: n = 13 gives Get(2) and 2, just as n = 1
      // does.
      tile.dishData = std::make_shared<DishData>(game->dishConfigMgr.Get(1 + n % 3), 1 + n % 12);
      ++n;
    });
    GuestTotalData& guests = game->guestSvr.GetGuestTotalData();
    for (int seat = 0; seat < 18; ++seat) {
      GuestData guest;
      guest.id = seat;
      guest.seatIdx = seat;
      for (int line = 0; line < 3; ++line) {
        guest.demandDataList.push_back(DemandData{ItemTypeEnum::DISH_IN_INVENTORY, 1 + line, "dish", 10, 2, false});
      }
      guests.guestDataList.push_back(guest);
    }
    guests.specialGuestData = std::make_shared<SpecialGuestData>();
    for (int i = 0; i < 60; ++i) {
      TradeOrderDTO order;
      order.id = "order-" + std::to_string(i);
      order.title = "钻石礼包";
      order.description = "一大袋钻石";
      order.state = 4;
      order.productDetail = R"({"id":3,"name":"diamonds","itemConfig":"{\"type\":1,\"number\":600}"})";
      order.createTimestampSec = NOON_MS / 1000 - i;
      game->tradeOrderSvr.SaveTradeOrder(order);
      game->achievementSvr.GetOrCreateDishAchievementValueData(i).levelToNumber.assign(12, i);
      game->achievementSvr.GetOrCreateGuestAchievementValueData(i).settleNumber = i;
      // Over the 60 rounds, materials 1 to 20 are raised three times by 3, so by 9, and dishes 1
      // to 3 twenty times by 5, so by 100.
      game->materialSvr.Increase(1 + i % 20, 3);
      game->dishSvr.IncreaseInventory(1 + i % 3, 5);
    }
  }

  std::filesystem::path dir;
};

// What each level-up and pause does before it sends: build the snapshot, size it, frame it, and prove it reads
// back into records.
void BM_BuildCheckAndFrameLateGameSnapshot(benchmark::State& state) {
  BackupBenchGame bench;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto message = bench.backup->ConvertDataToMessage();
    // The size of the message itself, not of the encoded string; the check takes both, and
    // snapshotBytes reports this one.
    const auto length = static_cast<long long>(message->ByteSizeLong());
    const std::string data = BackupFraming::EncodeMessageString(*message);
    if (!bench.backup->CheckDecodeMessage(data, length)) {
      // SkipWithError marks the run as failed but does not leave the loop, hence the break.
      state.SkipWithError("the snapshot did not read back");
      break;
    }
    bytes = static_cast<std::size_t>(length);
    benchmark::DoNotOptimize(data);
  }
  state.counters["snapshotBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildCheckAndFrameLateGameSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lk
