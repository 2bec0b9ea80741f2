// A redeemed code's reward as the server sends it: the length and the escaped base64 text of the message, read
// and checked before anything is granted.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/log.h"

#include "rules/online/server/server_dtos.h"
#include "screens/panels/profile/redeem_code_reward.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The readers log what they refuse; a run of millions of inputs keeps that out of the way.
  static const bool quiet = (lk::Log::SetEnabled(false), lk::Log::ToFile("/dev/null"), true);
  (void)quiet;
  if (size < 4) return 0;
  lk::RedeemCodeRewardDTO answer;
  std::memcpy(&answer.dataLength, data, sizeof answer.dataLength);
  answer.dataString.assign(reinterpret_cast<const char*>(data) + 4, size - 4);
  try {
    const lk::RedeemCodeReward::Decoded decoded = lk::RedeemCodeReward::Decode(answer);
    lk::RedeemCodeReward::CheckServerTimestamp(decoded.serverTimestamp, 1'767'000'000'000);
  } catch (const std::exception&) {
    // A reward that does not read grants nothing.
  }
  return 0;
}
