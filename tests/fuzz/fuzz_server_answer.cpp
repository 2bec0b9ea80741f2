// The game server's answers, as the client reads them: the envelope {code, msg, data} around each answer's
// record. The first byte picks the request whose answer the rest is.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"

#include "foundation/json/json_util.h"
#include "rules/online/server/base_result.h"
#include "rules/online/server/config_dtos.h"
#include "rules/online/server/server_dtos.h"
#include "rules/records/model/record_json.h"

namespace {

template <class T>
void Read(const std::string& body) {
  try {
    const std::optional<lk::BaseResult<T>> result = lk::JsonUtil::ToObject<lk::BaseResult<T>>(body, true);
    // What was read can be written again: the client logs every answer it reads this way.
    if (result) lk::JsonUtil::ToString(*result);
  } catch (const std::exception&) {
    // A refused answer is the client's failure path.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The readers log what they refuse; a run of millions of inputs keeps that out of the way.
  static const bool quiet = (lk::Log::SetEnabled(false), lk::Log::ToFile("/dev/null"), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 9) {
    case 0: Read<lk::LoginDTO>(body); break;
    case 1: Read<lk::UserBackupDataDTO>(body); break;
    case 2: Read<lk::RedeemCodeRewardDTO>(body); break;
    case 3: Read<lk::TradeOrderDTO>(body); break;
    case 4: Read<lk::GetAllProductDTO>(body); break;
    case 5: Read<lk::GetTradeOrderListDTO>(body); break;
    case 6: Read<lk::GetSyncTimeDTO>(body); break;
    case 7: Read<lk::GetVersionConfigListDTO>(body); break;
    default: Read<lk::GetAdConfigListDTO>(body); break;
  }
  return 0;
}
