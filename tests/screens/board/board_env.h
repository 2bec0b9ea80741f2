#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/testing/play_driver.h"
#include "engine/text/label.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/ports.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/window_mgr.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/button_entry_switch.h"
#include "screens/board/harvest_button.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/home_setup.h"
#include "screens/shop/top_user_bar.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_base.h"
#include "tests/rules/services/services_env.h"
#include "tests/screens/dismiss_window.h"

namespace lk::test {

// The lower half of the home screen and its top bar on the game's real tables and templates, over every game
// service with a store of its own, played through the pointer by the play driver.
class BoardEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceUtil::SetRoot(LK_ASSET_DIR);
    LocalStorageUtil::Init(dir.path / "data", SERVICE_TEST_KEYS);
    WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 8 * 3600; });
    RandomUtil::Seed(7);
    Log::SetEnabled(std::getenv("LK_TEST_LOG") != nullptr);
    FoundationPorts::isHomeScene = [] { return true; };
    FoundationPorts::advanceMainTick = [](int ms) { ServiceTicks::MainTick(ms); };
    FoundationPorts::advanceCountDownTick = [](int ms) { ServiceTicks::CountDownTick(ms); };
  }
  void TearDown() override {
    driver.reset();
    engine.reset();
    window.reset();
    game.reset();
    LocalStorageUtil::Shutdown();
    StaticState::ResetAll();
  }

  // Starts the services (a first start unless `before` stored something), then builds the screen.
  void Start() {
    game = std::make_unique<ServicesGame>();
    game->Start();
    LocalizationMgr::INSTANCE.Init(language);
    engine = std::make_unique<Engine>(time, LK_ASSET_DIR, 1);
    driver = std::make_unique<PlayDriver>(*engine, time);
    Node& persistent = engine->GetWorld().PersistentRoot();
    persistent.AddChild("RefreshMgr").AddComponent<RefreshMgr>().Init();
    persistent.AddChild("ObjectMgr").AddComponent<ObjectMgr>();
    Node& root = engine->GetWorld().SceneRoot();
    TemplateLibrary& templates = engine->Templates();
    templates.Instantiate("Prefab/Window/WindowMgr", root);
    // The home scene's own set-up, in its fixed order.
    HomeSetup::RunAll(root);
    Wait(0.3);
  }

  // Draws the screen to a picture when LK_BOARD_SHOT names a folder; false otherwise.
  bool Shot(const std::string& name) {
    const char* folder = std::getenv("LK_BOARD_SHOT");
    if (folder == nullptr) {
      return false;
    }
    if (!window) {
      window = std::make_unique<Window>(Window::Options{.title = "board", .offscreen = true});
      engine->AttachRenderer(std::make_unique<Renderer>(window->RendererHandle(), engine->GetAssets()));
    }
    driver->Frames(1, true);
    return driver->Shot(std::filesystem::path(folder) / name);
  }

  void Wait(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
      nowMs += 1000 / 60;
      driver->Frames(1);
    }
  }
  MergeTileData& Tile(int id) { return *game->tileSvr.GetMergeTileList().at(static_cast<std::size_t>(id)); }
  std::shared_ptr<DishData> Put(int tileId, int dishId, int level,
                                TileStateEnum state = TileStateEnum::NORMAL_DISH_PRODUCING) {
    auto dish = std::make_shared<DishData>(game->dishConfigMgr.Get(dishId), level);
    MergeTileMgr::INSTANCE->FindTileById(tileId)->UpdateDataRefresh(state, dish);
    return dish;
  }
  void DragTile(int from, int to) {
    driver->Drag(driver->PointOf("tile" + std::to_string(from)), driver->PointOf("tile" + std::to_string(to)), 0.3);
    Wait(0.1);
  }
  void Tap(const std::string& target) {
    driver->Tap(driver->PointOf(target));
    Wait(0.05);
  }
  std::string Text(const std::string& target) {
    Node* node = driver->Find(target);
    if (node == nullptr) {
      return "<none>";
    }
    auto* label = node->GetComponent<Label>();
    return label != nullptr ? label->Text() : "<no label>";
  }
  // Confirms the level-up windows that the levels gained have opened, as a player does before going on.
  void ConfirmLevelUps() {
    for (int i = 0; i < 50 && driver->Find("UserLevelUpWindow/sureBtn") != nullptr; ++i) {
      Tap("UserLevelUpWindow/sureBtn");
      Wait(0.4);
    }
  }
  bool DismissWindow(std::string_view name) {
    const bool dismissed = test::DismissWindow(engine->GetWorld().SceneRoot(), name);
    Wait(0.05);
    return dismissed;
  }
  // Lets go of the tutorials that levels reached on the way started (one after the other, as they queue), for
  // tests about something else.
  void LetTutorialsGo() {
    for (int turn = 0; turn < 6 && GameTutorial::instance != nullptr; ++turn) {
      GameTutorial& overlay = *GameTutorial::instance;
      if (overlay.isInHardTutorial && overlay.curTutorial) {
        overlay.curTutorial->TutorialComplete();
      }
      Wait(0.1);
    }
  }
  std::size_t OpenWindows() const {
    return WindowMgr::INSTANCE != nullptr ? WindowMgr::INSTANCE->CareWindowCount() : 0;
  }

  // The language the screen is built in; LK_BOARD_LANGUAGE=en builds it in English, for pictures.
  LanguageEnum language =
      std::getenv("LK_BOARD_LANGUAGE") != nullptr && std::string(std::getenv("LK_BOARD_LANGUAGE")) == "en"
          ? LanguageEnum::ENGLISH
          : LanguageEnum::CHINESE_TRADITIONAL;
  TempDir dir;
  std::int64_t nowMs = SERVICE_NOON_MS;
  ManualTimeSource time{SERVICE_NOON_MS};
  std::unique_ptr<ServicesGame> game;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<PlayDriver> driver;
  std::unique_ptr<Window> window;
};

}  // namespace lk::test
