/*
 * Recomputes a request's signature from its contents and compares it with the one sent.
 * VerifySignature picks out the signed headers, Digest joins them with the parameters and the
 * secret, and Md5Hex turns the text into lowercase hex.
 */
#include "standin/request_check.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace lk {
namespace {

constexpr std::array<const char*, 4> SIGNED_HEADERS = {"appid", "stype", "subject", "timestamp"};

void AppendSorted(std::string& out, const RequestCheck::Texts& texts) {
  bool first = true;
  for (const auto& [key, value] : texts) {  // std::map keeps keys in byte order
    if (value.empty()) {
      continue;
    }
    if (!first) {
      out += '&';
    }
    first = false;
    out += key;
    out += '=';
    out += value;
  }
}

bool AllDigits(std::string_view text) {
  if (text.empty()) {
    return false;
  }
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string RequestCheck::Digest(const Texts& params, const Texts& signatureHeaders, std::string_view appSecret) {
  std::string text;
  AppendSorted(text, params);
  // The separator is added only when parameters were written: a=1 with an empty b gives "a=1&"
  // before the headers, and no parameters give none.
  if (!text.empty()) {
    text += '&';
  }
  AppendSorted(text, signatureHeaders);
  text += "&appsecret=";
  text += appSecret;
  return Md5Hex(text);
}

bool RequestCheck::VerifySignature(const Texts& params, const Texts& headers, std::string_view appId,
                                   std::string_view appSecret) {
  Texts signedHeaders;
  for (const char* name : SIGNED_HEADERS) {
    const auto found = headers.find(name);
    // An empty header is refused like a missing one. Past this loop the four names are all in
    // signedHeaders, so the index lookups below insert nothing.
    if (found == headers.end() || found->second.empty()) {
      return false;
    }
    signedHeaders.emplace(name, found->second);
  }
  const auto sign = headers.find("sign");
  if (sign == headers.end() || signedHeaders["appid"] != appId || signedHeaders["stype"] != "MD5" ||
      !AllDigits(signedHeaders["timestamp"])) {
    return false;
  }
  // Only the four signed headers go in, so "sign" itself and other headers do not affect the
  // digest.
  const std::string expected = Digest(params, signedHeaders, appSecret);
  // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both sides;
  // its running time does not depend on where they differ.
  return sign->second.size() == expected.size() &&
         CRYPTO_memcmp(sign->second.data(), expected.data(), expected.size()) == 0;
}

std::string RequestCheck::Md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 digest failed");
  }
  constexpr char HEX_DIGITS[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += HEX_DIGITS[digest[i] >> 4];
    out += HEX_DIGITS[digest[i] & 0x0F];
  }
  return out;
}

}  // namespace lk
