#include "rules/online/server/request_signer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/param_map.h"
#include "rules/online/server/url_codec.h"
#include "standin/request_check.h"

namespace lk {
namespace {

TEST(RequestSignerTest, Md5MatchesKnownDigests) {
  EXPECT_EQ(RequestSigner::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(RequestSigner::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(RequestSignerTest, QuerySortsByKeyAndLeavesOutEmptyValues) {
  const ParamMap params{{"level", "7"}, {"gameId", "g"}, {"desc", ""}, {"Zed", "z"}, {"data", "a b%"}};
  EXPECT_EQ(RequestSigner::Query(params), "Zed=z&data=a b%&gameId=g&level=7");
  EXPECT_EQ(RequestSigner::Query(ParamMap{}), "");
}

TEST(RequestSignerTest, SignatureCoversParamsThenHeadersThenSecret) {
  const ParamMap params{{"gameId", "g"},
                        {"gameVersion", "1.0.0"},
                        {"gamePlatform", "Android"},
                        {"gameChannel", "zelto_hw"},
                        {"level", "7"}};
  const ParamMap extra{{"Authorization", "Bearer t"}};
  const ParamMap headers = RequestSigner::Sign(&extra, params, "app", "secret", 1700000000123, "ABCDEFGHIJKLMNOP");
  const std::string text =
      "gameChannel=zelto_hw&gameId=g&gamePlatform=Android&gameVersion=1.0.0&level=7"
      "&appid=app&stype=MD5&subject=ABCDEFGHIJKLMNOP&timestamp=1700000000123&appsecret=secret";
  EXPECT_EQ(*headers.Find("sign"), RequestSigner::Md5(text));
  std::vector<std::string> order;
  for (const auto& [key, value] : headers) {
    order.push_back(key);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"appid", "timestamp", "subject", "stype", "sign", "Authorization"}));

  // The server's own check agrees, and refuses a changed value or a wrong secret.
  std::map<std::string, std::string> received(params.begin(), params.end());
  std::map<std::string, std::string> signature(headers.begin(), headers.end());
  EXPECT_TRUE(RequestCheck::VerifySignature(received, signature, "app", "secret"));
  EXPECT_FALSE(RequestCheck::VerifySignature(received, signature, "app", "secreT"));
  received["level"] = "8";
  EXPECT_FALSE(RequestCheck::VerifySignature(received, signature, "app", "secret"));
}

TEST(RequestSignerTest, WithoutParamsOnlyTheHeadersAndSecretAreSigned) {
  const ParamMap headers = RequestSigner::Sign(nullptr, ParamMap{}, "app", "s", 5, "sub");
  EXPECT_EQ(*headers.Find("sign"), RequestSigner::Md5("appid=app&stype=MD5&subject=sub&timestamp=5&appsecret=s"));
}

class CountingClient : public HttpServerMgr {
 public:
  using HttpServerMgr::GetHeaderDict;
  using HttpServerMgr::HttpServerMgr;
};

TEST(RequestSignerTest, CommonParametersComeFirstAndOwnValuesReplaceThemInPlace) {
  ServerClientEnvironment environment;
  environment.gameId = [] { return std::string("device"); };
  environment.gameVersion = "1.0.0";
  CountingClient client(nullptr, environment);
  const ParamMap own{{"productId", "3"}, {"gameVersion", "2.0.0"}, {"gameChannel", "other"}};
  EXPECT_EQ(client.MergeCommonParam(&own), (ParamMap{{"gameId", "device"},
                                                     {"gameVersion", "2.0.0"},
                                                     {"gamePlatform", "Android"},
                                                     {"gameChannel", "other"},
                                                     {"productId", "3"}}));
  // Before a login there is no token, and the header says so plainly.
  EXPECT_EQ(*client.GetHeaderDict()->Find("Authorization"), "Bearer ");
}

}  // namespace
}  // namespace lk
