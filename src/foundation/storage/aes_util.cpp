/*
 * Encrypts and decrypts byte strings with OpenSSL, with a base64 layer on top for text storage.
 * Encrypt and Decrypt wrap EncryptBytes and DecryptBytes, and both directions meet in Run. A
 * failed encryption throws, while input that cannot be decrypted gives nothing; a key of the wrong
 * length throws from Run either way.
 */
#include "foundation/storage/aes_util.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "foundation/storage/base64_util.h"

namespace lk {
namespace {

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

std::optional<std::string> Run(std::string_view input, const std::string& key, bool encrypt) {
  if (key.size() != AesUtil::EXPECT_KEY_LENGTH) {
    throw std::invalid_argument("the cipher key must be 32 bytes");
  }
  // The smart pointer frees the context on the early returns below as well.
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) {
    throw std::bad_alloc();
  }
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes: 32 bytes of plain text become 48, which is exactly this size.
  // Decryption needs less.
  std::string out(input.size() + 16, '\0');
  int written = 0;
  if (EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                       reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int last = 0;
  // Writes behind the bytes already produced. Encrypting, it adds the padded last block;
  // decrypting, it checks and strips the padding, which is where a wrong key usually shows.
  if (EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
  return out;
}

}  // namespace

// A 3-character key needs at least 29 characters of `append`; a key of 32 or more ignores it. The
// ASCII check comes after the cut, so characters past the 32nd do not matter.
std::string AesUtil::FixKeyLength(const std::string& key, const std::string& append) {
  std::string fixed = key;
  if (fixed.size() < EXPECT_KEY_LENGTH) {
    fixed += append;
  }
  if (fixed.size() < EXPECT_KEY_LENGTH) {
    throw std::invalid_argument("the storage key and its filler are too short");
  }
  fixed.resize(EXPECT_KEY_LENGTH);
  for (const char c : fixed) {
    if (static_cast<unsigned char>(c) > 0x7F) {
      throw std::invalid_argument("the storage key and its filler must be ASCII");
    }
  }
  return fixed;
}

std::string AesUtil::Encrypt(std::string_view plainText, const std::string& key) {
  return Base64Util::Encode(EncryptBytes(plainText, key));
}

std::optional<std::string> AesUtil::Decrypt(std::string_view base64, const std::string& key) {
  const std::optional<std::string> cipher = Base64Util::Decode(base64);
  if (!cipher) {
    return std::nullopt;
  }
  return DecryptBytes(*cipher, key);
}

std::string AesUtil::EncryptBytes(std::string_view plain, const std::string& key) {
  std::optional<std::string> out = Run(plain, key, true);
  if (!out) {
    throw std::runtime_error("encryption failed");
  }
  return std::move(*out);
}

std::optional<std::string> AesUtil::DecryptBytes(std::string_view cipher, const std::string& key) {
  // Even an empty plain text encrypts to one 16-byte block, so genuine cipher text is a non-empty
  // multiple of 16.
  if (cipher.empty() || cipher.size() % 16 != 0) {
    return std::nullopt;
  }
  return Run(cipher, key, false);
}

}  // namespace lk
