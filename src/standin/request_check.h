#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lk {

// How the stand-in server checks a signed request: the MD5 of the parameters sorted by key (empty values left
// out), then the four signature headers sorted by key, then the secret. A request whose signature headers are
// missing or whose digest differs is refused.
class RequestCheck {
 public:
  using Texts = std::map<std::string, std::string>;

  static bool VerifySignature(const Texts& params, const Texts& signatureHeaders, std::string_view appId,
                              std::string_view appSecret);
  static std::string Digest(const Texts& params, const Texts& signatureHeaders, std::string_view appSecret);
  static std::string Md5Hex(std::string_view text);
};

}  // namespace lk
