#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/util/log.h"
#include "screens/shop/bank/bank_window.h"
#include "screens/shop/bank/bank_window_diamond_layout_item.h"
#include "tests/screens/shop/offers/offers_env.h"

namespace lk::test {
namespace {

using RowState = BankWindowDiamondLayoutItem::State;

class BankWindowTest : public OffersEnv {
 protected:
  BankWindow* OpenFromDiamonds() {
    Tap("TopUserBar/diamondBtn");
    Wait(0.4);
    return Window<BankWindow>();
  }
  BankWindowDiamondLayoutItem& Row(int index) { return *Window<BankWindow>()->DiamondItems().at(index); }
  void Play(double seconds) { Wait(seconds); }
  // Plays until today's play time has reached `ms`; false when it does not within two minutes more.
  bool PlayUntilToday(std::int64_t ms) {
    for (int frame = 0; frame < 60 * 180; ++frame) {
      if (game->timeFilterSvr.GetTodayOnlineTime() >= ms) return true;
      Wait(1.0 / 60.0);
    }
    return false;
  }
};

TEST_F(BankWindowTest, TheCountersOpenTheirTabsAndTheDiamondTabNeedsAVideo) {
  StartHome();
  Tap("TopUserBar/coinBtn");
  Wait(0.4);
  ASSERT_NE(Window<BankWindow>(), nullptr);
  EXPECT_TRUE(Window<BankWindow>()->CoinTabShown());
  EXPECT_TRUE(Active("BankWindow/diamondUnselectedButton"));
  Tap("BankWindow/closeBtn");
  Wait(0.5);

  // The diamond counter's tab is kept: building the window does not switch it back.
  BankWindow* bank = OpenFromDiamonds();
  ASSERT_NE(bank, nullptr);
  EXPECT_FALSE(bank->CoinTabShown());
  EXPECT_TRUE(Active("BankWindow/diamondLayout"));
  EXPECT_TRUE(Active("BankWindow/coinUnselectedButton"));
  Tap("BankWindow/coinUnselectedButton");
  EXPECT_TRUE(bank->CoinTabShown());
  Tap("BankWindow/closeBtn");
  Wait(0.5);

  adReady = false;
  bank = OpenFromDiamonds();
  ASSERT_NE(bank, nullptr);
  EXPECT_TRUE(bank->CoinTabShown());
  EXPECT_FALSE(Active("BankWindow/diamondUnselectedButton"));
  EXPECT_FALSE(Active("BankWindow/diamondSelectedButton"));
}

TEST_F(BankWindowTest, AnExchangeTakesItsDiamondsOrOnlySaysThatTheyAreShort) {
  StartHome();
  const auto& exchanges = game->bankConfigMgr.GetBankExchangeCoinConfigList();
  const auto& first = exchanges.at(0);
  game->userSvr.IncreaseDiamond(first.diamond, false);
  Tap("TopUserBar/coinBtn");
  Wait(0.4);
  ASSERT_NE(Window<BankWindow>(), nullptr);
  EXPECT_EQ(Text("BankWindow/coinItem0/diamondNumText"), std::to_string(first.diamond));
  EXPECT_EQ(Text("BankWindow/diamondNumText"), std::to_string(first.diamond));
  const int coins = Coins();
  Tap("BankWindow/coinItem0/exchangeBtn");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Coins(), coins + first.coin);
  EXPECT_EQ(Text("BankWindow/diamondNumText"), "0");
  Wait(2.0);
  // Nothing left: the toast, and nothing changes.
  Tap("BankWindow/coinItem0/exchangeBtn");
  EXPECT_TRUE(Active("GameToast"));
  EXPECT_EQ(Coins(), coins + first.coin);
  EXPECT_EQ(Diamonds(), 0);
}

TEST_F(BankWindowTest, AFreeDiamondRowWaitsForTodaysPlayThenPaysOnceForAVideo) {
  StartHome();
  const auto& offers = game->bankConfigMgr.GetBankDiamondConfigList();
  const auto& first = offers.at(0);
  ASSERT_GT(first.needPlayTime, 2000);
  // Play until one second short of what the row needs.
  ASSERT_TRUE(PlayUntilToday(first.needPlayTime - 1000));
  ASSERT_NE(OpenFromDiamonds(), nullptr);
  ASSERT_EQ(game->timeFilterSvr.GetTodayOnlineTime(), first.needPlayTime - 1000);
  EXPECT_EQ(Row(0).GetState(), RowState::WAITING);
  EXPECT_EQ(Text("BankWindow/diamondItem0/timeText"), "00:01");
  Play(1.0);
  EXPECT_EQ(Row(0).GetState(), RowState::CLAIM);

  const int diamonds = Diamonds();
  Tap("BankWindow/diamondItem0/adSmallButton");
  AdMessage("PLAY_FAILED");
  EXPECT_EQ(Row(0).GetState(), RowState::CLAIM);
  Tap("BankWindow/diamondItem0/adSmallButton");
  AdWatched();
  EXPECT_EQ(Row(0).GetState(), RowState::CLAIMED);
  EXPECT_EQ(Diamonds(), diamonds + first.coin);
  EXPECT_GT(game->bankSvr.GetLastWatchTimeById(first.id), 0);
  // A second reward heard by the same request pays nothing.
  AdMessage("SHOW");
  AdMessage("PLAY_SUCCESS");
  EXPECT_EQ(Diamonds(), diamonds + first.coin);

  // Opened again the same day, it shows as claimed.
  Tap("BankWindow/closeBtn");
  Wait(0.5);
  ASSERT_NE(OpenFromDiamonds(), nullptr);
  EXPECT_EQ(Row(0).GetState(), RowState::CLAIMED);
}

TEST_F(BankWindowTest, ARowWhoseTimeIsExactlyPlayedIsClaimableAtOnce) {
  StartHome();
  const auto& first = game->bankConfigMgr.GetBankDiamondConfigList().at(0);
  ASSERT_TRUE(PlayUntilToday(first.needPlayTime));
  ASSERT_EQ(game->timeFilterSvr.GetTodayOnlineTime(), first.needPlayTime);
  ASSERT_NE(OpenFromDiamonds(), nullptr);
  EXPECT_EQ(Row(0).GetState(), RowState::CLAIM);
}

TEST_F(BankWindowTest, AVideoThatEndsAfterTheBankClosedStillPaysAndIsRemembered) {
  StartHome();
  const auto& first = game->bankConfigMgr.GetBankDiamondConfigList().at(0);
  ASSERT_TRUE(PlayUntilToday(first.needPlayTime + 1000));
  ASSERT_NE(OpenFromDiamonds(), nullptr);
  const int diamonds = Diamonds();
  Tap("BankWindow/diamondItem0/adSmallButton");
  Window<BankWindow>()->CloseButton();
  Wait(0.5);
  ASSERT_EQ(Window<BankWindow>(), nullptr);
  AdWatched();
  EXPECT_EQ(Diamonds(), diamonds + first.coin);
  // With no row to fly from, the counter shows the new balance at once.
  EXPECT_EQ(Text("TopUserBar/diamondText"), std::to_string(diamonds + first.coin));
  ASSERT_NE(OpenFromDiamonds(), nullptr);
  EXPECT_EQ(Row(0).GetState(), RowState::CLAIMED);
}

TEST_F(BankWindowTest, ARowClaimedBeforeMidnightIsClaimableWhenTheBankOpensTheNextDay) {
  // Start at 23:58 local time (the zone is eight hours ahead of UTC here).
  nowMs = SERVICE_NOON_MS + 12 * HOUR - 2 * MINUTE;
  StartHome();
  const auto& first = game->bankConfigMgr.GetBankDiamondConfigList().at(0);
  ASSERT_LE(first.needPlayTime, 60000);
  ASSERT_TRUE(PlayUntilToday(first.needPlayTime + 1000));
  ASSERT_NE(OpenFromDiamonds(), nullptr);
  Tap("BankWindow/diamondItem0/adSmallButton");
  AdWatched();
  ASSERT_EQ(Row(0).GetState(), RowState::CLAIMED);
  Play(150.0);  // past midnight, the open window still shows the claim
  EXPECT_EQ(Row(0).GetState(), RowState::CLAIMED);
  Tap("BankWindow/closeBtn");
  Wait(0.5);
  // The new day counts its own play; once it is enough, the row can be claimed again. The log names both days.
  ASSERT_TRUE(PlayUntilToday(first.needPlayTime + 1000));
  const std::filesystem::path logFile = dir.path / "bank.log";
  const bool logWasOn = Log::Enabled();
  Log::SetEnabled(true);
  Log::ToFile(logFile.string());
  ASSERT_NE(OpenFromDiamonds(), nullptr);
  Log::ToStderr();
  Log::SetEnabled(logWasOn);
  EXPECT_EQ(Row(0).GetState(), RowState::CLAIM);
  std::ifstream in(logFile);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("最后观看日期 2026-03-10 ，现在日期2026-03-11"), std::string::npos) << log;
}

}  // namespace
}  // namespace lk::test
