#pragma once

namespace lk {

class Engine;
class Window;

// The real-time loop of the executable: sixty frames a second, sleeping between them rather than spinning;
// nothing is drawn while the window is minimised. It ends when the window closes, Esc's handler or the game
// asks to quit, or the process gets SIGINT or SIGTERM.
class GameLoop {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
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
