/*
 * Keeps each copied text in the process as well as handing it to SDL, so pasting works without
 * video.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace lk {
namespace {

std::string& Local() {
  static std::string text;
  return text;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
  Local() = text;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_SetClipboardText(text.c_str());
  }
}

std::string Clipboard::GetText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    // An empty or failed system read falls through to the process's own text.
    if (!result.empty()) {
      return result;
    }
  }
  return Local();
}

}  // namespace lk
