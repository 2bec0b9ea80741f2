#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/letterbox.h"
#include "engine/scene/rect.h"

struct SDL_Renderer;
struct SDL_Window;

namespace lk {

class Engine;

// The game's window and its drawing context: resizable, high-DPI, opened at a size that fits the screen,
// with the canvas letterboxed inside. It turns the desktop's events into the game's: the mouse is the one
// finger, the wheel scrolls, Esc is the back key, minimising pauses and restoring resumes, closing quits.
// With `offscreen` it draws with no display at all (the OpenGL renderer on the offscreen driver).
class Window {
 public:
  struct Options {
    std::string title = "Lantern Kitchen";
    bool offscreen = false;
    // The picture the desktop shows for the window (its task bar, its switcher); none when empty or unreadable.
    std::filesystem::path icon;
  };

  // Throws StartupError when there is no display or no way to draw.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* RendererHandle() const { return renderer; }
  SDL_Window* Handle() const { return window; }
  // Hands the pending events to the engine, with the pointer mapped into the canvas as the window now lies.
  void PumpEvents(Engine& engine);
  bool Minimized() const { return minimized; }
  // True when the driver says that presenting a frame waits for the display's next refresh.
  bool PresentWaitsForDisplay() const { return vsync; }
  // The display's refresh period in seconds, or 0 where it is not known.
  double RefreshSeconds() const;
  // The window's size in points.
  glm::vec2 Size() const;
  // Window coordinates (points) to world pixels: a point on any pixel of the canvas lands on it, one in the
  // bars lands off it.
  glm::vec2 ToWorld(int x, int y) const;

 private:
  // Where the canvas lies in the window's output now, and the output pixels per window point.
  Letterbox Canvas(glm::vec2* density) const;
  // Takes text only while a field has focus, with the input method's candidate window placed at that field.
  void SyncTextInput(const std::optional<Rect>& area);
  // World pixels to window coordinates (points), the inverse of ToWorld.
  glm::vec2 ToWindow(glm::vec2 world) const;

  SDL_Window* window = nullptr;
  std::optional<Rect> textInputShown;
  SDL_Renderer* renderer = nullptr;
  bool minimized = false;
  bool vsync = false;
};

}  // namespace lk
