#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lk {

// The server's reading of query strings and form bodies. It is strict where the game's own escaping is exact:
// a "%" that is not followed by two hex digits makes the whole request unreadable.
class FormDecoding {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  // "+" is a space and "%xx" a byte; nothing for a broken escape.
  static std::optional<std::string> Unescape(std::string_view text);
  // "k=v&k2=v2" with each key and value unescaped once; an empty text has no fields. A pair without "=" is a key
  // with an empty value.
  static std::optional<Fields> DecodePairs(std::string_view text);
};

}  // namespace lk
