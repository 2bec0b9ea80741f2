/*
 * Scans a format text once from left to right, copying plain characters and replacing each
 * placeholder. A placeholder is cut into number, width and format part; Apply turns the chosen
 * parameter into text and Pad then fills it to the width. Problems found on the way are thrown as
 * Failure and caught in Format, which drops the partial output and returns the message.
 */
#include "foundation/util/text_format.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace lk {
namespace {

struct Failure {
  std::string message;
};

std::string Digits(std::int64_t value, int minimum) {
  // The smallest 64-bit number has no positive counterpart, so 1 is added before negating and
  // again afterwards as unsigned.
  std::string digits = value < 0 ? std::to_string(-(value + 1) + 1ULL) : std::to_string(value);
  if (static_cast<int>(digits.size()) < minimum) {
    digits.insert(0, static_cast<std::size_t>(minimum - static_cast<int>(digits.size())), '0');
  }
  // The sign is added after the zeros and does not count as a digit: -5 with a minimum of 3 gives
  // "-005".
  return value < 0 ? "-" + digits : digits;
}

std::string FixedDecimals(double value, int decimals) {
  // Halves are rounded away from zero.
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  // A small negative number can round to minus zero: -0.04 with one decimal would show "-0.0", so
  // zero is written without a sign.
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Apply(const TextFormat::Arg& arg, std::string_view spec) {
  // Tested before the format part is looked at, so even an unknown part is no failure for a text.
  if (const auto* text = std::get_if<std::string>(&arg)) {
    return *text;
  }
  if (spec.empty()) {
    if (const auto* whole = std::get_if<std::int64_t>(&arg)) {
      return std::to_string(*whole);
    }
    return fmt::format("{}", std::get<double>(arg));
  }
  const char kind = spec[0];
  // -1 means that no count was given; D then takes 1 digit and F 2 decimals.
  int precision = -1;
  if (spec.size() > 1) {
    const auto result = std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
    if (result.ec != std::errc() || result.ptr != spec.data() + spec.size() || precision > 30) {
      throw Failure{"unknown format part " + std::string(spec)};
    }
  }
  if (kind == 'D' || kind == 'd') {
    const auto* whole = std::get_if<std::int64_t>(&arg);
    if (whole == nullptr) {
      throw Failure{"D needs a whole number"};
    }
    return Digits(*whole, precision < 0 ? 1 : precision);
  }
  if (kind == 'F' || kind == 'f') {
    const double value =
        std::holds_alternative<double>(arg) ? std::get<double>(arg) : static_cast<double>(std::get<std::int64_t>(arg));
    return FixedDecimals(value, precision < 0 ? 2 : precision);
  }
  throw Failure{"unknown format part " + std::string(spec)};
}

std::string Pad(std::string text, int width) {
  // A positive width puts the spaces in front and a negative one behind: "42" at width 5 gets
  // three leading spaces, at -5 three trailing ones. Longer texts are never cut.
  const std::size_t size = static_cast<std::size_t>(width < 0 ? -width : width);
  if (text.size() >= size) {
    return text;
  }
  const std::string fill(size - text.size(), ' ');
  return width < 0 ? text + fill : fill + text;
}

}  // namespace

TextFormat::Result TextFormat::Format(std::string_view format, const std::vector<Arg>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  try {
    for (std::size_t i = 0; i < format.size(); ++i) {
      const char c = format[i];
      if (c == '}') {
        if (i + 1 < format.size() && format[i + 1] == '}') {
          out += '}';
          ++i;
          continue;
        }
        throw Failure{"a lone } at " + std::to_string(i)};
      }
      if (c != '{') {
        out += c;
        continue;
      }
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      // The first closing brace ends the placeholder. In "{0}}}" the remaining two then form one
      // literal brace after the value.
      const std::size_t close = format.find('}', i);
      if (close == std::string_view::npos) {
        throw Failure{"an unclosed { at " + std::to_string(i)};
      }
      std::string_view item = format.substr(i + 1, close - i - 1);
      std::string_view spec;
      // The format part is split off first, then the width: "1,-6:F1" leaves "F1" as format, -6 as
      // width and 1 as parameter number.
      if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
        spec = item.substr(colon + 1);
        item = item.substr(0, colon);
      }
      int width = 0;
      if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
        const std::string_view widthText = item.substr(comma + 1);
        const auto result = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
        if (result.ec != std::errc() || result.ptr != widthText.data() + widthText.size() || widthText.empty()) {
          throw Failure{"a malformed width at " + std::to_string(i)};
        }
        item = item.substr(0, comma);
      }
      std::size_t index = 0;
      // The number is read as unsigned and must fill the whole item, so "-1", "1x" and " 1" are
      // all malformed.
      const auto result = std::from_chars(item.data(), item.data() + item.size(), index);
      if (result.ec != std::errc() || result.ptr != item.data() + item.size() || item.empty()) {
        throw Failure{"a malformed placeholder at " + std::to_string(i)};
      }
      if (index >= args.size()) {
        throw Failure{"no parameter " + std::to_string(index) + " (" + std::to_string(args.size()) + " given)"};
      }
      out += Pad(Apply(args[index], spec), width);
      // Stops on the closing brace; the loop's own step moves past it.
      i = close;
    }
  } catch (const Failure& failure) {
    return {std::nullopt, failure.message};
  }
  return {std::move(out), ""};
}

TextFormat::Result TextFormat::Format(std::string_view format, const std::vector<std::string>& args) {
  // Each string becomes a text parameter, so a format part has no effect in this overload.
  std::vector<Arg> converted(args.begin(), args.end());
  return Format(format, converted);
}

}  // namespace lk
