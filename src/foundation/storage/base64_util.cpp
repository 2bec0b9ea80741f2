/*
 * Wraps OpenSSL's block base64 calls for strings of any bytes. Decode checks the form itself
 * before calling the library, then removes the bytes that stand for padding.
 */
#include "foundation/storage/base64_util.h"

#include <openssl/evp.h>

namespace lk {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Util::Encode(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes give 4 * (6 / 3) = 8 characters. The library also writes a
  // closing NUL, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::optional<std::string> Base64Util::Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return std::nullopt;
  }
  std::size_t padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '=') {
      // '=' may stand only in the last two places, for 8 characters at index 6 or 7.
      if (i + 2 < text.size()) {
        return std::nullopt;
      }
      ++padding;
    } else if (!IsAlphabet(c) || padding > 0) {
      return std::nullopt;
    }
  }
  if (text.empty()) {
    return std::string();
  }
  std::string out(3 * (text.size() / 4), '\0');
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (written < 0 || static_cast<std::size_t>(written) < padding) {
    return std::nullopt;
  }
  // The library counts padding as zero bytes: "QQ==" decodes to 3, less 2 leaves the single byte
  // "A".
  out.resize(static_cast<std::size_t>(written) - padding);
  return out;
}

}  // namespace lk
