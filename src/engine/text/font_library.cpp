/*
 * Finds one font face, measures characters in it and rasterises them onto shared textures.
 * Measuring and rasterising both go through Font, which opens the face on first need and switches
 * that single face between sizes and outlines, so the pointer it returns holds the requested state
 * just until the next call. Measurements do not depend on the renderer and survive a change of it,
 * while glyphs and pages belong to the current one and are dropped together. Without a font,
 * advances and kerning are zero and glyphs have no texture.
 */
#include "engine/text/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace lk {
namespace {

constexpr const char* kFontPattern = "Noto Sans CJK TC:style=Bold";
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;

}  // namespace

// A texture that glyphs are packed onto in shelves.
struct FontLibrary::Page {
  std::unique_ptr<Texture> texture;
  int shelfY = 0;
  int shelfHeight = 0;
  int x = 0;
};

// Defined here because destroying the vector of Page pointers needs the complete type, which the
// header only declares.
FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
  // Glyphs point into the pages' textures, so they go first. The face has to be closed before
  // TTF_Quit shuts its library down.
  glyphs.clear();
  pages.clear();
  if (openFont != nullptr) {
    TTF_CloseFont(openFont);
  }
  if (ttfReady) {
    TTF_Quit();
  }
}

void FontLibrary::Locate() {
  // Set before the first step that can fail, so a failed search is not repeated by later calls.
  located = true;
  if (TTF_Init() != 0) {
    Log::Error("the text library cannot start: {0}", TTF_GetError());
    return;
  }
  ttfReady = true;
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match != nullptr) {
    FcChar8* path = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      // The string belongs to the match, so it is copied before FcPatternDestroy frees it.
      file = reinterpret_cast<const char*>(path);
    }
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
      face = index;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  // fontconfig answers with its closest font when the wanted one is missing, hence the look at the
  // file name. A substitute is logged but stays in use.
  if (file.find("NotoSansCJK") == std::string::npos) {
    Log::Error("the font Noto Sans CJK Bold is not installed (found {0})", file);
  }
}

bool FontLibrary::Available() {
  if (!located) {
    Locate();
  }
  return ttfReady && !file.empty() && Font(32, 0) != nullptr;
}

TTF_Font* FontLibrary::Font(int pixelSize, int outline) {
  if (!located) {
    Locate();
  }
  if (!ttfReady || file.empty()) {
    return nullptr;
  }
  if (openFont == nullptr) {
    openFont = TTF_OpenFontIndex(file.c_str(), pixelSize, face);
    if (openFont == nullptr) {
      Log::Error("font {0} cannot be opened: {1}", file, TTF_GetError());
      // With the name empty, later calls return at the check above instead of opening and logging
      // again.
      file.clear();
      return nullptr;
    }
    TTF_SetFontHinting(openFont, TTF_HINTING_LIGHT);
    fontSize = pixelSize;
  }
  if (pixelSize != fontSize) {
    if (TTF_SetFontSize(openFont, pixelSize) != 0) {
      Log::Error("font {0} cannot be set to {1} pixels: {2}", file, pixelSize, TTF_GetError());
      return nullptr;
    }
    // Updated after SDL_ttf has accepted the size, so a refused size is tried again at the next
    // call.
    fontSize = pixelSize;
  }
  if (outline != fontOutline) {
    TTF_SetFontOutline(openFont, outline);
    fontOutline = outline;
  }
  return openFont;
}

float FontLibrary::Advance(int pixelSize, char32_t c) {
  const auto key = std::make_pair(pixelSize, c);
  if (auto it = advances.find(key); it != advances.end()) {
    return it->second;
  }
  int advance = 0;
  TTF_Font* font = Font(pixelSize, 0);
  if (font != nullptr) {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) != 0) {
      advance = 0;
    }
  }
  // A failed measurement is stored as zero too and is not asked for again.
  advances[key] = static_cast<float>(advance);
  return static_cast<float>(advance);
}

float FontLibrary::Kerning(int pixelSize, char32_t previous, char32_t c) {
  TTF_Font* font = Font(pixelSize, 0);
  // A previous character of 0 marks the start of a line, where there is nothing to kern against.
  if (font == nullptr || previous == 0) {
    return 0.0f;
  }
  return static_cast<float>(
      TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(previous), static_cast<Uint32>(c)));
}

FontLibrary::Metrics FontLibrary::LineMetrics(int pixelSize) {
  const auto index = static_cast<std::size_t>(std::max(0, pixelSize));
  if (index < metrics.size() && metrics[index].lineHeight >= 0.0f) {
    return metrics[index];
  }
  TTF_Font* font = Font(pixelSize, 0);
  if (font == nullptr) {
    return {static_cast<float>(pixelSize), static_cast<float>(pixelSize)};
  }
  const Metrics measured{static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontHeight(font))};
  if (index >= metrics.size()) {
    // If size 28 is measured first, the vector grows to 29 entries, and 0 to 27 keep the height -1
    // that marks them unmeasured.
    metrics.resize(index + 1, Metrics{0.0f, -1.0f});
  }
  metrics[index] = measured;
  return measured;
}

void FontLibrary::SetRenderer(SDL_Renderer* value) {
  if (value == renderer) {
    return;
  }
  renderer = value;
  // Entries hold raw pointers into the pages, so both caches empty together. The new generation
  // tells holders of such pointers, like a label's quads, to fetch them again.
  glyphs.clear();
  pages.clear();
  ++generation;
}

const FontLibrary::Glyph& FontLibrary::GetGlyph(int pixelSize, int outline, char32_t c) {
  const auto key = std::make_tuple(pixelSize, outline, c);
  if (auto it = glyphs.find(key); it != glyphs.end()) {
    return it->second;
  }
  TTF_Font* font = Font(pixelSize, outline);
  if (font == nullptr || renderer == nullptr || c == U' ' || c == U'\n') {
    // Not cached, so a glyph asked for before the renderer was set is rasterised once there is
    // one.
    return empty;
  }
  // White, so that the tint given at drawing decides the colour.
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) {
    // The cached blank keeps a character that cannot be rendered from being tried again until the
    // cache is emptied.
    return glyphs[key] = Glyph{};
  }
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (surface == nullptr) {
    return glyphs[key] = Glyph{};
  }
  const int w = surface->w;
  const int h = surface->h;
  if (w + kPadding > kPageSize || h + kPadding > kPageSize) {
    SDL_FreeSurface(surface);
    return glyphs[key] = Glyph{};
  }
  Page* page = pages.empty() ? nullptr : pages.back().get();
  // With x at 1000, a glyph 30 wide would need 1031 of 1024 pixels, so a new shelf begins; if the
  // old one was 40 high, it starts 41 lower.
  if (page != nullptr && page->x + w + kPadding > kPageSize) {
    page->shelfY += page->shelfHeight + kPadding;
    page->shelfHeight = 0;
    page->x = 0;
  }
  // Tested after the shelf change, since that may push the glyph past the bottom. Only the newest
  // page is filled; gaps on earlier ones stay.
  if (page == nullptr || page->shelfY + h + kPadding > kPageSize) {
    auto fresh = std::make_unique<Page>();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (texture == nullptr) {
      SDL_FreeSurface(surface);
      return empty;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // SDL leaves a new texture's contents undefined, so it is filled with transparent pixels,
    // which also makes the padding between glyphs transparent.
    std::vector<Uint32> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), kPageSize * 4);
    fresh->texture = std::make_unique<Texture>(texture, kPageSize, kPageSize);
    pages.push_back(std::move(fresh));
    page = pages.back().get();
  }
  const SDL_Rect rect{page->x, page->shelfY, w, h};
  SDL_UpdateTexture(page->texture->Get(), &rect, surface->pixels, surface->pitch);
  SDL_FreeSurface(surface);
  page->x += w + kPadding;
  page->shelfHeight = std::max(page->shelfHeight, h);
  Glyph glyph;
  glyph.texture = page->texture.get();
  glyph.uvMin = {static_cast<float>(rect.x) / kPageSize, static_cast<float>(rect.y) / kPageSize};
  glyph.uvMax = {static_cast<float>(rect.x + w) / kPageSize, static_cast<float>(rect.y + h) / kPageSize};
  glyph.size = {static_cast<float>(w), static_cast<float>(h)};
  glyph.offset = static_cast<float>(outline);
  return glyphs[key] = glyph;
}

}  // namespace lk
