#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_manager.h"
#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/net/http_client.h"
#include "engine/platform/settings.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/testing/play_driver.h"
#include "rules/online/sdk/native_bridge.h"
#include "standin/sdk/standin_sdk.h"
#include "standin/standin_host.h"
#include "standin/standin_world.h"

namespace lk::test {

// The whole game with its stand-ins, as the executable starts it, over folders of its own. Time moves only in
// frames, and every open request is answered between them. A restart ends the application and starts the next
// one in this process; the stand-ins' folder is kept, and the device's too unless the test wipes it.
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // folders.
    root = std::filesystem::temp_directory_path() / ("lk-app-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    // Parents are made too: a parameterised test's name contains a slash, so root can lie a level
    // deeper.
    std::filesystem::create_directories(root / "data");
    settings = Settings::Load(std::filesystem::path(LK_ASSET_DIR) / "settings.json", std::nullopt);
  }
  void TearDown() override {
    Stop();
    // The world goes after the application, whose device calls reach into it, and before the
    // folder that holds its files.
    world.reset();
    std::filesystem::remove_all(root);
  }

  void Start() {
    // Built on the first Start only, so the server keeps running through a restart; later changes
    // to the secret or server URL do not reach it.
    if (!world) {
      StandinWorldOptions options;
      options.dataFolder = root / "standin";
      options.catalogFolder = std::filesystem::path(LK_ASSET_DIR) / "standin";
      options.appSecret = settings.appSecret;
      options.serverUrl = settings.serverUrl;
      // Server and game read the same manual clock, so time skipped in Restart passes for both.
      options.clock = [this] { return time.WallMs(); };
      world = std::make_unique<StandinWorld>(options);
    }
    const GameContext context{time, LK_ASSET_DIR, root / "data", settings, 1, true};
    AppOutside outside{world->ServerUrl(), world->ReportUrl(),
                       [this](const std::string& cls, const std::string& method, const std::vector<std::string>& args) {
                         return world->Call(cls, method, args);
                       }};
    app = std::make_unique<Application>(context, std::move(outside));
    // The SDK needs the application's engine, so it can be attached only once the application
    // exists.
    world->Attach(
        app->GetEngine(),
        [](const std::string& receiver, const std::string& method, const std::string& text) {
          NativeBridge::Deliver(receiver, method, text);
        },
        [] { MainManager::QuitApp(); });
    Engine& engine = app->GetEngine();
    // Each Start makes a new engine and needs a new listener. The list itself is not cleared, so
    // it still holds requests from before a restart.
    engine.Http().onFinished.Add(this, [this](const HttpRecord& record) { http.push_back(record); });
    driver = std::make_unique<PlayDriver>(engine, time);
    driver->betweenFrames = [&engine] { engine.Http().Finish(5.0); };
  }
  // Quits as closing the window does, then ends the application.
  void Stop() {
    // Makes a second Stop harmless, as when TearDown follows a test that has already stopped the
    // game.
    if (!app) return;
    app->Quit();
    // The driver's betweenFrames refers to the engine and the SDK is attached to it, so both go
    // before the application that owns it.
    driver.reset();
    world->Detach();
    app.reset();
  }
  void Restart(double awaySeconds = 60.0) {
    Stop();
    time.Advance(awaySeconds);
    Start();
  }
  bool Until(const std::string& target, double seconds = 20.0) { return driver->Until(target, seconds); }
  bool InHome(double seconds = 20.0) {
    // Counts 60 frames to a second, so the default 20.0 allows 1200. The check comes before the
    // frame: if home is already there, no time passes.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
      if (MainManager::IsHomeScene() && Engine::Get().GetWorld().SceneRoot().Find("Home") != nullptr) return true;
      driver->Frames(1);
    }
    return false;
  }
  bool Sent(const std::string& pathPart) const {
    for (const HttpRecord& record : http) {
      // Matches any part of the URL, over everything recorded since the list was last cleared.
      if (record.url.find(pathPart) != std::string::npos) return true;
    }
    return false;
  }

  std::filesystem::path root;
  Settings settings;
  // Declared before the world, application and driver, so it is destroyed after them and their
  // clock stays valid.
  ManualTimeSource time{1'773'115'200'000};
  std::unique_ptr<StandinWorld> world;
  std::unique_ptr<Application> app;
  std::unique_ptr<PlayDriver> driver;
  std::vector<HttpRecord> http;
};

}  // namespace lk::test
