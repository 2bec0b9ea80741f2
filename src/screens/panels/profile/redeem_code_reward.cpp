/*
 * Turns a redeem answer into a list of rewards and offers the checks to run before granting them.
 * Decode goes from escaped text to bytes to a protobuf message to ItemConfig entries, and throws
 * at the first step that fails. The time and type checks are separate calls that Decode does not
 * make, so its caller has to run them.
 */
#include "screens/panels/profile/redeem_code_reward.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/localization/localization_mgr.h"
#include "foundation/storage/base64_util.h"
#include "rules/online/server/error_code.h"
#include "rules/online/server/server_dtos.h"
#include "rules/online/server/url_codec.h"
#include "rules/proto/RedeemCodeRewardData.pb.h"

namespace lk::RedeemCodeReward {

Decoded Decode(const RedeemCodeRewardDTO& answer) {
  // Unescaping comes first, since escapes such as %2B contain a character that is not in the
  // base64 alphabet.
  const std::optional<std::string> bytes = Base64Util::Decode(UrlCodec::Unescape(answer.dataString));
  if (!bytes) {
    throw std::runtime_error("the reward is not base64");
  }
  // Guards the parse below, which reads `dataLength` bytes from the buffer. With 10 decoded bytes,
  // a length of 12 throws, while 8 parses the first 8 and ignores the rest.
  if (answer.dataLength < 0 || static_cast<std::size_t>(answer.dataLength) > bytes->size()) {
    throw std::runtime_error(fmt::format("the reward claims {} bytes of {}", answer.dataLength, bytes->size()));
  }
  ProtoPackage::RewardsMessage message;
  if (!message.ParseFromArray(bytes->data(), answer.dataLength)) {
    throw std::runtime_error("the reward message does not parse");
  }
  Decoded decoded;
  decoded.serverTimestamp = message.servertimestamp();
  for (const ProtoPackage::ItemConfigMessage& entry : message.rewardslist()) {
    ItemConfig item;
    item.id = entry.id();
    // The cast accepts any number, listed in the enum or not; AllGrantable sorts out the ones
    // without a case.
    item.type = static_cast<ItemTypeEnum>(entry.type());
    item.number = entry.number();
    decoded.rewards.push_back(item);
  }
  return decoded;
}

bool CheckServerTimestamp(std::int64_t serverTimestamp, std::int64_t nowMs) {
  // At `nowMs` 50000, times from 40001 to 59999 pass; 40000 and 60000 fail.
  return nowMs - kTimestampWindowMs < serverTimestamp && serverTimestamp < nowMs + kTimestampWindowMs;
}

bool AllGrantable(const std::vector<ItemConfig>& rewards) {
  for (const ItemConfig& item : rewards) {
    // Compared as plain numbers: types 1 and 5 together pass, 1 and 4 fail at the 4, and an empty
    // list passes.
    switch (static_cast<int>(item.type)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 5:
      case 6:
      case 8:
      case 20:
      case 21:
      case 22: break;
      default: return false;
    }
  }
  return true;
}

namespace {

std::string CodeName(int code) {
  switch (code) {
    case static_cast<int>(ErrorCode::UNAUTHORIZED): return "UNAUTHORIZED";
    case static_cast<int>(ErrorCode::NOT_FOUND): return "NOT_FOUND";
    case static_cast<int>(ErrorCode::SERVER_ERROR): return "SERVER_ERROR";
    case static_cast<int>(ErrorCode::ORDER_NOT_EXIST): return "ORDER_NOT_EXIST";
    case static_cast<int>(ErrorCode::ORDER_STATE_CHANGE): return "ORDER_STATE_CHANGE";
    default: return std::to_string(code);
  }
}

}  // namespace

std::string GetFailedTip(int code) {
  LocalizationMgr& texts = LocalizationMgr::INSTANCE;
  switch (code) {
    case static_cast<int>(ErrorCode::INVALID_REDEEM_CODE): return texts.GetLocalizationText("invalid_redeem_code");
    case static_cast<int>(ErrorCode::REDEEM_CODE_REACH_LIMIT):
      return texts.GetLocalizationText("redeem_code_usable_count_reach_limit");
    case static_cast<int>(ErrorCode::REDEEM_CODE_EXPIRE): return texts.GetLocalizationText("redeem_code_expire");
    default:
      // Reuses the invalid-code text and appends the cause, for example "(ErrorCode: NOT_FOUND)",
      // or the bare number if CodeName has no name for it.
      return fmt::format("{0}(ErrorCode: {1})", texts.GetLocalizationText("invalid_redeem_code"), CodeName(code));
  }
}

}  // namespace lk::RedeemCodeReward
