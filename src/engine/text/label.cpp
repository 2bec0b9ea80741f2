/*
 * Breaks a text into lines inside its node's rectangle and draws it as textured quads, redoing as
 * little as possible from frame to frame. Parse turns the text into coloured characters, Wrap
 * places them in lines, BuildQuads turns the placed glyphs into quads in node space, and DrawQuads
 * transforms and tints those. Layout runs the first two when the dirty flag is set or the
 * rectangle's size differs, and raises layoutVersion so that older quads are recognised as stale.
 * Queries such as LineCount run Layout themselves, so they can be called before any drawing.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/problems.h"
#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/font_library.h"
#include "engine/text/utf.h"

namespace lk {

LK_REGISTER_COMPONENT(Label);
LK_REGISTER_TAG("label", {"Label"});

namespace {

// Wrap allows no break in front of these, so that a line does not start with a comma or a closing
// bracket. The rule yields when a line has no other place to break.
bool IsClosingPunctuation(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。、！？：；）」』】〉》…,.!?:;)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Null while there is no engine; callers then measure nothing and draw nothing.
FontLibrary* Fonts() { return Engine::INSTANCE != nullptr ? &Engine::INSTANCE->GetAssets().Fonts() : nullptr; }

// The width of a line cut at an overflow, its trailing spaces left out: from the glyphs kept for it...
template <class Glyphs>
float KeptLineWidth(FontLibrary& fonts, int size, const Glyphs& glyphs, std::size_t lineStart) {
  float width = 0.0f;
  for (std::size_t g = lineStart; g < glyphs.size(); ++g) {
    if (glyphs[g].c != U' ') width = std::max(width, glyphs[g].x + fonts.Advance(size, glyphs[g].c));
  }
  return width;
}

// ...or measured again from its characters when no glyphs are kept.
template <class Chars>
float MeasuredLineWidth(FontLibrary& fonts, int size, const Chars& chars, std::size_t from, std::size_t to) {
  float width = 0.0f;
  float at = 0.0f;
  char32_t previous = 0;
  // Repeats the summing of Wrap, kerning included, and takes over the running width at characters
  // other than spaces, so spaces at the end add nothing.
  for (std::size_t k = from; k < to; ++k) {
    at += fonts.Advance(size, chars[k].c) + fonts.Kerning(size, previous, chars[k].c);
    previous = chars[k].c;
    if (chars[k].c != U' ') width = at;
  }
  return width;
}

}  // namespace

void Label::SetText(std::string_view value) {
  if (value == text) {
    return;
  }
  text = std::string(value);
  dirty = true;
  // A new text may be reported again; the same text is reported once, however often it is laid
  // out.
  overflowReported = false;
}

void Label::SetFontSize(int value) {
  if (value != fontSize) {
    fontSize = std::max(1, value);
    dirty = true;
  }
}

void Label::SetAlignment(HAlign h, VAlign v) {
  hAlign = h;
  vAlign = v;
  dirty = true;
}

void Label::SetWrap(bool value) {
  wrap = value;
  dirty = true;
}

void Label::SetOutline(Color value, float width) {
  outlineColor = value;
  outlineWidth = width;
  // The outline does not move line breaks, so no new layout is asked for. Marking the change stops
  // Draw from replaying, and DrawQuads rebuilds the quads if the rasterised outline width differs.
  MarkChanged();
}

void Label::SetBestFit(bool enabled, int minSize, int maxSize) {
  bestFit = enabled;
  // The limits are kept in order and above zero: 12 and 8 become 12 and 12.
  bestFitMin = std::max(1, minSize);
  bestFitMax = std::max(bestFitMin, maxSize);
  dirty = true;
}

void Label::SetRichText(bool value) {
  richText = value;
  dirty = true;
}

void Label::SetLineSpacing(float value) {
  lineSpacing = value;
  dirty = true;
}

// Fills chars with the visible characters, each with a palette index from the innermost open
// colour tag. "a<color=#ff0000>b</color>c" gives a with 0, b with 1 and c with 0. A tag that is
// unknown, unclosed, longer than 32 characters or has an unreadable colour stays in the text as
// ordinary characters.
void Label::Parse() {
  chars.clear();
  palette.clear();
  // Entry 0 just holds the place: DrawQuads reads index 0 as the label's own colour, so a change
  // of that colour needs no new parsing.
  palette.push_back(Color::White());
  std::vector<int> stack{0};
  const std::vector<char32_t> decoded = Utf::Decode(text);
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    const char32_t c = decoded[i];
    if (richText && c == U'<') {
      std::u32string tag;
      std::size_t j = i + 1;
      while (j < decoded.size() && decoded[j] != U'>' && tag.size() < 32) tag += decoded[j++];
      if (j < decoded.size() && decoded[j] == U'>') {
        if (tag.rfind(U"color=", 0) == 0) {
          std::string value;
          for (char32_t t : tag.substr(6)) Utf::Append(value, t);
          if (!value.empty() && value.front() == '"') value = value.substr(1, value.size() - 2);
          if (auto parsed = Color::Parse(value)) {
            palette.push_back(*parsed);
            stack.push_back(static_cast<int>(palette.size()) - 1);
            // Moves to the closing bracket; the loop's own step then passes it.
            i = j;
            continue;
          }
        } else if (tag == U"/color") {
          // The bottom entry stays, so a surplus closing tag is swallowed without effect and
          // stack.back() remains valid.
          if (stack.size() > 1) stack.pop_back();
          i = j;
          continue;
        }
      }
    }
    chars.push_back({c, stack.back()});
  }
}

// Lays the characters out at a size; returns the widest line. With `record` the glyphs are kept.
float Label::Wrap(int size, float width, bool record) {
  // Besides its result this sets lineCount, also when nothing is recorded, and the fit test and
  // PreferredSize read it from there. Trial runs leave glyphs and lineWidths alone.
  FontLibrary* fonts = Fonts();
  if (record) {
    glyphs.clear();
    lineWidths.clear();
  }
  if (fonts == nullptr) {
    lineCount = 0;
    return 0.0f;
  }
  float widest = 0.0f;
  int line = 0;
  float x = 0.0f;
  std::size_t lineStart = 0;  // index into the recorded glyphs of this line
  std::size_t lineStartChar = 0;
  std::size_t breakAt = std::string::npos;  // char index where the line may break
  char32_t previous = 0;
  auto finishLine = [&](float lineWidth) {
    widest = std::max(widest, lineWidth);
    if (record) lineWidths.push_back(lineWidth);
    ++line;
  };
  // Greedy: each character of a line is recorded; at an overflow the line is cut back to its last break.
  std::size_t i = 0;
  while (i < chars.size()) {
    const char32_t c = chars[i].c;
    // A newline leaves no glyph behind, so indices into glyphs and chars drift apart from here on;
    // that is why the line's start is kept for both.
    if (c == U'\n') {
      finishLine(x);
      x = 0.0f;
      previous = 0;
      lineStart = glyphs.size();
      lineStartChar = i + 1;
      breakAt = std::string::npos;
      ++i;
      continue;
    }
    const float advance = fonts->Advance(size, c) + fonts->Kerning(size, previous, c);
    const bool cjk = Utf::IsCjk(c);
    if (i > lineStartChar && cjk && !IsClosingPunctuation(c)) {
      breakAt = i;  // before a CJK character
    }
    // The first character of a line is accepted even if it is too wide; otherwise the cut would
    // fall at the line's start and the loop would not advance. The half pixel absorbs rounding,
    // and a width of zero means no limit.
    if (wrap && width > 0.0f && x + advance > width + 0.5f && i > lineStartChar) {
      // With advances of 10, no kerning and a width of 45, "ab cd" overflows at d. The last break
      // is index 3, so c is dropped again, the first line is 20 wide without its space, and the
      // second starts at c. Without a break the word is split at the current character.
      std::size_t cut = breakAt != std::string::npos && breakAt > lineStartChar ? breakAt : i;
      // Drop the glyphs from the cut and start the next line there.
      if (record) {
        // Within a line there is one glyph per character, spaces included, so the distance in
        // chars is also the distance in glyphs.
        glyphs.resize(std::min(glyphs.size(), lineStart + (cut - lineStartChar)));
      }
      finishLine(record ? KeptLineWidth(*fonts, size, glyphs, lineStart)
                        : MeasuredLineWidth(*fonts, size, chars, lineStartChar, cut));
      x = 0.0f;
      previous = 0;
      // Goes back to the cut, so characters already placed after it are measured afresh from the
      // new line's start.
      i = cut;
      while (i < chars.size() && chars[i].c == U' ') ++i;  // a wrapped line starts without spaces
      lineStart = glyphs.size();
      lineStartChar = i;
      breakAt = std::string::npos;
      continue;
    }
    if (record) glyphs.push_back({c, x, line, chars[i].color});
    x += advance;
    previous = c;
    if (c == U' ' || (cjk && i + 1 < chars.size() && !IsClosingPunctuation(chars[i + 1].c))) {
      breakAt = i + 1;  // after a space or a CJK character
    }
    ++i;
  }
  // The last line has no newline to close it. An empty text therefore counts as one line of width
  // zero.
  finishLine(x);
  lineCount = line;
  return widest;
}

void Label::Layout() {
  const glm::vec2 rectSize = GetNode().Size();
  // Compared as well as the flag, so a different rectangle size leads to a new layout without
  // anyone setting dirty.
  if (!dirty && rectSize == layoutSize) {
    return;
  }
  dirty = false;
  ++layoutVersion;
  layoutSize = rectSize;
  Parse();
  FontLibrary* fonts = Fonts();
  shownSize = bestFit ? bestFitMax : fontSize;
  overflowing = false;
  if (fonts == nullptr) {
    return;
  }
  auto fits = [&](int size) {
    // Wrap has to run before the height is computed, since it sets lineCount for this size.
    const float widest = Wrap(size, rectSize.x, false);
    const float height = static_cast<float>(lineCount) * fonts->LineMetrics(size).lineHeight * lineSpacing;
    // A side of zero or less sets no limit. Three lines of 34 need 102, which fits a height of 102
    // but not one of 101, even with the half pixel allowed.
    return (rectSize.y <= 0.0f || height <= rectSize.y + 0.5f) && (rectSize.x <= 0.0f || widest <= rectSize.x + 0.5f);
  };
  // Steps down one size at a time from the largest and stops at the smallest untested; the check
  // that follows decides whether that one overflows.
  if (bestFit) {
    while (shownSize > bestFitMin && !fits(shownSize)) --shownSize;
  }
  overflowing = !text.empty() && !fits(shownSize);
  // Recorded last, so that glyphs, lineWidths and lineCount belong to the size finally chosen.
  Wrap(shownSize, rectSize.x, true);
  if (overflowing && !overflowReported) {
    overflowReported = true;
    Problems::Add(ProblemKind::TEXT_OVERFLOW, GetNode().Path() + ": " + text);
  }
}

// Uses the set font size, not the best-fit one. Line breaks written in the text still count.
glm::vec2 Label::PreferredSize() {
  Parse();
  FontLibrary* fonts = Fonts();
  if (fonts == nullptr) return {0.0f, 0.0f};
  const bool wasWrap = wrap;
  wrap = false;
  const float widest = Wrap(fontSize, 0.0f, false);
  wrap = wasWrap;
  // The trial has overwritten lineCount with its unwrapped value, so the next Layout must run in
  // full.
  dirty = true;
  return {std::ceil(widest), static_cast<float>(lineCount) * fonts->LineMetrics(fontSize).lineHeight * lineSpacing};
}

int Label::ShownFontSize() {
  Layout();
  return shownSize;
}

int Label::LineCount() {
  Layout();
  return lineCount;
}

float Label::LineLeft(const Rect& rect, float lineWidth) const {
  if (hAlign == HAlign::CENTER) return rect.Center().x - lineWidth * 0.5f;
  if (hAlign == HAlign::RIGHT) return rect.Max().x - lineWidth;
  return rect.min.x;
}

float Label::CaretX(std::size_t index) {
  Layout();
  const Rect rect = GetNode().LocalRect();
  // An empty text has one line of width zero, so its caret stands where the alignment puts it,
  // such as the rectangle's centre.
  const float lineWidth = lineWidths.empty() ? 0.0f : lineWidths.front();
  const float left = LineLeft(rect, lineWidth);
  const bool onFirstLine = index < glyphs.size() && glyphs[index].line == 0;
  return left + (onFirstLine ? glyphs[index].x : lineWidth);
}

bool Label::Overflowing() {
  Layout();
  return overflowing;
}

void Label::BuildQuads(FontLibrary& fonts, const Rect& rect, int raster, int outlineRaster) {
  quads.clear();
  // These five values identify what the quads were built from; DrawQuads compares them before
  // using the quads again.
  quadsLayout = layoutVersion;
  quadsRaster = raster;
  quadsOutline = outlineRaster;
  quadsGeneration = fonts.Generation();
  quadsRect = rect;
  const FontLibrary::Metrics metrics = fonts.LineMetrics(shownSize);
  const float lineHeight = metrics.lineHeight * lineSpacing;
  const float totalHeight = lineHeight * static_cast<float>(lineWidths.size());
  // Top of the whole text block. Y grows upwards here, so later lines are subtracted from it.
  float top = rect.Max().y;
  if (vAlign == VAlign::MIDDLE) top = rect.Center().y + totalHeight * 0.5f;
  if (vAlign == VAlign::BOTTOM) top = rect.min.y + totalHeight;
  // Turns raster pixels into node units: size 28 rasterised at 56 gives 0.5, so a glyph 40 pixels
  // high covers 20 units. Positions come from the layout at the shown size, so the window's scale
  // does not move line breaks.
  const float ratio = static_cast<float>(shownSize) / static_cast<float>(raster);
  // The outlines of all glyphs come before the letters, so an outline cannot cover a neighbouring
  // letter.
  for (int pass = outlineRaster > 0 ? 0 : 1; pass < 2; ++pass) {
    for (const Glyph& g : glyphs) {
      const FontLibrary::Glyph& glyph = fonts.GetGlyph(raster, pass == 0 ? outlineRaster : 0, g.c);
      // Spaces end here, as do characters that could not be rasterised.
      if (glyph.texture == nullptr) continue;
      const float lineWidth = lineWidths[static_cast<std::size_t>(g.line)];
      const float left = LineLeft(rect, lineWidth);
      // An outlined glyph is larger by its margin, so it is moved left and up by that margin to
      // sit around the letter. Extra line spacing is split in half: a height of 40 at spacing 1.5
      // starts the glyph 10 below the line's top.
      const float x0 = left + g.x - glyph.offset * ratio;
      const float y1 = top - lineHeight * static_cast<float>(g.line) + glyph.offset * ratio -
                       (lineHeight - metrics.lineHeight) * 0.5f;
      quads.push_back({glyph.texture,
                       {x0, y1 - glyph.size.y * ratio},
                       {x0 + glyph.size.x * ratio, y1},
                       glyph.uvMin,
                       glyph.uvMax,
                       pass == 0 ? -1 : g.color});
    }
  }
}

void Label::Draw(DrawList& list, float alpha) {
  FontLibrary* fonts = Fonts();
  if (fonts == nullptr) {
    return;
  }
  // The dirty flag alone is not enough: a query like LineCount may have run Layout and cleared it,
  // and then the stale quadsLayout shows that the quads are old. Replay comes last, tried when
  // everything else matches, and a false result leads to a full drawing.
  if (!dirty && quadsLayout == layoutVersion && quadsGeneration == fonts->Generation() && !Changed() &&
      alpha == drawnAlpha && list.Replay(drawn)) {
    return;
  }
  TakeChanges();
  drawnAlpha = alpha;
  list.Record(drawn);
  DrawQuads(list, *fonts, alpha);
  list.StopRecording();
}

void Label::DrawQuads(DrawList& list, FontLibrary& fonts, float alpha) {
  Layout();
  if (glyphs.empty()) {
    return;
  }
  const Node& node = GetNode();
  const Rect rect = node.LocalRect();
  // Glyphs are rasterised at the size they have on screen. The lower bound of 1 keeps the ratio
  // below from dividing by zero.
  const int raster =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(shownSize) * list.Scale() * node.WorldScale().y)));
  const float ratio = static_cast<float>(shownSize) / static_cast<float>(raster);
  // At a ratio of 0.5 an outline of 1.5 units becomes 3 pixels. A thin outline is kept at one
  // pixel instead of vanishing.
  const int outlineRaster = outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth / ratio))) : 0;
  if (quadsLayout != layoutVersion || raster != quadsRaster || outlineRaster != quadsOutline ||
      fonts.Generation() != quadsGeneration || !(rect == quadsRect)) {
    BuildQuads(fonts, rect, raster, outlineRaster);
  }
  const glm::mat3& m = node.WorldMatrix();
  auto at = [&m](float x, float y) {
    const glm::vec3 w = m * glm::vec3(x, y, 1.0f);
    return glm::vec2(w.x, w.y);
  };
  Color outline = outlineColor;
  // The outline fades with the label's own colour as well as with the inherited alpha.
  outline.a *= alpha * color.a;
  for (const GlyphQuad& q : quads) {
    const glm::vec2 corners[4] = {at(q.min.x, q.min.y), at(q.max.x, q.min.y), at(q.max.x, q.max.y),
                                  at(q.min.x, q.max.y)};
    // Corners run from the bottom left with y upwards, while v grows downwards in the texture, so
    // the lower corners take uvMax.y.
    const glm::vec2 uvs[4] = {{q.uvMin.x, q.uvMax.y}, q.uvMax, {q.uvMax.x, q.uvMin.y}, q.uvMin};
    Color tint = outline;
    if (q.color >= 0) {
      // A tagged colour replaces the label's own, its alpha included.
      tint = q.color == 0 ? color : palette[static_cast<std::size_t>(q.color)];
      tint.a *= alpha;
    }
    list.Quad(q.texture, corners, uvs, tint);
  }
}

void Label::Bind(Binder& bind) {
  Graphic::Bind(bind);
  std::string value;
  // Goes through the setter, so that a changed text can be reported as overflowing again. The
  // fields written directly below rely on the dirty flag set at the end.
  if (bind.Field("text", value)) SetText(value);
  bind.Field("font-size", fontSize);
  bind.Field("wrap", wrap);
  bind.Field("rich", richText);
  bind.Field("line-spacing", lineSpacing);
  bind.Field("outline", outlineWidth);
  bind.Field("outline-color", outlineColor);
  glm::vec2 fit{0.0f};
  if (bind.Field("best-fit", fit)) {
    SetBestFit(true, static_cast<int>(fit.x), static_cast<int>(fit.y));
  }
  if (const std::string* align = bind.Take("align")) {
    const std::string& a = *align;
    // A direction that is not named falls back to the middle: "top" alone means top and centred.
    hAlign = a.find("left") != std::string::npos    ? HAlign::LEFT
             : a.find("right") != std::string::npos ? HAlign::RIGHT
                                                    : HAlign::CENTER;
    vAlign = a.find("top") != std::string::npos      ? VAlign::TOP
             : a.find("bottom") != std::string::npos ? VAlign::BOTTOM
                                                     : VAlign::MIDDLE;
    static constexpr std::string_view kWords[] = {"left", "right", "center", "top", "bottom", "middle", "-", " "};
    // Known words and separators are erased, and what remains is an error: "top-left" leaves
    // nothing, "top-lefty" leaves "y". The alignment found above stays set even then.
    std::string rest = a;
    for (std::string_view word : kWords) {
      for (std::size_t at = rest.find(word); at != std::string::npos; at = rest.find(word)) rest.erase(at, word.size());
    }
    if (!rest.empty()) bind.Fail("align is not like \"top-left\": " + a);
  }
  dirty = true;
}

}  // namespace lk
