#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/core/problems.h"
#include "engine/input/pointer_input.h"
#include "engine/platform/window.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// The desktop's events as the offscreen window hands them to the engine.
class WindowTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  WindowTest() : window(SoftwareOffscreen()) {}
  // The dummy video driver and the software renderer keep the graphics driver, whose own leaks the sanitizer
  // would report, out of these tests; the events are the same.
  static Window::Options SoftwareOffscreen() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    return {.title = "test", .offscreen = true};
  }
  void Push(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    Pump(event);
  }
  // Sends one event of this window and hands it to the engine.
  void Pump(SDL_Event& event) {
    event.window.windowID = SDL_GetWindowID(window.Handle());  // the same field in every kind of window event
    SDL_PushEvent(&event);
    window.PumpEvents(*engine);
  }
  Window window;
};

TEST_F(WindowTest, MinimisingPausesAndRestoringResumesEachEdgeOnce) {
  std::vector<bool> edges;
  engine->onPause.Add(this, [&](bool paused) { edges.push_back(paused); });
  Push(SDL_WINDOWEVENT_MINIMIZED);
  Push(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(engine->Paused());
  EXPECT_TRUE(window.Minimized());
  const double before = engine->GetClocks().GameTime();
  Frames(30);
  EXPECT_EQ(engine->GetClocks().GameTime(), before);
  Push(SDL_WINDOWEVENT_RESTORED);
  Push(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(edges, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, ClosingAsksToQuitAndEscapeIsTheBackKey) {
  int backs = 0;
  engine->Input().onBack.Add(this, [&] { ++backs; });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  window.PumpEvents(*engine);
  Frames(1);
  EXPECT_EQ(backs, 1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window.PumpEvents(*engine);
  EXPECT_TRUE(engine->QuitRequested());
}

// A press whose release may go to another window ends when the window loses the focus or is minimised, so that
// no drag stays stuck; a press on the window's first pixel is the canvas's.
TEST_F(WindowTest, LosingTheFocusOrMinimisingEndsAHeldPress) {
  for (const Uint8 windowEvent : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    Pump(press);
    EXPECT_TRUE(engine->Input().PrimaryHeld());
    Push(windowEvent);
    EXPECT_FALSE(engine->Input().PrimaryHeld());
  }
  Push(SDL_WINDOWEVENT_RESTORED);
}

TEST(AudioTest, EffectsOverlapAndAMissingSoundIsCountedNotFatal) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioPlayer audio(LK_ASSET_DIR);
  const std::size_t before = Problems::Count(ProblemKind::MISSING_ASSET);
  audio.PlayEffect("sound/no_such_sound");
  audio.PlayEffect("sound/no_such_sound");
  EXPECT_EQ(Problems::Count(ProblemKind::MISSING_ASSET), before + 1);  // counted once
  audio.PlayMusic("sound/no_such_music");
  EXPECT_EQ(audio.EffectsStarted(), 2);
}

}  // namespace
}  // namespace lk
