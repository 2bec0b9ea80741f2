#pragma once

#include <optional>
#include <string>

#include "foundation/json/json_fields.h"
#include "rules/online/server/error_code.h"

namespace lk {

// The envelope of every game-server answer: a code (0 is success), the server's message and the endpoint's
// record, which may be absent.
template <class T>
struct BaseResult {
  static constexpr int SUCCESS_CODE = 0;

  int code = 0;
  std::string msg;
  std::optional<T> data;
  LK_JSON_FIELDS(BaseResult, code, msg, data)

  bool Success() const { return code == SUCCESS_CODE; }
  bool Error() const { return code != SUCCESS_CODE; }
  bool ErrorOf(ErrorCode errorCode) const { return code == static_cast<int>(errorCode); }
};

}  // namespace lk
