/*
 * Percent-escapes text for queries and form bodies, and reverses it, one byte at a time. Escape
 * and FormEscape share EscapeWith and differ only in what they write for a space. EncodeForm
 * escapes its pairs itself, while BuildUrl copies them raw.
 */
#include "rules/online/server/url_codec.h"

#include <string_view>

#include "rules/online/server/param_map.h"

namespace lk {
namespace {

// The percent sign has to be in this set: without it the literal text %41 would pass unchanged and
// Unescape would turn it into A.
constexpr std::string_view RESERVED = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr char HEX_DIGITS[] = "0123456789abcdef";

bool MustEscape(unsigned char byte) {
  return byte < 0x20 || byte > 0x7E || RESERVED.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string EscapeWith(std::string_view text, std::string_view space) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Space is 0x20, which MustEscape lets through, so it has to be caught first.
    if (byte == ' ') {
      out += space;
    } else if (MustEscape(byte)) {
      out += '%';
      // The high half goes first: byte 0xE4 gives %e4.
      out += HEX_DIGITS[byte >> 4];
      out += HEX_DIGITS[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UrlCodec::Escape(std::string_view text) { return EscapeWith(text, "+"); }

std::string UrlCodec::FormEscape(std::string_view text) { return EscapeWith(text, "%20"); }

std::string UrlCodec::Unescape(std::string_view text) {
  if (text.find_first_of("%+") == std::string_view::npos) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // Skips the two digits just used, so %2541 gives %41 and is not decoded a second time.
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string UrlCodec::EncodeForm(const ParamMap& fields) {
  std::string out;
  for (const auto& [key, value] : fields) {
    // Each pair writes at least its "=", so an empty output means the first pair even when a key
    // is empty.
    if (!out.empty()) {
      out += '&';
    }
    out += FormEscape(key);
    out += '=';
    out += FormEscape(value);
  }
  return out;
}

std::string UrlCodec::BuildUrl(std::string_view url, const ParamMap* query) {
  std::string out(url);
  if (query == nullptr) {
    return out;
  }
  out += url.find('?') == std::string_view::npos ? '?' : '&';
  // The output already holds the URL, so a flag has to mark the first pair.
  bool first = true;
  for (const auto& [key, value] : *query) {
    if (!first) {
      out += '&';
    }
    first = false;
    out += key;
    out += '=';
    out += value;
  }
  return out;
}

}  // namespace lk
