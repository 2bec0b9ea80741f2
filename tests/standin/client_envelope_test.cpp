// How the client turns an answer into exactly one callback, whatever the answer looks like.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/util/log.h"
#include "rules/online/server/config_dtos.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/http_transport.h"
#include "rules/online/server/region.h"
#include "rules/online/server/web_request_callback.h"

namespace lk {
namespace {

// Answers every request with one fixed outcome, inside the call.
class CannedTransport : public IHttpTransport {
 public:
  // The answer is given before Get returns, so a test can check its results right after the client
  // call. The callback must not be null, as it is dereferenced without a check.
  void Get(const std::string&, std::shared_ptr<IWebRequestCallback> callback, const ParamMap*, int) override {
    Answer(*callback);
  }
  void Post(const std::string&, const ParamMap&, std::shared_ptr<IWebRequestCallback> callback, const ParamMap*,
            int) override {
    Answer(*callback);
  }
  void Answer(IWebRequestCallback& callback) const {
    // From 400 upwards the body is ignored and the status becomes the failure code. Below that the
    // body is handed on as it is, even when empty, and judging it is left to the client.
    if (status >= 400) {
      callback.OnFail(status, "failed");
    } else {
      callback.OnSuccess(body);
    }
  }
  int status = 200;
  std::string body;
};

// Collects what the callbacks report. The starting values count as results too: after a success
// the code is still 0, and after a failure hadRecord is still false, which is what the table of
// cases expects.
struct Seen {
  int successes = 0;
  int failures = 0;
  bool hadRecord = false;
  std::string gameId;
  int code = 0;
  std::string msg;
};

// The expected code tells where a failure arose: 3101 is the server's own code from the body, 404
// is the HTTP status, and -1 stands for a body that could not be read as an answer. A success
// without data still counts as a success, only with an empty optional.
TEST(ClientEnvelopeTest, EveryAnswerEndsInOneCallback) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool success;
    bool record;
    int code;
  };
  const Case cases[] = {
      {"record", 200, R"({"code":0,"msg":"ok","data":{"gameId":"g","openId":"o","token":"t"}})", true, true, 0},
      {"no data", 200, R"({"code":0,"msg":"ok"})", true, false, 0},
      {"null data", 200, R"({"code":0,"msg":"ok","data":null})", true, false, 0},
      {"server code", 200, R"({"code":3101,"msg":"gone"})", false, false, 3101},
      {"empty body", 200, "", false, false, -1},
      {"null body", 200, "null", false, false, -1},
      {"not json", 200, "<html>", false, false, -1},
      {"cut short", 200, R"({"code":0,"data":{"gameId":)", false, false, -1},
      {"wrong shape", 200, R"([1,2])", false, false, -1},
      {"wrong field type", 200, R"({"code":0,"data":{"gameId":[1]}})", false, false, -1},
      {"http error", 404, R"({"code":0})", false, false, 404},
  };
  for (const Case& c : cases) {
    auto transport = std::make_shared<CannedTransport>();
    transport->status = c.status;
    transport->body = c.body;
    HttpServerMgr client(transport, ServerClientEnvironment{});
    client.Init("http://server", "secret");
    Seen seen;
    // The lambdas write to seen by reference. The canned transport answers inside the call, so
    // seen is complete when ZtLogin returns.
    client.ZtLogin(
        "t", "o", "g",
        [&seen](std::optional<LoginDTO> dto) {
          ++seen.successes;
          seen.hadRecord = dto.has_value();
          if (dto) {
            seen.gameId = dto->gameId;
          }
        },
        [&seen](int code, const std::string& msg) {
          ++seen.failures;
          seen.code = code;
          seen.msg = msg;
        });
    // The sum catches a lost answer, which gives 0, as well as a double one: a success followed by
    // a failure would give 2.
    EXPECT_EQ(seen.successes + seen.failures, 1) << c.name;
    EXPECT_EQ(seen.successes == 1, c.success) << c.name;
    EXPECT_EQ(seen.hadRecord, c.record) << c.name;
    EXPECT_EQ(seen.code, c.code) << c.name;
  }
}

TEST(ClientEnvelopeTest, AServerCodeReachesTheCallerWithItsMessageAndATokenIsNeverLogged) {
  auto transport = std::make_shared<CannedTransport>();
  transport->body = R"({"code":0,"msg":"ok","data":{"gameId":"g","token":"SECRET-TOKEN-1"}})";
  HttpServerMgr client(transport, ServerClientEnvironment{});
  client.Init("http://server", "secret");
  // The log goes to a file for the length of the test; switching back closes and flushes it.
  const auto logFile = std::filesystem::temp_directory_path() / ("lk-envelope-" + std::to_string(getpid()) + ".txt");
  Log::Info("capturing the log");
  Log::ToFile(logFile.string());
  // Both callbacks are null: this call matters only for what it writes to the log, and the client
  // has to cope without a listener.
  client.ZtLogin("t", "o", "g", nullptr, nullptr);
  // The closing braces are missing, so this answer cannot be parsed. That takes the client down
  // its error path, where a raw body could easily end up in the log with the token in it.
  transport->body = R"({"code":4002,"msg":"used up","data":{"token":"SECRET-TOKEN-2")";
  int code = 0;
  std::string msg;
  client.UseRedeemCode("c", "zelto_hw", 0, "1", nullptr, [&](int c, const std::string& m) {
    code = c;
    msg = m;
  });
  // The same answer, whole this time. Its callback overwrites the code and message left by the
  // broken one, so the checks below speak of this call.
  transport->body = R"({"code":4002,"msg":"used up"})";
  client.UseRedeemCode("c", "zelto_hw", 0, "1", nullptr, [&](int c, const std::string& m) {
    code = c;
    msg = m;
  });
  Log::ToStderr();
  std::ifstream in(logFile);
  const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The text is in memory by now, so the file goes before the checks and a failed one leaves
  // nothing behind.
  std::filesystem::remove(logFile);
  EXPECT_EQ(code, 4002);
  EXPECT_EQ(msg, "used up");
  // Shows that the log was really captured. With an empty file the two searches below would find
  // nothing and pass without proving anything.
  EXPECT_NE(logged.find("GetInnerRequestCallback"), std::string::npos);
  EXPECT_EQ(logged.find("SECRET-TOKEN"), std::string::npos) << logged;
  // The search minds upper and lower case: the line above looks for the tokens, this one for the
  // key given to Init.
  EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
}

TEST(ClientEnvelopeTest, ASuccessCallbackThatThrowsEndsInTheFailureCallback) {
  auto transport = std::make_shared<CannedTransport>();
  // A complete and readable answer, so the exception thrown by the callback is the only thing that
  // can lead to the failure callback.
  transport->body = R"({"code":0,"data":{"receiveTimestampMs":1,"responseTimestampMs":2}})";
  HttpServerMgr client(transport, ServerClientEnvironment{});
  client.Init("http://server", "secret");
  int failCode = 0;
  client.GetSyncTime([](std::optional<GetSyncTimeDTO>) { throw std::runtime_error("caller broke"); },
                     [&](int code, const std::string&) { failCode = code; });
  EXPECT_EQ(failCode, -1);
}

TEST(ClientEnvelopeTest, AnAnswerAfterTheClientIsGoneIsDropped) {
  // A transport that keeps the callback for later, as a real one does.
  class LateTransport : public CannedTransport {
   public:
    void Get(const std::string&, std::shared_ptr<IWebRequestCallback> callback, const ParamMap*, int) override {
      kept = std::move(callback);
    }
    // Shares ownership of the callback, which therefore outlives the client that made it.
    std::shared_ptr<IWebRequestCallback> kept;
  };
  auto transport = std::make_shared<LateTransport>();
  int calls = 0;
  {
    // The inner block ends the client's life while the transport lives on in the test, with the
    // request still open.
    HttpServerMgr client(transport, ServerClientEnvironment{});
    client.Init("http://server", "secret");
    client.GetProductList([&](std::optional<GetAllProductDTO>) { ++calls; }, [&](int, const std::string&) { ++calls; });
  }
  ASSERT_TRUE(transport->kept);
  // Both ways of answering are tried on the same callback. Either would raise calls, since the two
  // lambdas share the counter.
  transport->kept->OnSuccess(R"({"code":0,"data":{"productList":[]}})");
  transport->kept->OnFail(500, "late");
  EXPECT_EQ(calls, 0);
}

TEST(ServerRecordsTest, OfferedTablesAreKeyedByNameOnce) {
  GetVersionConfigListDTO list;
  // The second entry has an empty name and is left out, so three entries give a dictionary of two.
  list.configList = {{"1", 0, "a", "1", "u1"}, {"1", 0, "", "2", "u2"}, {"1", 0, "b", "3", "u3"}};
  const auto dict = VersionConfigDTO::Get(list);
  ASSERT_TRUE(dict);
  EXPECT_EQ(dict->versionConfigUrlDict.size(), 2u);
  EXPECT_EQ(dict->versionConfigUrlDict.at("b").url, "u3");
  EXPECT_FALSE(VersionConfigDTO::Get(std::nullopt));
  // A second entry named a makes the list invalid: Get throws instead of letting one of the two
  // win.
  list.configList.push_back({"1", 0, "a", "4", "u4"});
  EXPECT_THROW(VersionConfigDTO::Get(list), std::invalid_argument);
  // The whole text has to be a number. A plain std::stoi would read 12 and pass over the letter
  // behind it.
  EXPECT_THROW((VersionConfigUrlDTO{"1", 0, "x", "12a", ""}.VersionNum()), std::invalid_argument);
}

TEST(ServerRecordsTest, AdSettingsComeFromTheNamedEntriesOrTheRecordItself) {
  GetAdConfigListDTO dto;
  dto.version = 9;
  dto.adPlaceSetting = "own";
  EXPECT_EQ(AdConfigResult::Get(dto).version, 9);
  EXPECT_EQ(AdConfigResult::Get(dto).adPlaceSetting, "own");
  // With entries in the list the record's own fields no longer count: version is 0, neither the 9
  // set above nor the 5 of the entry. The place setting comes from the entry named AdSetting, and
  // the one named AdPlaceSetting is ignored.
  dto.adConfigList = {{"1", AdConfigUrlPlatformEnum::ALL, "AdPlaceSetting", "", "wrong"},
                      {"1", AdConfigUrlPlatformEnum::ALL, "AdSetting", "5", "place"}};
  const AdConfigResult result = AdConfigResult::Get(dto);
  EXPECT_EQ(result.version, 0);
  EXPECT_EQ(result.adPlaceSetting, "place");
  EXPECT_FALSE(result.adAppSetting);
  EXPECT_EQ(RegionEnumUtil::GetIntValue(RegionEnum::UNKNOWN), -1);
  EXPECT_EQ(RegionEnumUtil::GetIntValue(RegionEnum::ABROAD), 1);
}

}  // namespace
}  // namespace lk
