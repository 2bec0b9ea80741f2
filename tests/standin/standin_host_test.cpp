/*
 * Tests what must outlive a single object: the stored device text and the port of the local
 * server. Each of these tests works in its own temporary folder, drops or stops the first object,
 * then builds a second one on the same path to see what was kept. A further test checks that the
 * host's constructor turns down malformed secrets.
 */
#include "standin/standin_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "standin/standin_game_server.h"
#include "standin/standin_uuid_storage.h"

namespace lk {
namespace {

// Clears the folder but does not create it, so a caller that needs it to exist must make it. The
// process id keeps parallel runs apart.
std::filesystem::path FreshFolder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(StandinUuidStorageTest, KeepsOneTextAcrossInstancesAndApartFromTheGamesStore) {
  const auto folder = FreshFolder("lk-uuid-");
  const auto gameStore = folder / "game";
  std::filesystem::create_directories(gameStore);
  {
    StandinUuidStorage storage(folder / "device" / "uuid.txt");
    EXPECT_EQ(storage.GetUUID(), "");
    EXPECT_FALSE(storage.SaveUUID("early"));  // nothing before init
    storage.Init();
    EXPECT_EQ(storage.GetUUID(), "");
    EXPECT_TRUE(storage.SaveUUID("0123456789abcdef0123456789abcdef"));
    // The second save replaces the first; the later instance must read back this text alone.
    EXPECT_TRUE(storage.SaveUUID("fedcba9876543210fedcba9876543210"));
  }
  // Wiping the game's folder must leave the device text beside it untouched.
  std::filesystem::remove_all(gameStore);
  StandinUuidStorage again(folder / "device" / "uuid.txt");
  again.Init();
  EXPECT_EQ(again.GetUUID(), "fedcba9876543210fedcba9876543210");
  std::filesystem::remove_all(folder);
}

TEST(StandinHostTest, RefusesASecretThatIsNotThirtyTwoLettersAndDigits) {
  // The cases have 0, 5, 32 and 33 characters; the one of the right length fails for its
  // exclamation mark.
  for (const char* secret : {"", "short", "Q7w2Lk9pZr4Tx8Vm1Nc6Hb3Jd5Fg0Sa!", "Q7h9Zk1pSe1Tw0Wl2Vm7Wv9Nw2Ba6So63"}) {
    EXPECT_THROW(StandinHost({"/tmp/x", "/tmp/y", 0, secret, nullptr}), std::invalid_argument) << secret;
  }
}

TEST(StandinHostTest, StartsOnLoopbackAndRestartsOnTheSamePort) {
  const auto folder = FreshFolder("lk-host-");
  // Port 0 asks the system for a free port, so the real number is known only after Start.
  StandinHostOptions options{folder, std::filesystem::path(LK_SOURCE_DIR) / "tests/standin/fixtures", 0,
                             "Q7w2Lk9pZr4Tx8Vm1Nc6Hb3Jd5Fg0Sa2", nullptr};
  int port = 0;
  {
    StandinHost host(options);
    host.Start();
    port = host.GameServer().Port();
    EXPECT_GT(port, 0);
    EXPECT_EQ(host.ServerUrl(), "http://127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(host.ReportUrl(), host.ServerUrl());
    EXPECT_TRUE(host.UuidStorage().SaveUUID("id"));
    host.Stop();
    EXPECT_FALSE(host.GameServer().IsRunning());
    host.Start();  // a server that was down comes back where the game knows it
    EXPECT_EQ(host.GameServer().Port(), port);
    host.Stop();
  }
  // A new host has no memory of the chosen port, so it is passed in; the folder stays the same,
  // which is how the saved id is found again.
  options.port = port;
  StandinHost again(options);
  again.Start();
  EXPECT_EQ(again.GameServer().Port(), port);
  EXPECT_EQ(again.UuidStorage().GetUUID(), "id");
  again.Stop();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lk
