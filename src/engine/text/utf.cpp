/*
 * Converts between UTF-8 bytes and code points, and measures and cuts text in 16-bit units. Decode
 * and Append do the groundwork: Encode appends one code point after another, and the two UTF-16
 * functions walk what Decode returns. IsValid parses on its own and gives up at the first bad
 * sequence, while Decode puts in U+FFFD for a broken one and reads on. No state is kept between
 * calls.
 */
#include "engine/text/utf.h"

namespace lk {

bool Utf::IsValid(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length of the sequence, the lead byte's own bits, and the least code point that needs that length.
    std::size_t length = 1;
    char32_t cp = lead;
    char32_t least = 0;
    if (lead >= 0x80) {
      if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        least = 0x80;
      } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        least = 0x800;
      } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        least = 0x10000;
      } else {
        return false;
      }
    }
    // Checked before the loop reads ahead, so a sequence cut off at the end fails instead of
    // reading past the view.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (next & 0x3F);
    }
    // C0 80 would give 0, which is below the 0x80 a two-byte form must reach.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::vector<char32_t> Utf::Decode(std::string_view text) {
  std::vector<char32_t> out;
  // A code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);  // cut short at the end
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Steps over the lead byte only, so the byte that broke the sequence is read again as a
      // possible lead: C3 41 42 gives U+FFFD, then A and B.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

void Utf::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf::Encode(const std::vector<char32_t>& codepoints) {
  std::string out;
  for (char32_t cp : codepoints) Append(out, cp);
  return out;
}

std::size_t Utf::Utf16Length(std::string_view text) {
  std::size_t n = 0;
  for (char32_t cp : Decode(text)) n += cp >= 0x10000 ? 2 : 1;
  return n;
}

std::string Utf::Utf16Substr(std::string_view text, std::size_t start, std::size_t count) {
  std::string out;
  std::size_t at = 0;
  for (char32_t cp : Decode(text)) {
    const std::size_t width = cp >= 0x10000 ? 2 : 1;
    // The npos test comes first because start + npos would wrap. With "a", U+1F600, "b" and a cut
    // of 0 to 2, the middle character would end at 3 and is left out whole; one that begins before
    // start is left out too.
    if (at >= start && (count == std::string::npos || at + width <= start + count)) {
      Append(out, cp);
    }
    at += width;
  }
  return out;
}

// Whole ranges, ends included, so kana, Hangul syllables and full-width forms count along with the
// ideographs.
bool Utf::IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace lk
