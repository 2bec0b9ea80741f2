/*
 * Checks where the game looks for its assets, given the folder of the executable. Each test lays
 * out a throwaway prefix, with MakeAssets adding folders that count as assets, and asks
 * AssetRoot::Find about its bin folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/platform/asset_root.h"
#include "engine/platform/startup_error.h"

namespace lk {
namespace {

// A prefix as a build tree or an install leaves it: bin/ for the executable, and assets where asked.
class AssetRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    prefix = std::filesystem::temp_directory_path() / ("lk-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(prefix / "bin");
  }
  void TearDown() override { std::filesystem::remove_all(prefix); }

  std::filesystem::path MakeAssets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The settings file is what marks a folder as assets; its content can be an empty object here.
    std::ofstream(folder / AssetRoot::SETTINGS_FILE) << "{}\n";
    return folder;
  }

  std::filesystem::path prefix;
};

TEST_F(AssetRootTest, AssetsBesideTheExecutableComeBeforeTheInstalledOnes) {
  const auto installed = MakeAssets(prefix / "share" / "lantern-kitchen" / "assets");
  // Paths compare element by element, so Find has to return the plain share path and not one that
  // goes through bin/..
  EXPECT_EQ(AssetRoot::Find(prefix / "bin"), installed);
  const auto beside = MakeAssets(prefix / "bin" / "assets");
  EXPECT_EQ(AssetRoot::Find(prefix / "bin"), beside);
}

TEST_F(AssetRootTest, AFolderWithoutSettingsIsPassedOverAndNoneAtAllIsAStartupError) {
  std::filesystem::create_directories(prefix / "bin" / "assets");  // an empty leftover
  const auto installed = MakeAssets(prefix / "share" / "lantern-kitchen" / "assets");
  EXPECT_EQ(AssetRoot::Find(prefix / "bin"), installed);
  std::filesystem::remove_all(prefix / "share");
  try {
    AssetRoot::Find(prefix / "bin");
    ADD_FAILURE() << "no assets, yet a folder was found";
  } catch (const StartupError& error) {
    // The message has to name the installed location, so that a player can see where assets were
    // expected.
    EXPECT_NE(std::string(error.what()).find("share/lantern-kitchen/assets"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace lk
