#pragma once

namespace lk {

// The codes of the game server's answers besides success (0), which callers compare failure codes with.
enum class ErrorCode {
  UNAUTHORIZED = 401,
  SERVER_ERROR = 500,
  NOT_FOUND = 404,
  ORDER_NOT_EXIST = 3101,
  ORDER_STATE_CHANGE = 3102,
  INVALID_REDEEM_CODE = 4001,
  REDEEM_CODE_REACH_LIMIT = 4002,
  REDEEM_CODE_EXPIRE = 4003,
};

class ErrorCodeExtension {
 public:
  static constexpr bool EqualInt(ErrorCode code, int codeInt) { return static_cast<int>(code) == codeInt; }
};

}  // namespace lk
