#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_manager.h"
#include "engine/core/engine.h"
#include "engine/core/time_source.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "rules/online/sdk/native_bridge.h"
#include "standin/standin_world.h"

namespace lk {

// The game with its stand-ins, drawn into `window`, as the benchmarks start it: the stand-ins keep their data in
// root/standin and the device its data in root/data, and both read the clock `time`. Destroying it quits the game.
class BenchGame {
 public:
  BenchGame(Window& window, const std::filesystem::path& root, const Settings& settings, ManualTimeSource& time)
      : world(Options(root, settings, time)) {
    const GameContext context{time, LK_ASSET_DIR, root / "data", settings, 1, false};
    AppOutside outside{world.ServerUrl(), world.ReportUrl(),
                       [this](const std::string& cls, const std::string& method, const std::vector<std::string>& args) {
                         return world.Call(cls, method, args);
                       }};
    app = std::make_unique<Application>(context, std::move(outside));
    Engine& engine = app->GetEngine();
    engine.AttachRenderer(std::make_unique<Renderer>(window.RendererHandle(), engine.GetAssets()));
    world.Attach(
        engine,
        [](const std::string& receiver, const std::string& method, const std::string& text) {
          NativeBridge::Deliver(receiver, method, text);
        },
        nullptr);
  }
  ~BenchGame() {
    app->Quit();
    world.Detach();
    app.reset();
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  Application& App() { return *app; }
  Engine& GetEngine() { return app->GetEngine(); }

 private:
  static StandinWorldOptions Options(const std::filesystem::path& root, const Settings& settings,
                                     ManualTimeSource& time) {
    StandinWorldOptions options;
    options.dataFolder = root / "standin";
    options.catalogFolder = std::filesystem::path(LK_ASSET_DIR) / "standin";
    options.appSecret = settings.appSecret;
    options.clock = [&time] { return time.WallMs(); };
    return options;
  }

  StandinWorld world;
  std::unique_ptr<Application> app;
};

// True once the home scene is loaded and built.
inline bool HomeIsUp(Engine& engine) {
  return MainManager::IsHomeScene() && engine.GetWorld().SceneRoot().Find("Home") != nullptr;
}

}  // namespace lk
