/*
 * Scrambles a text and restores it through the same helper, since applying XOR twice gives back
 * the original.
 */
#include "foundation/util/string_mix_util.h"

#include <optional>
#include <stdexcept>

#include "foundation/storage/base64_util.h"

namespace lk {
namespace {

std::string Mixed(std::string text) {
  for (char& c : text) {
    // 'A' (0x41) becomes 'k' (0x6B), but '+' (0x2B) becomes the control character 0x01, so Encode
    // applies base64 again afterwards.
    c = static_cast<char>(c ^ StringMixUtil::MIX_CHAR);
  }
  return text;
}

std::string DecodeOrThrow(std::string_view text) {
  std::optional<std::string> bytes = Base64Util::Decode(text);
  if (!bytes) {
    throw std::invalid_argument("the scrambled text is not base64");
  }
  return std::move(*bytes);
}

}  // namespace

std::string StringMixUtil::Encode(std::string_view text) { return Base64Util::Encode(Mixed(Base64Util::Encode(text))); }

std::string StringMixUtil::Decode(std::string_view mix) { return DecodeOrThrow(Mixed(DecodeOrThrow(mix))); }

}  // namespace lk
