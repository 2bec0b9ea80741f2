#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Renderer;
// SDL_ttf's own name, declared here so that this header needs none of SDL's.
using TTF_Font = struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace lk {

class Texture;

// The game's typeface, found through fontconfig (Noto Sans CJK Bold; face 3 of its collection is the
// Traditional Chinese one, which also holds the Latin, kana and hangul the other languages need), with a cache
// of rasterised glyphs on shared textures. The face is opened once and set to each pixel size and outline as
// it is asked for: an open face of this font holds several megabytes, and the game's labels use dozens of sizes.
class FontLibrary {
 public:
  struct Glyph {
    const Texture* texture = nullptr;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec2 size{0.0f};  // in raster pixels, from the top of the line
    float offset = 0.0f;   // the outline's extra margin, in raster pixels
  };
  struct Metrics {
    float ascent = 0.0f;
    float lineHeight = 0.0f;
  };

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when the font could not be found or opened; text then measures as empty and draws nothing.
  bool Available();
  float Advance(int pixelSize, char32_t c);
  float Kerning(int pixelSize, char32_t previous, char32_t c);
  Metrics LineMetrics(int pixelSize);
  // The glyph rasterised at a size with an outline of `outline` pixels; null texture without a renderer. The
  // reference stays good until the generation changes.
  const Glyph& GetGlyph(int pixelSize, int outline, char32_t c);
  // Counts the times the glyph cache was emptied (a new renderer): what was kept from it before is gone.
  std::uint64_t Generation() const { return generation; }
  void SetRenderer(SDL_Renderer* value);

 private:
  struct Page;
  TTF_Font* Font(int pixelSize, int outline);
  void Locate();

  std::string file;
  int face = 0;
  bool located = false;
  bool ttfReady = false;
  SDL_Renderer* renderer = nullptr;
  TTF_Font* openFont = nullptr;
  int fontSize = 0;
  int fontOutline = 0;
  std::map<std::pair<int, char32_t>, float> advances;
  // By pixel size; a line height below zero is one not yet measured. Setting the face's size is far dearer than
  // a look-up, and every label asks for its metrics when drawn.
  std::vector<Metrics> metrics;
  std::uint64_t generation = 0;
  std::map<std::tuple<int, int, char32_t>, Glyph> glyphs;
  std::vector<std::unique_ptr<Page>> pages;
  Glyph empty;
};

}  // namespace lk
