#include <gtest/gtest.h>

#include "rules/records/profile/user_svr.h"
#include "screens/tutorial/game_tutorial.h"
#include "tests/app/app_fixture.h"

namespace lk::test {
namespace {

// Nothing of a tutorial is stored: a game quit in the middle of the first one starts again without it.
TEST_F(AppFixture, QuittingDuringTheFirstTutorialGivesANextStartWithoutOne) {
  Start();
  ASSERT_TRUE(Until("OpenSceneAnimation"));
  driver->Wait(20.0);
  driver->Tap(driver->PointOf("OpenSceneAnimation"));
  driver->Wait(4.0);
  driver->Tap(driver->PointOf("OpenSceneAnimation"));
  driver->Wait(3.0);
  ASSERT_NE(GameTutorial::instance, nullptr);
  ASSERT_TRUE(GameTutorial::instance->isInHardTutorial);
  ASSERT_NE(driver->Find("hardTutorialFingerAnimator"), nullptr);
  driver->Tap(driver->PointOf("hardTutorialFingerAnimator"));  // the first dish is bought
  driver->Wait(1.0);
  const int coins = UserSvr::INSTANCE->GetCoin();

  Restart();
  ASSERT_TRUE(InHome());
  driver->Wait(2.0);
  EXPECT_EQ(driver->Find("OpenSceneAnimation"), nullptr);
  ASSERT_NE(GameTutorial::instance, nullptr);
  EXPECT_FALSE(GameTutorial::instance->isInHardTutorial);
  EXPECT_EQ(driver->Find("hardTutorial"), nullptr);
  // The game plays on from where it was, and the build list takes presses.
  // A returning start offers what was earned away first.
  if (driver->Find("OfflineEarningWindow/receiveBtn") != nullptr) {
    driver->Tap(driver->PointOf("OfflineEarningWindow/receiveBtn"));
    driver->Wait(1.0);
  }
  const int before = UserSvr::INSTANCE->GetCoin();
  EXPECT_GE(before, coins);
  driver->Tap(driver->PointOf("build0"));
  driver->Wait(0.5);
  EXPECT_LT(UserSvr::INSTANCE->GetCoin(), before);
}

}  // namespace
}  // namespace lk::test
