#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// UTF-8 helpers. Lengths and cuts are counted in 16-bit units, as the game's text rules are written: a
// character outside the basic plane counts two. Broken bytes decode as U+FFFD.
class Utf {
 public:
  static std::vector<char32_t> Decode(std::string_view text);
  // Whether the bytes are well-formed UTF-8: no stray or missing continuation byte, no overlong form, no
  // surrogate and nothing past U+10FFFF.
  static bool IsValid(std::string_view text);
  static void Append(std::string& out, char32_t cp);
  static std::string Encode(const std::vector<char32_t>& codepoints);
  static std::size_t Utf16Length(std::string_view text);
  // The characters from 16-bit unit `start`, `count` units long (to the end when count is npos); a pair is
  // never split.
  static std::string Utf16Substr(std::string_view text, std::size_t start, std::size_t count = std::string::npos);
  static bool IsCjk(char32_t c);
};

}  // namespace lk
