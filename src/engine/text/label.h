#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/scene/rect.h"

namespace lk {

class FontLibrary;
class Texture;

// A text in its node's rectangle: wrapped at the rectangle's width (Latin at spaces, Chinese, Japanese and
// Korean between characters), aligned, optionally outlined, coloured by tags such as
// "<color=#ff0000>red</color>", and shrunk to fit when best fit is on. Layout is redone only when the text,
// its size or the rectangle change; glyphs are rasterised at the window's real scale, so text stays sharp at
// any size. Text that does not fit is counted as a text overflow.
class Label : public Graphic {
  LK_COMPONENT(Label)
 public:
  enum class HAlign { LEFT, CENTER, RIGHT };
  enum class VAlign { TOP, MIDDLE, BOTTOM };

  Label() : Graphic(false) {}

  void SetText(std::string_view value);
  const std::string& Text() const { return text; }
  void SetFontSize(int value);
  int FontSize() const { return fontSize; }
  void SetAlignment(HAlign h, VAlign v);
  void SetWrap(bool value);
  void SetOutline(Color value, float width);
  void SetBestFit(bool enabled, int minSize, int maxSize);
  void SetRichText(bool value);
  void SetLineSpacing(float value);
  // The size the text wants without wrapping: its longest line by its number of lines.
  glm::vec2 PreferredSize();
  // The font size in use after best fit.
  int ShownFontSize();
  int LineCount();
  // Where a caret before the character at `index` stands on the first line, as x in the node's own space; past
  // the last character, at the line's end. Meant for a label of one line, such as a text field's.
  float CaretX(std::size_t index);
  bool Overflowing();

  void Draw(DrawList& list, float alpha) override;
  void Bind(Binder& bind) override;
  void OnRectChanged() override { dirty = true; }

 private:
  struct Glyph {
    char32_t c;
    float x;
    int line;
    int color;
  };
  struct Char {
    char32_t c;
    int color;
  };
  // A glyph's quad in the node's local space, kept from one frame to the next: the outline pass first, then
  // the letters. `color` is -1 for the outline, else an index into the palette (0: the label's own colour).
  struct GlyphQuad {
    const Texture* texture;
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
    int color;
  };

  void Layout();
  // Where a line of this width starts, by the horizontal alignment.
  float LineLeft(const Rect& rect, float lineWidth) const;
  void BuildQuads(FontLibrary& fonts, const Rect& rect, int raster, int outlineRaster);
  void DrawQuads(DrawList& list, FontLibrary& fonts, float alpha);
  void Parse();
  float Wrap(int size, float width, bool record);

  std::string text;
  int fontSize = 28;
  HAlign hAlign = HAlign::CENTER;
  VAlign vAlign = VAlign::MIDDLE;
  bool wrap = true;
  bool richText = true;
  bool bestFit = false;
  int bestFitMin = 10;
  int bestFitMax = 40;
  float lineSpacing = 1.0f;
  Color outlineColor{0.29f, 0.165f, 0.11f, 1.0f};
  float outlineWidth = 0.0f;

  bool dirty = true;
  bool overflowReported = false;
  int shownSize = 28;
  int lineCount = 0;
  bool overflowing = false;
  glm::vec2 layoutSize{-1.0f};
  std::vector<Char> chars;
  std::vector<Color> palette;
  std::vector<Glyph> glyphs;
  std::vector<float> lineWidths;

  // What the quads were built for; any change of these builds them again.
  std::vector<GlyphQuad> quads;
  std::uint32_t layoutVersion = 0;
  std::uint32_t quadsLayout = ~0u;
  int quadsRaster = 0;
  int quadsOutline = 0;
  std::uint64_t quadsGeneration = 0;
  Rect quadsRect;
  // The quads as last drawn, in output pixels, added again while nothing they depend on changed.
  DrawList::Recording drawn;
  float drawnAlpha = -1.0f;
};

}  // namespace lk
