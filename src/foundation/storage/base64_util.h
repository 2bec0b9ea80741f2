#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lk {

// Standard base64 with padding, over bytes held in a std::string.
class Base64Util {
 public:
  static std::string Encode(std::string_view bytes);
  // Nothing when the text is not strict base64.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace lk
