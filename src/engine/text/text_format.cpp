/*
 * Fills numbered placeholders in a text. Format walks the pattern once, copies plain characters,
 * resolves doubled braces and hands each placeholder's argument to Render, which turns it into
 * text by its format part. Filled-in text is not scanned again, so braces inside an argument come
 * out unchanged. Arguments that no placeholder names are ignored.
 */
#include "engine/text/text_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace lk {
namespace {

std::string Render(const TextArg& arg, std::string_view formatPart, std::string_view pattern) {
  // Also reached by "{0:}". Texts pass unchanged, and numbers take fmt's default form, so 0.5
  // gives "0.5".
  if (formatPart.empty()) {
    return std::visit(
        [](const auto& v) -> std::string {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            return v;
          } else {
            return fmt::format("{}", v);
          }
        },
        arg);
  }
  const char kind = formatPart[0];
  int digits = 0;
  if (formatPart.size() > 1) {
    const auto [end, error] = std::from_chars(formatPart.data() + 1, formatPart.data() + formatPart.size(), digits);
    // The digits must reach the end of the format part, so "D2x" is refused; the cap of 30 bounds
    // the length of the padding.
    if (error != std::errc() || end != formatPart.data() + formatPart.size() || digits > 30) {
      throw FormatError("bad format \"" + std::string(formatPart) + "\" in \"" + std::string(pattern) + "\"");
    }
  } else if (kind == 'F' || kind == 'f') {
    // F without digits means two decimals; D without digits keeps 0, which adds no padding.
    digits = 2;
  }
  if (kind == 'D' || kind == 'd') {
    const auto* whole = std::get_if<std::int64_t>(&arg);
    if (whole == nullptr) {
      throw FormatError("D needs a whole number in \"" + std::string(pattern) + "\"");
    }
    // The magnitude in unsigned arithmetic, so that the most negative number has one too.
    const std::uint64_t magnitude =
        *whole < 0 ? ~static_cast<std::uint64_t>(*whole) + 1 : static_cast<std::uint64_t>(*whole);
    // The sign is added afterwards and does not count as a digit: -5 with D2 gives "-05".
    const std::string body = fmt::format("{:0{}}", magnitude, digits);
    return *whole < 0 ? "-" + body : body;
  }
  if (kind == 'F' || kind == 'f') {
    double value = 0.0;
    // Whole numbers are accepted as well: 3 with F1 gives "3.0".
    if (const auto* whole = std::get_if<std::int64_t>(&arg)) {
      value = static_cast<double>(*whole);
    } else if (const auto* fraction = std::get_if<double>(&arg)) {
      value = *fraction;
    } else {
      throw FormatError("F needs a number in \"" + std::string(pattern) + "\"");
    }
    return fmt::format("{:.{}f}", value, digits);
  }
  throw FormatError("unknown format \"" + std::string(formatPart) + "\" in \"" + std::string(pattern) + "\"");
}

}  // namespace

std::string TextFormat::Format(std::string_view pattern, std::span<const TextArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A closing brace that belongs to a placeholder is skipped below, so one met here is either
    // doubled or an error.
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw FormatError("a lone } in \"" + std::string(pattern) + "\"");
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      throw FormatError("an unclosed { in \"" + std::string(pattern) + "\"");
    }
    // In "Lv {0:D2}" the braces stand at 3 and 8, so this is "0:D2"; with the argument 7, Render
    // gets "D2" and returns "07".
    const std::string_view inside = pattern.substr(i + 1, close - i - 1);
    const std::size_t colon = inside.find(':');
    // Without a colon, find returns npos and this takes the whole inside.
    const std::string_view number = inside.substr(0, colon);
    std::size_t index = 0;
    // The index is unsigned, so from_chars refuses a minus sign and "{-1}" is an error like "{x}".
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
      throw FormatError("a placeholder without a number in \"" + std::string(pattern) + "\"");
    }
    if (index >= args.size()) {
      throw FormatError("parameter {" + std::to_string(index) + "} missing in \"" + std::string(pattern) + "\"");
    }
    out +=
        Render(args[index], colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1), pattern);
    // Continues after the closing brace, so in "{0}}}" the last two braces are read as a doubled
    // one.
    i = close;
  }
  return out;
}

}  // namespace lk
