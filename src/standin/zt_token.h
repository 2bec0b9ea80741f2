#pragma once

#include <string>
#include <string_view>

namespace lk {

// The publisher login token of the stand-ins: the stand-in SDK issues it for an open id, and the stand-in server
// accepts it for that open id only. Both derive it from the shared signing secret, so neither keeps a list.
class ZtToken {
 public:
  static std::string Issue(std::string_view openid, std::string_view appSecret);
  static bool Verify(std::string_view token, std::string_view openid, std::string_view appSecret);
};

}  // namespace lk
