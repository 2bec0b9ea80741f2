/*
 * Non-template half of the JSON code, called by the templates in json_util.h. Reading goes through
 * Parse, which builds a library tree; writing mostly skips the tree, as the Append functions add
 * finished JSON text to the end of the caller's string, and Dump serves values that a converter
 * built as a tree. The functions keep no state between calls.
 */
#include "foundation/json/json_util.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "foundation/util/log.h"
#include "foundation/util/token_mask.h"

namespace lk::json_detail {

Json Parse(std::string_view content) {
  try {
    // The last two arguments make the library throw on bad input and skip comments in the text.
    return Json::parse(content.begin(), content.end(), nullptr, true, true);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's own message quotes the text it read last, which may be a secret: only the place is kept.
    throw JsonError("not JSON at byte " + std::to_string(error.byte));
  }
}

std::string Dump(const Json& json) {
  // A text that is not valid UTF-8 is written with replacement characters rather than failing the whole record.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendString(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20) {
            out += "\\u00";
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    // A well-formed UTF-8 sequence is copied; anything else becomes one replacement character.
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if ((c & 0xE0) == 0xC0) {
      length = 2;
      lowest = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      lowest = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      lowest = 0x10000;
    }
    bool valid = length != 0 && i + length <= text.size();
    // The mask keeps the payload bits of the lead byte, and each following byte adds six more. For
    // E2 82 AC, 0xE2 & 0x0F is 2, then 0x82, then 0x20AC.
    std::uint32_t code = valid ? (c & (0x7F >> length)) : 0;
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (C0 AF decodes to 0x2F, below 0x80), surrogates and values past the
    // Unicode range.
    valid = valid && code >= lowest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out.append(REPLACEMENT);
      // Only one byte is skipped, so valid text right after a broken sequence survives; a cut-off
      // E2 82 yields two replacement characters.
      ++i;
    }
  }
  out += '"';
}

namespace {

// A number text that stays a floating-point number when read back ("2.0", not "2").
void AppendFloatingText(std::string& out, const char* begin, const char* end) {
  const std::string_view text(begin, static_cast<std::size_t>(end - begin));
  out.append(text);
  if (text.find_first_of(".eEn") == std::string_view::npos) {
    out += ".0";
  }
}

}  // namespace

void AppendDouble(std::string& out, double value) {
  // JSON has no spelling for these values. ReadFloat turns the null into not-a-number, so an
  // infinity does not survive a round trip.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  // Without a precision, to_chars gives the shortest text that reads back to the same value; it
  // fits in 32 characters and has no terminator, hence result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  AppendFloatingText(out, buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  // Must stay the float overload: widened to double first, 0.1f would come out as
  // 0.10000000149011612.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  AppendFloatingText(out, buffer, result.ptr);
}

void AppendJson(std::string& out, const Json& json) { out += Dump(json); }

std::string DemangledName(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  if (status != 0 || readable == nullptr) {
    // The raw name still identifies the type in a log line.
    return mangled;
  }
  std::string name = readable;
  std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler hands out malloc'd text
  return name;
}

void LogWriteFailure(const std::string& message, const std::string& typeName) {
  Log::Error("SerializeToString fail, e:{0}, obj:[{1}]", message, typeName);
}

void LogReadFailure(const std::string& message, std::string_view content) {
  // The content may be a whole stored document, so it passes through MaskTokens before it is
  // logged.
  Log::Error("DeserializeFromString fail, e:{0}, content:[{1}]", message, MaskTokens(content));
}

// Folds ASCII letters only, independent of locale; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') {
      x = static_cast<char>(x - 'A' + 'a');
    }
    if (y >= 'A' && y <= 'Z') {
      y = static_cast<char>(y - 'A' + 'a');
    }
    if (x != y) {
      return false;
    }
  }
  return true;
}

}  // namespace lk::json_detail
