/*
 * Decodes query strings and form bodies into key and value pairs, in order and with repeated keys
 * kept. DecodePairs cuts at "&" and the first "=" before Unescape runs on each half, so an escaped
 * "%26" or "%3D" stays part of its text.
 */
#include "standin/form_decoding.h"

namespace lk {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> FormDecoding::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // "%41" gives 4 * 16 + 1 = 65, the letter A, while a text ending in "%4" is refused before
      // it is read past its end.
      if (i + 2 >= text.size() || HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0) {
        return std::nullopt;
      }
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<FormDecoding::Fields> FormDecoding::DecodePairs(std::string_view text) {
  Fields fields;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view pair = text.substr(start, end - start);
    start = end + 1;
    // Stray "&" signs are skipped, but a pair with an empty key, such as "=v", fails the whole
    // text.
    if (pair.empty()) {
      continue;
    }
    const std::size_t equals = pair.find('=');
    auto key = Unescape(pair.substr(0, equals));
    auto value = Unescape(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    if (!key || !value || key->empty()) {
      return std::nullopt;
    }
    fields.emplace_back(std::move(*key), std::move(*value));
  }
  return fields;
}

}  // namespace lk
