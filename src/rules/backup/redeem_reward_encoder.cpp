/*
 * Parses a JSON reward list and packs it, in order, with the server time into serialized protobuf
 * bytes. The result is binary and may contain zero bytes, so its size must travel with it.
 */
#include "rules/backup/redeem_reward_encoder.h"

#include <stdexcept>
#include <vector>

#include "foundation/json/json_util.h"
#include "rules/proto/RedeemCodeRewardData.pb.h"

namespace lk {
namespace {

struct RewardEntry {
  int id = 0;
  int type = 0;
  int number = 0;
  LK_JSON_FIELDS(RewardEntry, id, type, number)
};

}  // namespace

std::string EncodeRedeemReward(const std::string& rewardsJson, std::int64_t serverTimestampMs) {
  std::vector<RewardEntry> entries;
  try {
    JsonUtil::ToObject(rewardsJson, entries, true);
  } catch (const std::exception& error) {
    // Parser errors are rethrown as one type, keeping their text after a fixed prefix.
    throw std::runtime_error(std::string("unreadable rewards: ") + error.what());
  }
  ProtoPackage::RewardsMessage message;
  message.set_servertimestamp(serverTimestampMs);
  for (const RewardEntry& entry : entries) {
    ProtoPackage::ItemConfigMessage& item = *message.add_rewardslist();
    item.set_id(entry.id);
    item.set_type(entry.type);
    item.set_number(entry.number);
  }
  return message.SerializeAsString();
}

}  // namespace lk
