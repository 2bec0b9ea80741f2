/*
 * Builds a login token as "zt" plus an MD5 hex digest over the open id and the secret, and
 * verifies one by building it again.
 */
#include "standin/zt_token.h"

#include <openssl/crypto.h>

#include "standin/request_check.h"

namespace lk {

std::string ZtToken::Issue(std::string_view openid, std::string_view appSecret) {
  return "zt" + RequestCheck::Md5Hex("login:" + std::string(openid) + ":" + std::string(appSecret));
}

bool ZtToken::Verify(std::string_view token, std::string_view openid, std::string_view appSecret) {
  if (openid.empty()) {
    return false;
  }
  const std::string expected = Issue(openid, appSecret);
  // The sizes must match first, since CRYPTO_memcmp reads expected.size() bytes from both sides.
  return token.size() == expected.size() && CRYPTO_memcmp(token.data(), expected.data(), expected.size()) == 0;
}

}  // namespace lk
