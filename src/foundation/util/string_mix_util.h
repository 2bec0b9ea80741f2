#pragma once

#include <string>
#include <string_view>

namespace lk {

// The program's own scrambling of a text it keeps hidden in its data: base64, each character XOR MIX_CHAR, then
// base64 again. It hides a text from a casual look, nothing more.
class StringMixUtil {
 public:
  static constexpr char MIX_CHAR = 0x2A;

  static std::string Encode(std::string_view text);
  // Throws std::invalid_argument when `mix` (or the text inside it) is not base64.
  static std::string Decode(std::string_view mix);
};

}  // namespace lk
