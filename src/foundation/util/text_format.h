#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lk {

// Composite formatting of the game's texts: "{0}" and "{1}" take parameters by number, "{0:D2}" writes a whole
// number with at least two digits, "{0:F1}" a number with one decimal, "{0,5}" pads to a width, and "{{" and "}}"
// are literal braces. A text parameter ignores the format part. A malformed brace or a missing parameter is a
// failure, never a half-formatted text.
class TextFormat {
 public:
  using Arg = std::variant<std::int64_t, double, std::string>;

  struct Result {
    std::optional<std::string> text;
    std::string error;  // why it failed
  };

  static Result Format(std::string_view format, const std::vector<Arg>& args);
  static Result Format(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace lk
