/*
 * Writes the sentence to standard error and flushes it before the message box, which holds the
 * caller until the player dismisses it.
 */
#include "engine/platform/fatal_error.h"

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

namespace lk {

void ShowFatalError(const std::string& sentence) {
  std::fputs(("lantern-kitchen: " + sentence + "\n").c_str(), stderr);
  std::fflush(stderr);
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const bool headless = driver != nullptr && std::string(driver) == "offscreen";
  if (!headless && (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr)) {
    // SDL allows this call before it is initialised and without a parent window.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lantern Kitchen", sentence.c_str(), nullptr);
  }
}

}  // namespace lk
