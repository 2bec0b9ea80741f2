#pragma once

#include <cstdint>
#include <string>

namespace lk {

// The bytes of a redeem code's reward message: the items of a JSON array of {id, type, number} and the server's
// time. Throws std::runtime_error when the text is not such an array.
std::string EncodeRedeemReward(const std::string& rewardsJson, std::int64_t serverTimestampMs);

}  // namespace lk
