#pragma once

#include <string>

#include "foundation/json/json_fields.h"

namespace lk {

// The account that a login through the publisher's SDK yields.
struct PlatformUser {
  std::string userName;
  std::string openid;
  std::string token;
  std::string code;
  std::string extJson;
  int phoneActive = -1;
  LK_JSON_FIELDS(PlatformUser, userName, openid, token, code, extJson, phoneActive)
};

// Which SDK logs in and out: none (a fixed test account) or the publisher's.
enum class SdkPlatform { DEFAULT = 0, ZELTO = 1 };

}  // namespace lk
