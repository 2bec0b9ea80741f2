// Products, redeem codes, offered tables and reports, all from data files or recorded as they come.

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/standin/server_fixture.h"

namespace lk {
namespace {

using StandinCatalogTest = ServerFixture;

TEST_F(StandinCatalogTest, ProductListIsTheDataFile) {
  Login("alice", "g");
  Outcome<GetAllProductDTO> out;
  auto [ok, fail] = Into(out);
  client->GetProductList(ok, fail);
  ASSERT_TRUE(out.value);
  ASSERT_EQ(out.value->productList.size(), 2u);
  const ProductDTO& bag = out.value->productList[0];
  EXPECT_EQ(bag.id, 1001);
  EXPECT_EQ(bag.category, ProductCategoryEnum::RECHARGE);
  EXPECT_EQ(bag.type, ProductTypeEnum::FIRST_RECHARGE_BAG);
  EXPECT_EQ(bag.canBuyTime, 1);
  EXPECT_EQ(bag.itemConfig, "{\"type\":20,\"id\":10,\"number\":1}");
  EXPECT_DOUBLE_EQ(bag.discount, 0.2);
}

TEST_F(StandinCatalogTest, RedeemCodesGiveTheirRewardOrSayWhyNot) {
  Login("alice", "g");
  auto use = [this](const std::string& code) {
    Outcome<RedeemCodeRewardDTO> out;
    auto [ok, fail] = Into(out);
    client->UseRedeemCode(code, "zelto_hw", nowMs, "1.0.0", ok, fail);
    EXPECT_EQ(out.calls, 1);
    return out.ok ? 0 : out.code;
  };
  EXPECT_EQ(use("LANTERN"), 0);
  struct Case {
    const char* code;
    int expected;
  };
  // A code matches in any case and with blanks around it, and it is still the one code that was used.
  const Case refusals[] = {{"LANTERN", 4002}, {"lantern", 4002}, {" Lantern\t", 4002}, {"\xe3\x80\x80lantern", 4002},
                           {"", 4001},        {"   ", 4001},     {"NOPE", 4001},       {"LAN TERN", 4001}};
  for (const Case& c : refusals) {
    EXPECT_EQ(use(c.code), c.expected) << c.code;
  }
  EXPECT_EQ(use("ONLYONE"), 0);
  EXPECT_EQ(use("OLDYEAR"), 0);
  EXPECT_EQ(use("TWICE"), 0);
  EXPECT_EQ(use("TWICE"), 0);  // not once per account, but twice in all
  EXPECT_EQ(use("TWICE"), 4002);

  Login("bob", "b");
  EXPECT_EQ(use("lantern "), 0);
  EXPECT_EQ(use("OnlyOne"), 4002);  // Alice took its one use
  nowMs = 1800000000000;
  EXPECT_EQ(use("OLDYEAR"), 4003);
  RestartServer();
  EXPECT_EQ(use("LANTERN"), 4002);
}

TEST_F(StandinCatalogTest, ARewardIsStampedWithTheServersTimeAndFramedAsTheGameReadsIt) {
  Login("alice", "g");
  // Without an encoder the items come back as the data file lists them.
  nowMs = 1767000000777;
  Outcome<RedeemCodeRewardDTO> plain;
  auto [p1, p2] = Into(plain);
  client->UseRedeemCode("LANTERN", "zelto_hw", nowMs, "1.0.0", p1, p2);
  ASSERT_TRUE(plain.ok);
  const auto answer = nlohmann::json::parse(transport->lastResponse);
  EXPECT_EQ(answer["data"]["serverTimestamp"], 1767000000777);
  EXPECT_EQ(answer["data"]["rewards"][1]["type"], 22);

  std::string seenItems;
  std::int64_t seenTime = 0;
  rewardEncoder = [&](const std::string& items, std::int64_t serverTimestampMs) {
    seenItems = items;
    seenTime = serverTimestampMs;
    return std::string("\xfb\xff\x00\x01", 4);  // base64 "+/8AAQ==", every character escaping changes
  };
  RestartServer();
  Login("bob", "b");
  nowMs = 1767000000999;
  Outcome<RedeemCodeRewardDTO> framed;
  auto [f1, f2] = Into(framed);
  client->UseRedeemCode("LANTERN", "zelto_hw", nowMs, "1.0.0", f1, f2);
  ASSERT_TRUE(framed.value);
  EXPECT_EQ(framed.value->dataLength, 4);
  EXPECT_EQ(framed.value->dataString, "%2b%2f8AAQ%3d%3d");
  EXPECT_EQ(seenTime, 1767000000999);
  EXPECT_EQ(nlohmann::json::parse(seenItems), nlohmann::json::parse(R"([{"id":0,"type":1,"number":50},
      {"id":5,"type":22,"number":1}])"));
}

TEST_F(StandinCatalogTest, OfferedTablesHaveADecimalVersionAndAnUnsignedUrl) {
  Outcome<GetVersionConfigListDTO> out;
  auto [ok, fail] = Into(out);
  client->GetVersionConfigList("1.0.0", 0, "zelto_hw", ok, fail);
  ASSERT_TRUE(out.value);
  const auto offered = VersionConfigDTO::Get(out.value);
  ASSERT_TRUE(offered);
  ASSERT_EQ(offered->versionConfigUrlDict.size(), 1u);
  const VersionConfigUrlDTO& entry = offered->versionConfigUrlDict.at("config/shop_item");
  EXPECT_EQ(entry.VersionNum(), 202612290001);
  const std::string prefix = server->BaseUrl();
  ASSERT_EQ(entry.url.rfind(prefix, 0), 0u);
  httplib::Client raw(prefix);
  const auto table = raw.Get(entry.url.substr(prefix.size()).c_str());
  ASSERT_TRUE(table);
  EXPECT_EQ(table->status, 200);
  EXPECT_EQ(table->body, "[{\"id\": 1, \"price\": 1}]\n");
  EXPECT_EQ(raw.Get("/standin/config/7")->status, 404);

  Outcome<GetAdConfigListDTO> ads;
  auto [a1, a2] = Into(ads);
  client->GetAdConfigList("1.0.0", 0, "zelto_hw", a1, a2);
  ASSERT_TRUE(ads.value);
  EXPECT_TRUE(ads.value->adConfigList.empty());
}

TEST_F(StandinCatalogTest, ReportsAreRecordedAsTheyArrive) {
  httplib::Client raw(server->BaseUrl());
  nowMs = 1767000000555;
  EXPECT_EQ(raw.Get("/k72/s/ul?registerTimeMs=1&region=0&gameId=g&channel=zelto_hw")->status, 200);
  EXPECT_EQ(raw.Get("/k72/e/backupDataRecoverySvr/doRecoveryData?errorMsg=bad%20data")->status, 200);
  EXPECT_EQ(raw.Get("/k72/x/nothing")->status, 404);
  RestartServer();
  const auto reports = server->Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].kind, "s");
  EXPECT_EQ(reports[0].name, "ul");
  EXPECT_EQ(reports[0].query, "registerTimeMs=1&region=0&gameId=g&channel=zelto_hw");
  EXPECT_EQ(reports[0].receivedMs, 1767000000555);
  EXPECT_EQ(reports[1].kind, "e");
  EXPECT_EQ(reports[1].name, "backupDataRecoverySvr/doRecoveryData");
}

}  // namespace
}  // namespace lk
