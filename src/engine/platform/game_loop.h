#pragma once

#include <array>

namespace lk {

class Engine;
class Window;

// How long the real-time loop rests after each frame. Where presenting a frame waits for the display (vertical
// sync), the display sets the pace and the loop never sleeps. Without it, or once frames show that presenting
// does not wait after all (a driver may accept vertical sync and ignore it), the loop sleeps out the rest of each
// sixtieth of a second itself, counted from frame to frame so that the rate holds on average.
class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // Frames looked at together to judge whether presenting waits.
  static constexpr int kSample = 60;

  // `vsync`: the driver says presenting waits for the display; `refreshSeconds`: its refresh period, or 0 where
  // it is not known (a sixtieth of a second is assumed).
  FramePacer(bool vsync, double refreshSeconds);

  // The seconds to sleep after a drawn frame that started at `start` and ended at `end` (its work and its
  // present), in seconds of a steady clock.
  double RestAfter(double start, double end);
  // Starts the count again, after a time in which nothing was drawn.
  void Restart() { next = -1.0; }
  bool DisplayPaces() const { return displayPaces; }

 private:
  bool displayPaces;
  double period;
  std::array<double, kSample> busy{};
  int sampled = 0;
  double next = -1.0;
};

// The real-time loop of the executable: sixty frames a second, or the display's rate where presenting waits for
// it, sleeping between them rather than spinning; nothing is drawn while the window is minimised. It ends when the
// window closes, Esc's handler or the game asks to quit, or the process gets SIGINT or SIGTERM.
class GameLoop {
 public:
  // Longest frame handed to the game, so that a stall does not become a leap.
  static constexpr double kMaxFrameSeconds = 0.1;

  GameLoop(Engine& engine, Window& window) : engine(engine), window(window) {}
  void Run();
  static void CatchSignals();

 private:
  Engine& engine;
  Window& window;
};

}  // namespace lk
