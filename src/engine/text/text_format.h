#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lk {

// A text with a broken placeholder, or one that names a parameter that was not given.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One parameter of a formatted text: a whole number, a fraction or a text.
using TextArg = std::variant<std::int64_t, double, std::string>;

// Fills "{0}", "{1:D2}" (whole number, at least two digits) and "{0:F1}" (one decimal) in a pattern; "{{"
// and "}}" stand for single braces. Throws FormatError on a malformed brace or a missing parameter.
class TextFormat {
 public:
  static std::string Format(std::string_view pattern, std::span<const TextArg> args);
  static std::string Format(std::string_view pattern, std::initializer_list<TextArg> args) {
    return Format(pattern, std::span<const TextArg>(args.begin(), args.size()));
  }
};

}  // namespace lk
