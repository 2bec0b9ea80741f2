#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/records/config/item_config.h"

namespace lk {

struct RedeemCodeRewardDTO;

// The reward of a redeemed code as the server sends it, read and checked before anything is granted.
namespace RedeemCodeReward {

// How far the server's time in an answer may lie from the game's own time, exclusive on both sides.
inline constexpr std::int64_t kTimestampWindowMs = 10000;

struct Decoded {
  std::int64_t serverTimestamp = 0;
  std::vector<ItemConfig> rewards;
};

// URL-unescapes the answer's text, reads it as base64 and parses the first `dataLength` bytes as the reward
// message. Throws std::runtime_error for bad text, bad base64, a length beyond the data or a message that does
// not parse.
Decoded Decode(const RedeemCodeRewardDTO& answer);
bool CheckServerTimestamp(std::int64_t serverTimestamp, std::int64_t nowMs);
// Whether the item service can grant every entry; one that it cannot means nothing is granted.
bool AllGrantable(const std::vector<ItemConfig>& rewards);
// The toast for a failed request: the three redeem codes have texts of their own, any other code is named.
std::string GetFailedTip(int code);

}  // namespace RedeemCodeReward

}  // namespace lk
