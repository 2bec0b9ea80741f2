// The least a game of ours can cost: an SDL window that shows one line of Chinese text in the game's font, drawn
// the way the game draws (same video and render drivers, same canvas size). The benchmark runner times its start and
// reads its memory, and holds the game to a multiple of both.
//
// Prints one JSON line once the first frame is presented, and another with the resident memory after `--frames`
// more frames; with `--window` it opens a real window in place of an offscreen one.

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr int kFontSize = 40;
constexpr const char* kFontPattern = "Noto Sans CJK TC:style=Bold";
constexpr const char* kLine = "燈籠小館開張了";

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0.0;
      status >> kb;
      return kb / 1024.0;
    }
  }
  return 0.0;
}

// The file and face index that fontconfig picks for the game's font, or an empty path.
std::pair<std::string, int> LocateFont() {
  std::pair<std::string, int> found{"", 0};
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result); match != nullptr) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) found.first = reinterpret_cast<char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &found.second);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

int Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  bool offscreen = true;
  int frames = 120;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      offscreen = false;
    } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    }
  }
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("no video");
  if (TTF_Init() != 0) return Fail("no text");
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  if (window == nullptr) return Fail("no window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) return Fail("no renderer");

  const auto [file, face] = LocateFont();
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), kFontSize, face);
  if (font == nullptr) return Fail("no font");
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, kLine, SDL_Color{255, 240, 200, 255});
  if (surface == nullptr) return Fail("no text surface");
  SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, surface);
  const SDL_Rect where{(kWidth - surface->w) / 2, (kHeight - surface->h) / 2, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (text == nullptr) return Fail("no text texture");

  auto draw = [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 24, 20, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, text, nullptr, &where);
    SDL_RenderPresent(renderer);
  };
  draw();
  const double shownMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("{\"shownMs\":%.3f}\n", shownMs);
  std::fflush(stdout);
  for (int i = 0; i < frames; ++i) draw();
  std::printf("{\"rssMiB\":%.2f}\n", ResidentMiB());
  std::fflush(stdout);

  SDL_DestroyTexture(text);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
