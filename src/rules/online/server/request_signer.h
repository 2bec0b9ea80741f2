#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lk {

class ParamMap;

// Signs a game-server request. The signature is the MD5 of the request's parameters and four signature headers,
// each group sorted by key on its own, followed by the secret; it covers the values before any escaping. The
// secret enters only the digest: it is never sent and never logged.
class RequestSigner {
 public:
  static constexpr std::string_view APPID_KEY = "appid";
  static constexpr std::string_view TIMESTAMP_KEY = "timestamp";
  static constexpr std::string_view SUBJECT_KEY = "subject";
  static constexpr int SUBJECT_LENGTH = 16;
  static constexpr std::string_view SIGN_TYPE_KEY = "stype";
  static constexpr std::string_view SIGN_TYPE = "MD5";
  static constexpr std::string_view SIGN_KEY = "sign";
  static constexpr std::string_view APP_SECRET = "appsecret";

  // The five signature headers (appid, timestamp, subject, stype, sign), then the pairs of `extraHeaders` (may be
  // null) in their order. An extra header that repeats one of the five is logged and replaces its value.
  static ParamMap Sign(const ParamMap* extraHeaders, const ParamMap& params, std::string_view appId,
                       std::string_view appSecret, std::int64_t timestampMs, std::string_view subject);
  // The signature of `params` under the four headers appid, timestamp, subject and stype.
  static std::string GetSign(const ParamMap& signHeaders, const ParamMap& params, std::string_view appSecret);
  // Keys in ascending byte order, pairs with an empty value left out, "key=value" joined by "&", nothing escaped.
  static std::string Query(const ParamMap& params);
  // 32 lower-case hex digits.
  static std::string Md5(std::string_view text);
};

}  // namespace lk
