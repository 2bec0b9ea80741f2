// A redeemed code's reward as the server sends it: the length and the escaped base64 text of the message, read
// and checked before anything is granted.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "rules/online/server/server_dtos.h"
#include "screens/panels/profile/redeem_code_reward.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
