// The stand-in server's faults, as the breaking checks play them.

#include <chrono>
#include <thread>

#include "tests/standin/server_fixture.h"

namespace lk {
namespace {

using StandinFaultTest = ServerFixture;

// An answer held back a minute must not hold the server's stop, and with it the game's quit, for that minute.
TEST_F(StandinFaultTest, AStopCutsALateAnswerShort) {
  StandinFaultPlan plan;
  plan.fault = StandinFault::LATE;
  plan.lateMs = 60000;
  server->SetFault(plan);
  Outcome<GetVersionConfigListDTO> out;
  std::thread caller([&] {
    auto [ok, fail] = Into(out);
    client->GetVersionConfigList("1.0.0", 0, "zelto_hw", ok, fail);
  });
  for (int i = 0; i < 1000 && server->FaultsPlayed() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(server->FaultsPlayed(), 1);
  const auto stopping = std::chrono::steady_clock::now();
  server->Stop();
  const auto stopped = std::chrono::steady_clock::now() - stopping;
  caller.join();
  EXPECT_LT(stopped, std::chrono::seconds(20));
  EXPECT_FALSE(server->IsRunning());
  EXPECT_EQ(out.calls, 1);
}

}  // namespace
}  // namespace lk
