#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lk {

// The store's cipher: AES-256 in ECB mode with PKCS#7 padding, written as base64. ECB without an initialisation
// vector is weak, but it is the form in which every saved game already lies, so it stays.
class AesUtil {
 public:
  static constexpr std::size_t EXPECT_KEY_LENGTH = 32;

  // The key text filled up with `append` when shorter than 32 characters, then cut to 32. Throws
  // std::invalid_argument when the result is not 32 ASCII characters.
  static std::string FixKeyLength(const std::string& key, const std::string& append);

  // `key` is the 32-byte result of FixKeyLength.
  static std::string Encrypt(std::string_view plainText, const std::string& key);
  // Nothing when `base64` is not base64 or does not decrypt with this key.
  static std::optional<std::string> Decrypt(std::string_view base64, const std::string& key);

  static std::string EncryptBytes(std::string_view plain, const std::string& key);
  static std::optional<std::string> DecryptBytes(std::string_view cipher, const std::string& key);
};

}  // namespace lk
