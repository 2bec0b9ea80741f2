/*
 * Builds a running dining room for a test and moves it forward by hand, frame by frame. SetUp
 * prepares the folder, the storage, the clock and the random seed; Start() then makes the
 * services, the engine and the room in that order, and Stop() takes them down in reverse. Input
 * helpers press, move and release between frames, so the room sees each step as it would from a
 * finger. The helpers that use the engine or the services work only between Start() and Stop().
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/input/pointer_input.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/window_mgr.h"
#include "rules/records/profile/user_data.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/characters/waiter_mgr.h"
#include "screens/dining/dining_room.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/store_scene.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {

// The dining room on the real tables and templates, with every game service, in a folder of its own. Time
// runs in frames of 1/60 s; each whole second the clock's count-down tick is raised, as the home scene does.
// Restart() writes what is marked, destroys everything and builds it again on the same store.
class DiningFixture : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;

  void SetUp() override {
    const std::filesystem::path assets = dir.path / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy(std::filesystem::path(LK_SOURCE_DIR) / "assets" / "prefab", assets / "prefab",
                          std::filesystem::copy_options::recursive);
    // These built folders are linked rather than copied, and one that has not been built is passed
    // over. The prefabs above are a real copy.
    for (const char* built : {"atlas", "skeleton", "sound", "config"}) {
      const std::filesystem::path from = std::filesystem::path(LK_ASSET_DIR) / built;
      if (std::filesystem::exists(from)) {
        std::filesystem::create_directory_symlink(from, assets / built);
      }
    }
    ResourceUtil::SetRoot(assets);
    LocalStorageUtil::Init(dir.path / "data", SERVICE_TEST_KEYS);
    WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 8 * 3600; });
    // A fixed seed makes the random draws repeat from one run to the next.
    RandomUtil::Seed(11);
    Log::SetEnabled(false);
  }
  void TearDown() override {
    // Stop() writes what is marked, so it has to come before the storage is shut down; the statics
    // are reset last, when nothing built on them is left.
    Stop();
    LocalStorageUtil::Shutdown();
    StaticState::ResetAll();
  }

  // The services, then the engine and the room; `prepare` runs between them, as a saved game would be.
  void Start(const std::function<void()>& prepare = nullptr) {
    game = std::make_unique<ServicesGame>();
    game->Start();
    // The services are already running here, so `prepare` can change them, and the room is then
    // built from the changed state.
    if (prepare) {
      prepare();
    }
    // Only the exact value "en" gives English; any other value, or none, gives Chinese.
    const char* language = std::getenv("LK_DINING_LANG");
    LocalizationMgr::INSTANCE.Init(language != nullptr && std::string_view(language) == "en"
                                       ? LanguageEnum::ENGLISH
                                       : LanguageEnum::CHINESE_TRADITIONAL);
    engine = std::make_unique<Engine>(time, dir.path / "assets", 3);
    Node& root = engine->GetWorld().SceneRoot();
    // The managers are in place before the room is instantiated, and DiningRoom::Init() follows
    // once the room exists.
    root.AddChild("ObjectMgr").AddComponent<ObjectMgr>();
    root.AddChild("TextureMgr").AddComponent<TextureMgr>();
    engine->Templates().Instantiate("Prefab/Window/WindowMgr", root);
    room = &engine->Templates().Instantiate("Prefab/Home/StoreScene/DiningRoom", root);
    DiningRoom::Init();
    Frames(1);
  }
  void Stop() {
    if (engine) {
      // The renderer was made from the shot window's handle, so it is detached before that window
      // goes, and the engine follows. Marked data is written after the engine is gone, which
      // includes whatever its destruction still marks. A second call finds both pointers empty and
      // does nothing.
      engine->AttachRenderer(nullptr);
    }
    shotWindow.reset();
    engine.reset();
    room = nullptr;
    if (game) {
      game->mainSvr.FlushMarked();
    }
    game.reset();
  }
  void Restart(std::int64_t awayMs = 0) {
    Stop();
    StaticState::ResetAll();
    // The clock is set again after the statics are reset, and the time away is added before
    // Start(), so the new services already see the later time: Restart(3'600'000) comes back an
    // hour later.
    WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 8 * 3600; });
    LocalStorageUtil::Shutdown();
    nowMs += awayMs;
    LocalStorageUtil::Init(dir.path / "data", SERVICE_TEST_KEYS);
    Start();
  }

  // Starts from a fresh record, so everything but level, coins and data version falls back to its
  // default.
  void SetPlayer(int level, int coin) {
    UserData data;
    data.level = level;
    data.coin = coin;
    data.dataVersion = UserSvr::NEW_DATA_VERSION;
    game->userSvr.Recovery(data);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Time moves before the frame runs. The frame count carries over between calls, so
      // Frames(30) twice gives one tick; the wall clock jumps by 1000 ms at that tick and stands
      // still in between. Data is refreshed before the UI that shows it.
      time.Advance(FRAME);
      engine->RunFrame(FRAME, false);
      if (++frameInSecond == 60) {
        frameInSecond = 0;
        nowMs += 1000;
        RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.Raise(1000);
        RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Raise(1000);
      }
    }
  }
  // Rounds to the nearest frame: 0.1 s gives 6 frames, and 0.005 s gives none.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Runs whole seconds until the test holds, at most `limit` seconds; false if it never did.
  bool RunUntil(const std::function<bool()>& test, double limit = 60.0) {
    for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
      if (test()) {
        return true;
      }
      Frames(1);
    }
    // Asked once more, so that a state reached in the very last frame still counts.
    return test();
  }

  void Tap(const Node& node) { TapAt(glm::vec2(node.WorldPosition())); }
  void TapAt(glm::vec2 at) {
    engine->Input().Press(at);
    Frames(2);
    engine->Input().Release(at);
    Frames(1);
  }
  void Drag(glm::vec2 from, glm::vec2 to, float seconds = 0.3f) {
    engine->Input().Press(from);
    Frames(1);
    // 0.5 s makes 30 steps of one frame each, the last one at `to`. Less than a frame makes none,
    // and the pointer goes straight to the release.
    const int steps = static_cast<int>(seconds * 60.0f);
    for (int i = 1; i <= steps; ++i) {
      engine->Input().Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    engine->Input().Release(to);
    Frames(1);
  }

  // The first open window of a type, or null.
  template <class T>
  T* OpenWindow() {
    Node* layers = engine->GetWorld().SceneRoot().FindDeep("WindowMgr");
    T* found = layers != nullptr ? layers->GetComponentInChildren<T>() : nullptr;
    // A window that is closing or already removed counts as not open, even while its node is still
    // in the tree.
    return found != nullptr && !found->IsClosing() && !found->IsRemoved() ? found : nullptr;
  }
  void TapChild(const Node& parent, std::string_view name) {
    Node* child = parent.FindDeep(name);
    // A failed ASSERT leaves only this helper; the calling test goes on without the tap.
    ASSERT_NE(child, nullptr) << name;
    Tap(*child);
  }

  // Draws the screen to a picture in the folder LK_DINING_SHOT names, for the eye; nothing when it names none.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("LK_DINING_SHOT");
    if (folder == nullptr) {
      return;
    }
    // Made at the first picture and kept until Stop(). Where no window can be created the picture
    // is skipped and the test carries on.
    if (!shotWindow) {
      try {
        shotWindow = std::make_unique<Window>(Window::Options{.title = "dining", .offscreen = true});
      } catch (const StartupError&) {
        return;
      }
      engine->AttachRenderer(std::make_unique<Renderer>(shotWindow->RendererHandle(), engine->GetAssets()));
    }
    const char* language = std::getenv("LK_DINING_LANG");
    const std::filesystem::path file =
        std::filesystem::path(folder) / (name + "_" + (language != nullptr ? language : "zh") + ".png");
    std::filesystem::create_directories(file.parent_path());
    engine->GetRenderer()->Shot(engine->GetWorld(), file);
  }

  GuestMgr& Guests() { return *GuestMgr::INSTANCE; }
  DemandMgr& Orders() { return *DemandMgr::INSTANCE; }
  // Gives the first match in list order, or null when no guest is at that stage.
  std::shared_ptr<Guest> GuestIn(GuestFlowEnum flow) {
    for (const auto& guest : Guests().GuestList()) {
      if (guest->guestData.guestFlowEnum == flow) {
        return guest;
      }
    }
    return nullptr;
  }

  // Declared first and so destroyed last, after the members that may still use its files.
  TempDir dir;
  std::int64_t nowMs = SERVICE_NOON_MS;
  ManualTimeSource time{1'700'000'000'000};
  std::unique_ptr<ServicesGame> game;
  std::unique_ptr<Window> shotWindow;
  std::unique_ptr<Engine> engine;
  // Borrowed from the engine's scene, so it is valid only while the engine lives; Stop() clears
  // it.
  Node* room = nullptr;
  int frameInSecond = 0;
};

}  // namespace lk::test
