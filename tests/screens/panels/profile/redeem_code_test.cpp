// Reading and checking a redeemed code's answer, and the window that shows what it granted.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/image.h"
#include "foundation/storage/base64_util.h"
#include "foundation/util/num_util.h"
#include "rules/backup/redeem_reward_encoder.h"
#include "rules/online/server/server_dtos.h"
#include "rules/online/server/url_codec.h"
#include "screens/panels/profile/redeem_code_reward.h"
#include "screens/panels/profile/redeem_code_reward_window.h"
#include "screens/panels/profile/redeem_code_window.h"
#include "tests/screens/panels/panels_env.h"

namespace lk::test {
namespace {

// Packs rewards and a timestamp as the server would send them: encoded bytes, then Base64, then
// URL escaping. The length is taken from the raw bytes before either text step, so it counts what
// Decode gets back after undoing both, not the characters of dataString.
RedeemCodeRewardDTO Answer(const std::string& rewardsJson, std::int64_t serverMs) {
  const std::string bytes = EncodeRedeemReward(rewardsJson, serverMs);
  RedeemCodeRewardDTO answer;
  answer.dataLength = static_cast<int>(bytes.size());
  answer.dataString = UrlCodec::Escape(Base64Util::Encode(bytes));
  return answer;
}

// A round trip: the three items differ in type and number, so a swapped order or a mixed-up field
// would show. The stamp 42 only has to come back unchanged.
TEST(RedeemCodeRewardTest, AnAnswerReadsBackIntoItsItemsInOrder) {
  const auto decoded = RedeemCodeReward::Decode(
      Answer(R"([{"id":0,"type":1,"number":50},{"id":0,"type":0,"number":12000},{"id":12,"type":5,"number":3}])", 42));
  EXPECT_EQ(decoded.serverTimestamp, 42);
  ASSERT_EQ(decoded.rewards.size(), 3u);
  EXPECT_EQ(decoded.rewards[0].type, ItemTypeEnum::DIAMOND);
  EXPECT_EQ(decoded.rewards[1].number, 12000);
  EXPECT_EQ(decoded.rewards[2].id, 12);
  EXPECT_EQ(decoded.rewards[2].type, ItemTypeEnum::MATERIAL);
}

// Each bad answer breaks one thing, and Decode must throw for it rather than return a partial
// list.
TEST(RedeemCodeRewardTest, ABrokenAnswerIsRefused) {
  RedeemCodeRewardDTO answer = Answer(R"([{"id":0,"type":0,"number":5}])", 1);
  RedeemCodeRewardDTO notBase64 = answer;
  notBase64.dataString = "%%%not base64";
  RedeemCodeRewardDTO tooLong = answer;
  // One more than the bytes that are there, so the length promises data the answer does not hold.
  tooLong.dataLength += 1;
  RedeemCodeRewardDTO negative = answer;
  negative.dataLength = -1;
  RedeemCodeRewardDTO garbage;
  garbage.dataString = Base64Util::Encode("\xff\xff\xff\xff");
  // Here the Base64 is valid and the length matches its four bytes, so the refusal has to come
  // from reading the content.
  garbage.dataLength = 4;
  for (const auto* bad : {&notBase64, &tooLong, &negative, &garbage}) {
    EXPECT_THROW(RedeemCodeReward::Decode(*bad), std::runtime_error);
  }
  // Fewer bytes than sent is what the length says: the rest is not read.
  RedeemCodeRewardDTO shorter = answer;
  shorter.dataLength = 0;
  EXPECT_TRUE(RedeemCodeReward::Decode(shorter).rewards.empty());
}

// The limit is exclusive and the same in both directions: 9999 ms ahead or behind passes, 10000 ms
// does not.
TEST(RedeemCodeRewardTest, TheServersTimeMustLieWithinTenSecondsOfOurs) {
  const std::int64_t now = 1'800'000'000'000;
  struct Case {
    std::int64_t offset;
    bool accepted;
  };
  for (const Case c : {Case{0, true}, Case{9999, true}, Case{-9999, true}, Case{10000, false}, Case{-10000, false},
                       Case{60000, false}}) {
    EXPECT_EQ(RedeemCodeReward::CheckServerTimestamp(now + c.offset, now), c.accepted) << c.offset;
  }
}

TEST(RedeemCodeRewardTest, OneItemTheGameCannotGrantRefusesTheWholeReward) {
  auto item = [](int type) {
    ItemConfig config;
    config.type = static_cast<ItemTypeEnum>(type);
    return config;
  };
  std::vector<ItemConfig> grantable;
  // The types the game can grant. The list has to pass as a whole first, or the refusals below
  // would prove nothing about the added item.
  for (int type : {0, 1, 2, 3, 5, 6, 8, 20, 21, 22}) grantable.push_back(item(type));
  EXPECT_TRUE(RedeemCodeReward::AllGrantable(grantable));
  for (int type : {7, 9, 10, 11, 99}) {
    std::vector<ItemConfig> mixed = grantable;
    // The foreign item goes in at index 3, between grantable ones, so a check of just the first or
    // last item would miss it.
    mixed.insert(mixed.begin() + 3, item(type));
    EXPECT_FALSE(RedeemCodeReward::AllGrantable(mixed)) << type;
  }
}

class RedeemWindowTest : public PanelsEnv {};

// Codes 4001 to 4003 have a text of their own. Other failures get the invalid-code text with the
// error's name behind it, or the bare number where there is no name, as for -1 and 502.
TEST_F(RedeemWindowTest, FailedRequestsNameTheirCode) {
  Start();
  const std::string invalid = Lookup("invalid_redeem_code");
  struct Case {
    int code;
    std::string tip;
  };
  const Case cases[] = {
      {4001, invalid},
      {4002, Lookup("redeem_code_usable_count_reach_limit")},
      {4003, Lookup("redeem_code_expire")},
      {500, invalid + "(ErrorCode: SERVER_ERROR)"},
      {401, invalid + "(ErrorCode: UNAUTHORIZED)"},
      {-1, invalid + "(ErrorCode: -1)"},
      {502, invalid + "(ErrorCode: 502)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RedeemCodeReward::GetFailedTip(c.code), c.tip) << c.code;
  }
}

TEST_F(RedeemWindowTest, AnEmptyCodeIsRefusedWithoutAsking) {
  Start();
  auto* window = WindowMgr::INSTANCE->Show<RedeemCodeWindow>();
  ASSERT_NE(window, nullptr);
  Wait(0.4);
  Shot("redeem_code.png");
  Tap("confirmButton");
  // No request went out: with no server a request would have named its failure code.
  EXPECT_EQ(ToastText(), Lookup("invalid_redeem_code"));
  // The refusal is a toast alone; the window stays open for another try.
  EXPECT_FALSE(window->IsClosing());
}

// Three rewards fill the cells reward0 to reward2, and the cells from reward3 on stay hidden. The
// stamp of 0 does not matter, since CheckServerTimestamp is not called here.
TEST_F(RedeemWindowTest, TheRewardWindowShowsOneCellARewardAndHidesTheRest) {
  Start();
  auto* window = WindowMgr::INSTANCE->Show<RedeemCodeRewardWindow>();
  ASSERT_NE(window, nullptr);
  const auto decoded = RedeemCodeReward::Decode(
      Answer(R"([{"id":0,"type":0,"number":12000},{"id":0,"type":1,"number":50},{"id":2,"type":22,"number":1}])", 0));
  window->UpdateData(decoded.rewards);
  Wait(0.4);
  Shot("redeem_reward.png");
  EXPECT_TRUE(Visible("reward0"));
  EXPECT_TRUE(Visible("reward2"));
  EXPECT_FALSE(Visible("reward3"));
  EXPECT_FALSE(Visible("reward4"));
  EXPECT_EQ(Text("reward0/itemNumber"), "X" + NumUtil::ConvertNumber(12000));
  // Only asks that some picture was set, so the test does not depend on the sprite's name.
  EXPECT_FALSE(driver->Find("reward0/itemImage")->GetComponent<Image>()->SpriteName().empty());
  Tap("receiveBtn");
  EXPECT_TRUE(window->IsClosing());
}

}  // namespace
}  // namespace lk::test
