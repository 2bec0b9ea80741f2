#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "rules/events/user_event_holder.h"
#include "rules/services/guest_svr.h"
#include "screens/dining/characters/special_guest.h"
#include "screens/dining/windows/guest_amazing_tips.h"
#include "screens/dining/windows/guest_appoint_window.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

class SpecialGuestTest : public DiningFixture {
 protected:
  SpecialGuest* Special() { return Guests().GetSpecialGuest(); }
  SpecialGuestFlow Flow() { return Special() != nullptr ? Special()->Flow() : SpecialGuestFlow::UNSET; }
  // A chance comes at once and the guest walks to his spot.
  void CallHim() {
    Guests().specialGuestCanCreat = true;
    Seconds(1);
    ASSERT_NE(Special(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Flow() == SpecialGuestFlow::APPOINT_WAITING; }, 20));
  }
  // A tap on his figure, through the pointer.
  void TapHim() {
    TapAt(glm::vec2(Special()->PersonUI()->WorldPosition()) + glm::vec2(0.0f, 100.0f));
    Seconds(0.5);
  }
  const SpecialGuestData* Stored() { return game->guestSvr.GetCurSpecialGuestData(); }
};

// Confirmed in the window, the appointment counts down over his head and survives a restart; after its hours he
// is back at his spot, ready, and collecting pays his coins once and sends him away for good.
TEST_F(SpecialGuestTest, ConfirmRestartAfterTheHoursAndCollectOnce) {
  Start([&] { SetPlayer(8, 1000); });
  CallHim();
  ASSERT_NE(Special()->AmazingTips(), nullptr);
  EXPECT_TRUE(Special()->AmazingTips()->IsAmazing());
  Shot("special_guest_waiting");
  TapHim();
  auto* window = OpenWindow<GuestAppointWindow>();
  ASSERT_NE(window, nullptr);
  Shot("appoint_window_waiting");
  const int hours = Stored()->hourSet;
  const int coins = Stored()->coinSet;
  EXPECT_EQ(coins, 15128) << "floor(log1.5(8) * 1000) + 10000";
  TapChild(window->GetNode(), "reviveBtn");
  EXPECT_EQ(Flow(), SpecialGuestFlow::APPOINT_SURE);
  EXPECT_EQ(Special()->AmazingTips(), nullptr);
  EXPECT_EQ(game->guestSvr.GetGuestTotalData().specialGuestCreatHour.size(), 1u);
  Seconds(2);
  ASSERT_NE(Special()->CountDownText(), nullptr);
  EXPECT_TRUE(Special()->CountDownRoot()->ActiveInHierarchy());
  EXPECT_EQ(Special()->CountDownText()->Text().substr(0, 3), fmt::format("{:02}:", hours - 1));
  Shot("special_guest_counting");

  Restart(static_cast<std::int64_t>(hours) * HOUR + MINUTE);
  SetPlayer(8, 1000);
  ASSERT_NE(Special(), nullptr) << "a confirmed appointment comes back";
  EXPECT_EQ(Flow(), SpecialGuestFlow::APPOINT_FINISHED) << "its hours ran while the game was closed";
  EXPECT_EQ(glm::vec2(Special()->PersonUI()->LocalPosition()), StoreScene::SPECIAL_GUEST_STAY_POS);
  ASSERT_NE(Special()->AmazingTips(), nullptr);
  EXPECT_FALSE(Special()->AmazingTips()->IsAmazing());
  TapHim();
  window = OpenWindow<GuestAppointWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->GetNode().FindDeep("cancelBtn")->ActiveSelf());
  Shot("appoint_window_finished");
  TapChild(window->GetNode(), "reviveBtn");
  EXPECT_EQ(game->userSvr.GetCoin(), 1000 + coins);
  ASSERT_TRUE(RunUntil([&] { return Special() == nullptr; }, 20)) << "he walks out";
  EXPECT_EQ(Stored(), nullptr);

  Restart();
  EXPECT_EQ(Special(), nullptr);
  EXPECT_EQ(game->userSvr.GetCoin(), 1000 + coins) << "paid once";
}

// A window opened while the appointment runs collects it once the time is up while it stands open; a tap while
// he walks does nothing.
TEST_F(SpecialGuestTest, WindowOpenedWhileCountingCollectsWhenTheTimeIsUp) {
  Start([&] { SetPlayer(9, 0); });
  Guests().specialGuestCanCreat = true;
  Seconds(1);
  ASSERT_EQ(Flow(), SpecialGuestFlow::GO_TO_POINT);
  TapHim();
  EXPECT_EQ(OpenWindow<GuestAppointWindow>(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Flow() == SpecialGuestFlow::APPOINT_WAITING; }, 20));
  TapHim();
  TapChild(OpenWindow<GuestAppointWindow>()->GetNode(), "reviveBtn");
  ASSERT_EQ(Flow(), SpecialGuestFlow::APPOINT_SURE);
  Seconds(1);
  TapHim();
  auto* window = OpenWindow<GuestAppointWindow>();
  ASSERT_NE(window, nullptr);
  auto* revive = window->GetNode().FindDeep("reviveBtn")->GetComponent<Button>();
  EXPECT_FALSE(revive->Interactable()) << "nothing to collect yet";
  Shot("appoint_window_counting");
  nowMs += static_cast<std::int64_t>(Stored()->hourSet) * HOUR;
  Seconds(1);
  EXPECT_EQ(Flow(), SpecialGuestFlow::APPOINT_FINISHED);
  EXPECT_TRUE(revive->Interactable());
  const int coins = Stored()->coinSet;
  Tap(revive->GetNode());
  EXPECT_EQ(game->userSvr.GetCoin(), coins);
  EXPECT_EQ(Flow(), SpecialGuestFlow::APPOINT_SETTLE) << "he walks out";
}

// No chance below level 8, and none before six in the morning; an appointment saved before its confirmation, or
// while he walked out, is dropped at the next start.
TEST_F(SpecialGuestTest, ComesOnlyFromLevelEightAndSixInTheMorning) {
  Start([&] { SetPlayer(7, 0); });
  Guests().specialGuestCanCreat = true;
  Seconds(2);
  EXPECT_EQ(Special(), nullptr);
  SetPlayer(8, 0);
  nowMs = SERVICE_NOON_MS - 9 * HOUR;  // 03:00 local
  Seconds(2);
  EXPECT_EQ(Special(), nullptr);
  nowMs = SERVICE_NOON_MS - 6 * HOUR;  // 06:00 local
  Seconds(2);
  ASSERT_NE(Special(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Flow() == SpecialGuestFlow::APPOINT_WAITING; }, 20));
  Seconds(1);
  ASSERT_NE(Stored(), nullptr);
  EXPECT_EQ(Stored()->guestFlow, SpecialGuestFlow::APPOINT_WAITING) << "his steps are saved";
  Restart();
  EXPECT_EQ(Special(), nullptr);
  EXPECT_EQ(Stored(), nullptr);
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

// The first special guest comes one to three minutes after level 8 is reached in play, whatever the hour.
TEST_F(SpecialGuestTest, FirstComesSoonAfterLevelEightEvenAtNight) {
  nowMs = SERVICE_NOON_MS - 9 * HOUR;  // 03:00 local
  Start([&] { SetPlayer(7, 0); });
  Seconds(200);
  EXPECT_EQ(Special(), nullptr);
  SetPlayer(8, 0);
  UserEventHolder::ON_LEVEL_CHANGE.Raise(8);
  Seconds(59);
  EXPECT_EQ(Special(), nullptr) << "not before a minute";
  ASSERT_TRUE(RunUntil([&] { return Special() != nullptr; }, 122)) << "within three minutes";
  EXPECT_NE(Stored(), nullptr);
}

}  // namespace
}  // namespace lk::test
