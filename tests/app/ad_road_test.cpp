#include <string>
#include <vector>

#include "engine/text/label.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "standin/sdk/standin_sdk.h"
#include "tests/app/app_fixture.h"

namespace lk::test {
namespace {

// A rewarded video asked for in the running game travels the whole road: the facade, the bridge, the stand-in
// SDK and its sheet, and the SDK's messages back. What the caller hears is what a window would pay out on.
class AdRoadTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
    ASSERT_TRUE(Until("OpenSceneAnimation"));
    driver->Wait(1.0);
  }
  // Asks for a video, lets the player spend `seconds` on the sheet and then tap `button` on it.
  void Watch(const std::string& button, double seconds = 2.0) {
    SdkMgr::INSTANCE->ShowRewardAd("offline_earning_ad", [this](AdResultEnum result) { heard.push_back(result); });
    ASSERT_TRUE(Until("SdkSheet", 3.0));
    driver->Wait(seconds);
    driver->Tap(driver->PointOf("SdkSheet/" + button));
    driver->Wait(1.0);
  }
  int Rewards() const {
    int count = 0;
    for (AdResultEnum result : heard) count += result == AdResultEnum::PLAY_SUCCESS ? 1 : 0;
    return count;
  }

  std::vector<AdResultEnum> heard;
};

TEST_F(AdRoadTest, AVideoWatchedToItsEndPaysOnceAndOneClosedEarlyPaysNothing) {
  Watch("finishBtn");
  EXPECT_EQ(Rewards(), 1);
  EXPECT_EQ(driver->Find("SdkSheet"), nullptr);

  heard.clear();
  Watch("cancelBtn");
  EXPECT_EQ(Rewards(), 0);
  EXPECT_FALSE(heard.empty()) << "the show itself is heard";

  // Closed after more than fourteen seconds on the sheet, the video counts as watched.
  heard.clear();
  Watch("cancelBtn", 15.0);
  EXPECT_EQ(Rewards(), 1);
}

TEST_F(AdRoadTest, WithNoVideoThePlayerSeesTheFailureToastAndNothingIsPaid) {
  world->Sdk()->SetAdOutcome(StandinAdOutcome::FAIL);
  SdkMgr::INSTANCE->ShowRewardAd("offline_earning_ad", [this](AdResultEnum result) { heard.push_back(result); });
  ASSERT_TRUE(Until("GameToast", 3.0));
  EXPECT_EQ(heard, std::vector<AdResultEnum>{AdResultEnum::PLAY_FAILED});
  Node* toast = driver->Find("GameToast");
  ASSERT_NE(toast, nullptr);
  auto* label = toast->GetComponentInChildren<Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->Text().empty());
  EXPECT_EQ(label->Text().find("ad_play_fail"), std::string::npos) << "the toast shows the text, not its key";
}

}  // namespace
}  // namespace lk::test
