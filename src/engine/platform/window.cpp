#include "engine/platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/pointer_input.h"
#include "engine/platform/driver_allocations.h"
#include "engine/platform/startup_error.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"

namespace lk {
namespace {

// Room kept free around the window for the desktop's panels and title bar.
constexpr int kScreenMargin = 80;

// True when no display server can be reached: X needs DISPLAY, and Wayland its display or the runtime folder
// that holds its socket. Probing them anyway only adds the drivers' own complaints to the game's one sentence.
bool NoDisplayServer() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
  };
  return !set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("XDG_RUNTIME_DIR");
}

// The key that edits a focused text field, if this is one.
std::optional<PointerInput::EditKey> EditKeyOf(const SDL_Keysym& key) {
  using Key = PointerInput::EditKey;
  switch (key.sym) {
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_DELETE: return Key::DELETE;
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_HOME: return Key::HOME;
    case SDLK_END: return Key::END;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    case SDLK_v: return (key.mod & KMOD_CTRL) != 0 ? std::optional(Key::PASTE) : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(const Options& options) {
  const DriverAllocations driver;
  if (options.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  } else if (NoDisplayServer()) {
    throw StartupError("No display was found to open the game's window.");
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw StartupError(std::string("No display was found to open the game's window (") + SDL_GetError() + ").");
  }
  const std::string videoDriver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (!options.offscreen && (videoDriver == "offscreen" || videoDriver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw StartupError("No display was found to open the game's window.");
  }
  IMG_Init(IMG_INIT_PNG);
  int height = static_cast<int>(kCanvasSize.y * 0.6f);
  SDL_Rect usable;
  if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    height = std::clamp(usable.h - kScreenMargin, 400, static_cast<int>(kCanvasSize.y));
    height = std::min(height,
                      static_cast<int>(static_cast<float>(usable.w - kScreenMargin) * kCanvasSize.y / kCanvasSize.x));
  }
  const int width = static_cast<int>(static_cast<float>(height) * kCanvasSize.x / kCanvasSize.y);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.offscreen ? static_cast<int>(kCanvasSize.x) : width,
                            options.offscreen ? static_cast<int>(kCanvasSize.y) : height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    throw StartupError(std::string("The game's window cannot be opened (") + SDL_GetError() + ").");
  }
  SDL_SetWindowMinimumSize(window, 240, 427);
  if (!options.icon.empty()) {
    if (SDL_Surface* icon = IMG_Load(options.icon.c_str())) {
      SDL_SetWindowIcon(window, icon);
      SDL_FreeSurface(icon);
    } else {
      Log::Warning("the window's icon {0} cannot be read: {1}", options.icon.string(), IMG_GetError());
    }
  }
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer == nullptr) {
    SDL_DestroyWindow(window);
    throw StartupError(std::string("The game cannot draw in its window (") + SDL_GetError() + ").");
  }
  // Presenting in step with the display keeps a moving picture from tearing; where the driver has no such
  // thing, or SDL_RENDER_VSYNC=0 turns it off, the loop's own pacing stands in.
  if (!options.offscreen && SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, SDL_TRUE) == SDL_TRUE &&
      SDL_RenderSetVSync(renderer, 1) != 0) {
    Log::Info("no vertical sync: {0}", SDL_GetError());
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("drawing with {0}{1}", info.name, vsync ? ", in step with the display" : "");
  }
  // Text is taken only while a field has focus, so that keys pressed over the game start no composition.
  SDL_StopTextInput();
}

Window::~Window() {
  const DriverAllocations driver;
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Letterbox Window::Canvas(glm::vec2* density) const {
  int windowW = 0;
  int windowH = 0;
  int outputW = 0;
  int outputH = 0;
  SDL_GetWindowSize(window, &windowW, &windowH);
  if (SDL_GetRendererOutputSize(renderer, &outputW, &outputH) != 0) {
    outputW = windowW;
    outputH = windowH;
  }
  if (density != nullptr) {
    // A minimised or collapsed window may report no size at all: a point is then one pixel.
    *density = {windowW > 0 && outputW > 0 ? static_cast<float>(outputW) / static_cast<float>(windowW) : 1.0f,
                windowH > 0 && outputH > 0 ? static_cast<float>(outputH) / static_cast<float>(windowH) : 1.0f};
  }
  return Letterbox::Fit(outputW, outputH);
}

double Window::RefreshSeconds() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return 0.0;
  }
  return 1.0 / static_cast<double>(mode.refresh_rate);
}

glm::vec2 Window::ToWorld(int x, int y) const {
  glm::vec2 density;
  const Letterbox box = Canvas(&density);
  return box.ToWorld({x, y}, density);
}

glm::vec2 Window::ToWindow(glm::vec2 world) const {
  glm::vec2 density;
  const glm::vec2 output = Canvas(&density).ToOutput(world);
  return output / density;
}

void Window::SyncTextInput(const std::optional<Rect>& area) {
  if (area == textInputShown) {
    return;
  }
  textInputShown = area;
  if (!area) {
    SDL_StopTextInput();
    return;
  }
  // The world's y grows upwards and the window's downwards: the field's top-left corner is (min.x, max.y).
  const glm::vec2 topLeft = ToWindow({area->min.x, area->Max().y});
  const glm::vec2 bottomRight = ToWindow({area->Max().x, area->min.y});
  SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                std::max(1, static_cast<int>(bottomRight.x - topLeft.x)),
                std::max(1, static_cast<int>(bottomRight.y - topLeft.y))};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::PumpEvents(Engine& engine) {
  PointerInput& input = engine.Input();
  SyncTextInput(input.TextInputArea());
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT: engine.RequestQuit(); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          minimized = true;
          engine.SetPaused(true);
          input.LetGo();
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                   (event.window.event == SDL_WINDOWEVENT_SHOWN && minimized)) {
          // Not every desktop reports the restore of a window it minimised; showing it again ends the pause too.
          minimized = false;
          engine.SetPaused(false);
        } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          engine.RequestQuit();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
          // The release may then go to another window: a press still held here would never end.
          input.LetGo();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToWorld(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToWorld(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION: input.Move(ToWorld(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        input.Scroll(ToWorld(x, y), {event.wheel.preciseX, event.wheel.preciseY});
        break;
      }
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
          input.Back();
        } else if (std::optional<PointerInput::EditKey> key = EditKeyOf(event.key.keysym)) {
          input.PressEditKey(*key);
        }
        break;
      case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
      case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
      default: break;
    }
  }
}

}  // namespace lk
