#include <gtest/gtest.h>

#include "foundation/clock/refresh_mgr.h"
#include "foundation/ports.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

// The game clock, connected to the services as the application connects it, drives the board and the timed
// services; a pause writes what changed, and the resume replays the time away.
class ServiceClockTest : public ServicesEnv {
 protected:
  void Connect() {
    FoundationPorts::isHomeScene = [] { return true; };
    FoundationPorts::advanceMainTick = &ServiceTicks::MainTick;
    FoundationPorts::advanceCountDownTick = &ServiceTicks::CountDownTick;
  }
  // Frames of 20 ms, with the wall clock going along.
  void Run(int seconds) {
    for (int i = 0; i < seconds * 50; ++i) {
      nowMs += 20;
      clock->Update(0.02f);
    }
  }
  std::unique_ptr<RefreshMgr> clock;
};

TEST_F(ServiceClockTest, TheClockProducesDishesAndTheResumeCatchesUpOnTheTimeAway) {
  StartGame();
  Connect();
  clock = std::make_unique<RefreshMgr>();
  clock->Init();
  PlaceDish(0, 1, 1);  // a portion a minute
  ASSERT_EQ(game->exploreSvr.StartExplore(2), 0);
  game->exploreSvr.AdAccelerate(2);  // half an hour

  Run(60);
  EXPECT_EQ(game->tileSvr.GetMergeTileList()[0]->dishData->productNum, 1);
  EXPECT_EQ(game->timeFilterSvr.GetCurOnlineTime(), 60000);

  clock->OnApplicationPause(true);
  nowMs += 40 * MINUTE;
  clock->OnApplicationPause(false);
  EXPECT_EQ(game->tileSvr.GetMergeTileList()[0]->dishData->productNum, 5);  // full at level 1
  EXPECT_TRUE(game->exploreSvr.CheckExploreAreaDataStatus(2, ExploreAreaStatusEnum::FINISHED));

  // The pause wrote the board; a crash afterwards keeps it.
  clock.reset();
  CrashAndRestart();
  EXPECT_EQ(game->tileSvr.GetMergeTileList()[0]->dishData->productNum, 1);
  // The expedition stored at the pause is there again, and its time is up by now.
  EXPECT_TRUE(game->exploreSvr.CheckExploreAreaDataStatus(2, ExploreAreaStatusEnum::FINISHED));
}

}  // namespace
}  // namespace lk::test
