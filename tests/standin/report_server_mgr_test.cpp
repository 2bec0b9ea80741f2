#include "rules/online/server/report_server_mgr.h"

#include <string>
#include <vector>

#include "rules/online/server/param_map.h"
#include "standin/form_decoding.h"
#include "tests/standin/server_fixture.h"

namespace lk {
namespace {

class ReportServerMgrTest : public ServerFixture {
 protected:
  ReportServerMgr Reports() {
    ReportServerMgr reports(transport, {[this] { return deviceGameId; }, "1.0.0", "Android"});
    reports.Init(server->BaseUrl());
    return reports;
  }
};

TEST_F(ReportServerMgrTest, ValuesTravelEscapedOnceAfterTheCallersAndTheCommonOnesFollow) {
  ReportServerMgr reports = Reports();
  const ParamMap param{{"registerTimeMs", "1767000000000"}, {"region", "0"}};
  reports.ReportStatistics("ul", &param);
  const ParamMap failure{{"errorMsg", "bad & broken\nline"}, {"stackTrace", "a=b?c"}};
  reports.ReportException("backupDataRecoverySvr/doRecoveryData", &failure);

  const auto received = server->Reports();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].kind, "s");
  EXPECT_EQ(received[0].name, "ul");
  EXPECT_EQ(received[0].query,
            "registerTimeMs=1767000000000&region=0&gameId=device0000000000000000000000000a&version=1.0.0"
            "&platform=Android&channel=zelto_hw");
  EXPECT_EQ(received[1].kind, "e");
  EXPECT_EQ(received[1].name, "backupDataRecoverySvr/doRecoveryData");
  const auto fields = FormDecoding::DecodePairs(received[1].query);
  ASSERT_TRUE(fields);
  ASSERT_EQ(fields->size(), 6u);
  EXPECT_EQ((*fields)[0], (std::pair<std::string, std::string>{"errorMsg", "bad & broken\nline"}));
  EXPECT_EQ((*fields)[1], (std::pair<std::string, std::string>{"stackTrace", "a=b?c"}));
}

TEST_F(ReportServerMgrTest, AReportRepeatingACommonKeyIsNotSent) {
  ReportServerMgr reports = Reports();
  const ParamMap clash{{"gameId", "mine"}};
  EXPECT_THROW(reports.AddCommonReportParams(&clash), std::invalid_argument);
  reports.ReportException("x/y", &clash);
  deviceGameId.clear();  // no player record yet: the id goes out empty
  reports.ReportException("x/z", nullptr);
  const auto received = server->Reports();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].name, "x/z");
  EXPECT_EQ(received[0].query.rfind("gameId=&version=1.0.0", 0), 0u);
}

}  // namespace
}  // namespace lk
