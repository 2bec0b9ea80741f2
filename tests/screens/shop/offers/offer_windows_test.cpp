#include <gtest/gtest.h>

#include <string>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "foundation/localization/localization_mgr.h"
#include "screens/dining/room/mysterious_box.h"
#include "screens/shop/bank/bank_window.h"
#include "screens/shop/offers/guest_first_window.h"
#include "screens/shop/offers/guest_free_window.h"
#include "screens/shop/offers/level_two_build_window.h"
#include "screens/shop/offers/offline_earning_window.h"
#include "screens/shop/offers/one_click_merge_window.h"
#include "screens/shop/offers/reward_ad.h"
#include "screens/shop/offers/subsidy_window.h"
#include "screens/shop/trader/material_details_window.h"
#include "screens/shop/trader/shop_tips_window.h"
#include "screens/shop/trader/shop_window.h"
#include "tests/presentation/registry_walk.h"
#include "tests/screens/shop/offers/offers_env.h"

namespace lk::test {
namespace {

class OfferWindowsTest : public OffersEnv {
 protected:
  // A returning player who was away ten seconds: the fixed bonus of 500 coins, on an empty board.
  OfflineEarningWindow* OpenOfflineEarning() {
    game->tileSvr.NonFirstTimeInit(10000);
    HomeSetup::showOfflineEarning(game->tileSvr.GetOfflineEarningCoin());
    Wait(0.5);
    return Window<OfflineEarningWindow>();
  }
};

TEST_F(OfferWindowsTest, EveryWindowOfTheGameBuildsFromItsTemplate) {
  StartHome();
  lk::testing::ExpectEveryRegisteredTemplateBuilds(*WindowMgr::INSTANCE, *ObjectMgr::INSTANCE);
}

// The tips, the quick offers and the news of a level or a guest let the guests go on; every other window of the
// game holds them while it is open, and lets them go when it closes.
TEST_F(OfferWindowsTest, OnlyTheTipsOffersAndNewsLetTheGuestsGoOn) {
  StartHome();
  const std::set<std::string> letGo = {
      "WaiterTips",           "OneClickMergeWindow", "LevelTwoBuildWindow", "GuestFirstWindow", "UserLevelUpWindow",
      "UnlockNewGuestWindow", "FreeLevelUpWindow",   "MysteriousBoxWindow", "GameToast",        "GuestDetailWindow",
  };
  WindowMgr& windows = *WindowMgr::INSTANCE;
  std::set<std::string> seen;
  for (const WindowRegistry::Entry& entry : WindowRegistry::All()) {
    SCOPED_TRACE(entry.typeName);
    seen.insert(entry.typeName);
    ASSERT_FALSE(windows.IsPausing());
    ASSERT_NE(windows.ShowByName(entry.typeName), nullptr);
    const bool holds = letGo.count(entry.typeName) == 0;
    EXPECT_EQ(windows.CareWindowCount(), holds ? 1U : 0U);
    EXPECT_EQ(windows.IsPausing(), holds);
    windows.CloseAllWindow();
  }
  for (const std::string& name : letGo) {
    EXPECT_EQ(seen.count(name), 1U) << name << " is not a registered window";
  }
}

// Each of our windows, filled as its opener fills it, shows without a missing text or picture and without text
// that overflows its box, in Chinese and in English. With LK_BOARD_SHOT set, each is also drawn to a picture.
TEST_F(OfferWindowsTest, OurWindowsShowCleanlyInChineseAndEnglish) {
  StartHome();
  while (game->userSvr.GetLevel() < 10) game->userSvr.IncreaseExp(10);
  Wait(0.1);
  ConfirmLevelUps();
  game->userSvr.IncreaseDiamond(100, false);
  game->tileSvr.NonFirstTimeInit(4 * HOUR);
  Put(1, 1, 4);
  const std::vector<std::pair<std::string, std::function<void()>>> openers = {
      {"BankWindow", [] { WindowMgr::INSTANCE->ShowByName("BankWindow"); }},
      {"BankWindowDiamonds",
       [] { dynamic_cast<IDiamondTab*>(WindowMgr::INSTANCE->ShowByName("BankWindow"))->DiamondTagButton(); }},
      {"OfflineEarningWindow", [] { WindowMgr::INSTANCE->Show<OfflineEarningWindow>()->UpdateData(); }},
      {"SubsidyWindow", [] { WindowMgr::INSTANCE->ShowByName("SubsidyWindow"); }},
      {"MysteriousBoxWindow",
       [] {
         MysteriousAwardData award;
         award.awardEnum = MysteriousBoxAwardEnum::DISH;
         DemandData line;
         line.type = ItemTypeEnum::DISH_IN_INVENTORY;
         line.cnt = 6;
         award.demandDataList = {line, line};
         award.demandDataList[1].id = 1;
         dynamic_cast<IMysteriousBoxWindow*>(WindowMgr::INSTANCE->ShowByName("MysteriousBoxWindow"))
             ->Init(award, nullptr);
       }},
      {"GuestFreeWindow", [] { WindowMgr::INSTANCE->Show<GuestFreeWindow>()->Init(); }},
      {"GuestFirstWindow",
       [] {
         DemandData line;
         line.type = ItemTypeEnum::DISH_IN_INVENTORY;
         line.cnt = 2;
         WindowMgr::INSTANCE->Show<GuestFirstWindow>()->Init({line});
       }},
      {"OneClickMergeWindow", [] { WindowMgr::INSTANCE->Show<OneClickMergeWindow>()->UpdateData(); }},
      {"OneClickMergeWindowPaid",
       [this] {
         game->oneClickMergeSvr.StartEffectByFree();
         WindowMgr::INSTANCE->Show<OneClickMergeWindow>()->UpdateData();
       }},
      {"LevelTwoBuildWindow", [] { WindowMgr::INSTANCE->Show<LevelTwoBuildWindow>()->UpdateData(); }},
      {"ShopWindow", [] { WindowMgr::INSTANCE->ShowByName("ShopWindow"); }},
      {"ShopTipsWindow",
       [] {
         // The refresh's confirmation, as its button asks it.
         WindowMgr::INSTANCE->Show<ShopWindow>()->UpdateAtDiamondBtnClick();
       }},
      {"MaterialDetailsWindow",
       [this] {
         WindowMgr::INSTANCE->Show<MaterialDetailsWindow>()->UpdateView(game->materialConfigMgr.Get(4), true);
       }},
  };
  for (const auto& [language, suffix] :
       {std::pair{LanguageEnum::CHINESE_TRADITIONAL, "zh"}, {LanguageEnum::ENGLISH, "en"}}) {
    LocalizationMgr::INSTANCE.SwitchLanguage(language);
    for (const auto& [name, open] : openers) {
      SCOPED_TRACE(name + " " + suffix);
      Problems::Clear();
      open();
      Wait(1.2);
      EXPECT_EQ(Errors() + Problems::Count(ProblemKind::TEXT_OVERFLOW), 0u) << ProblemList();
      Shot(name + "_" + suffix + ".png");
      WindowMgr::INSTANCE->CloseAllWindow();
      Wait(0.1);
    }
  }
  // The home screen with both boost buttons running.
  Shot(std::string("home_boosts.png"));
}

TEST_F(OfferWindowsTest, TheOfflineCoinsAreTakenOnceTwiceForDiamondsOrThreeTimesForAVideo) {
  struct Case {
    const char* press;
    bool adReady;
    int coins;
    int diamondsSpent;
  };
  for (const Case& c :
       {Case{"receiveBtn", true, 500, 0}, Case{"diamondBtn", false, 1000, 15}, Case{"adBtn", true, 1500, 0}}) {
    SCOPED_TRACE(c.press);
    TearDown();
    SetUp();
    adReady = c.adReady;
    StartHome();
    game->userSvr.IncreaseDiamond(20, false);
    const int coins = Coins();
    const int diamonds = Diamonds();
    ASSERT_NE(OpenOfflineEarning(), nullptr);
    EXPECT_EQ(Text("OfflineEarningWindow/numText"), "+500");
    // Either the video or the diamonds are offered, never both.
    EXPECT_EQ(Active("OfflineEarningWindow/adBtn"), c.adReady);
    EXPECT_EQ(Active("OfflineEarningWindow/diamondBtn"), !c.adReady);
    Tap(std::string("OfflineEarningWindow/") + c.press);
    if (std::string(c.press) == "adBtn") {
      EXPECT_EQ(VideosAsked(), 1);
      AdWatched();
    }
    Wait(0.5);
    EXPECT_EQ(Coins(), coins + c.coins);
    EXPECT_EQ(Diamonds(), diamonds - c.diamondsSpent);
    EXPECT_EQ(Window<OfflineEarningWindow>(), nullptr);
  }
}

TEST_F(OfferWindowsTest, AVideoThatFailsOrIsSkippedGrantsNothingAndLeavesTheOfferOpen) {
  StartHome();
  const int coins = Coins();
  ASSERT_NE(OpenOfflineEarning(), nullptr);
  Tap("OfflineEarningWindow/adBtn");
  AdMessage("PLAY_FAILED");
  Wait(0.5);
  EXPECT_NE(Window<OfflineEarningWindow>(), nullptr);
  Tap("OfflineEarningWindow/adBtn");
  AdMessage("SHOW");
  AdMessage("CLOSE");  // closed after a moment: not watched
  Wait(0.5);
  EXPECT_EQ(Coins(), coins);
  ASSERT_NE(Window<OfflineEarningWindow>(), nullptr);
  // The third try is watched to the end.
  Tap("OfflineEarningWindow/adBtn");
  AdWatched();
  Wait(0.5);
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(VideosAsked(), 3);
}

TEST_F(OfferWindowsTest, AnOfferPaysOutOnceWhateverComesBackAfterItsGrant) {
  StartHome();
  const int coins = Coins();
  OfflineEarningWindow* window = OpenOfflineEarning();
  ASSERT_NE(window, nullptr);
  Tap("OfflineEarningWindow/adBtn");
  // The SDK reports a reward, then the same request's callback hears a second one from a later show.
  AdMessage("SHOW");
  AdMessage("PLAY_SUCCESS");
  AdMessage("CLOSE");
  AdMessage("SHOW");
  AdMessage("PLAY_SUCCESS");
  EXPECT_EQ(Coins(), coins + 1500);
  // Presses during the closing animation, on any of the three, take nothing more and ask for no video.
  window->ReceiveButton();
  window->OnDiamondButton();
  window->OnAdButton();
  Wait(0.5);
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(VideosAsked(), 1);
}

TEST_F(OfferWindowsTest, AVideoThatEndsAfterItsOfferClosedStillPaysButNotAfterTheHomeSceneEnded) {
  StartHome();
  game->userSvr.IncreaseDiamond(20, false);
  // The subsidy offers its coins for a video; the window is taken away while the video plays.
  auto* subsidy = Open<SubsidyWindow>();
  ASSERT_NE(subsidy, nullptr);
  const int offered = subsidy->AdGetCoinNum();
  const int coins = Coins();
  Tap("SubsidyWindow/adBtn");
  WindowMgr::INSTANCE->CloseAllWindow();
  Wait(0.2);
  ASSERT_EQ(Window<SubsidyWindow>(), nullptr);
  AdWatched();
  EXPECT_EQ(Coins(), coins + offered);

  // Once the home scene has gone (a logout), a late reward grants nothing.
  ASSERT_NE(Open<SubsidyWindow>(), nullptr);
  Tap("SubsidyWindow/adBtn");
  RewardAdScene::INSTANCE->GetNode().Destroy();
  Wait(0.1);
  AdWatched();
  EXPECT_EQ(Coins(), coins + offered);
}

TEST_F(OfferWindowsTest, TheSubsidyGrowsWithTheLevelAndItsLabelNamesTheAmount) {
  for (const auto& [level, coins] : {std::pair{1, 2000}, {2, 3148}, {5, 4793}, {10, 6142}, {20, 7588}, {100, 11358}}) {
    EXPECT_EQ(SubsidyWindow::CoinsForLevel(level), coins) << "level " << level;
  }
  StartHome();
  ASSERT_NE(Open<SubsidyWindow>(), nullptr);
  const std::string label = Text("SubsidyWindow/coinText");
  EXPECT_NE(label.find("2000"), std::string::npos) << label;
  EXPECT_EQ(label.find("[$1]"), std::string::npos) << label;
}

TEST_F(OfferWindowsTest, TooFewDiamondsOpenTheBankOnItsDiamondTabAndTheOfferStaysOpen) {
  StartHome();
  game->userSvr.IncreaseDiamond(14, false);
  adReady = false;
  ASSERT_NE(OpenOfflineEarning(), nullptr);
  const int coins = Coins();
  Tap("OfflineEarningWindow/diamondBtn");
  Wait(0.5);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Diamonds(), 14);
  EXPECT_NE(Window<OfflineEarningWindow>(), nullptr);
  EXPECT_TRUE(Active("GameToast"));
  auto* bank = Window<BankWindow>();
  ASSERT_NE(bank, nullptr);
  // Without a video the bank stays on its coin tab, and no diamond tab shows.
  EXPECT_TRUE(bank->CoinTabShown());
  EXPECT_FALSE(Active("BankWindow/diamondUnselectedButton"));
  WindowMgr::INSTANCE->CloseAllWindow();
  Wait(0.1);

  // With a video ready, the bank opens on its diamond tab.
  adReady = true;
  auto* levelTwo = WindowMgr::INSTANCE->Show<LevelTwoBuildWindow>();
  levelTwo->UpdateData();
  Wait(0.5);
  Tap("LevelTwoBuildWindow/diamondBtn");
  Wait(0.5);
  bank = Window<BankWindow>();
  ASSERT_NE(bank, nullptr);
  EXPECT_FALSE(bank->CoinTabShown());
  EXPECT_FALSE(game->levelTwoBuildSvr.IsCountDowning());
}

TEST_F(OfferWindowsTest, TheVideoButtonShowsOnlyWhileAVideoIsReady) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "ready" : "none");
    TearDown();
    SetUp();
    adReady = ready;
    StartHome();
    ASSERT_NE(Open<SubsidyWindow>(), nullptr);
    EXPECT_EQ(Active("SubsidyWindow/adBtn"), ready);
    EXPECT_EQ(Active("SubsidyWindow/diamondBtn"), !ready);
    WindowMgr::INSTANCE->CloseAllWindow();
    Wait(0.1);
    // After the day's free start, the window offers the paid group.
    game->oneClickMergeSvr.StartEffectByFree();
    auto* merge = WindowMgr::INSTANCE->Show<OneClickMergeWindow>();
    merge->UpdateData();
    Wait(0.5);
    EXPECT_EQ(Active("OneClickMergeWindow/adBtn"), ready);
    EXPECT_EQ(Active("OneClickMergeWindow/underTipsText"), ready);
    EXPECT_TRUE(Active("OneClickMergeWindow/diamondBtn"));
    WindowMgr::INSTANCE->CloseAllWindow();
    Wait(0.1);
    auto* levelTwo = WindowMgr::INSTANCE->Show<LevelTwoBuildWindow>();
    levelTwo->UpdateData();
    Wait(0.5);
    EXPECT_EQ(Active("LevelTwoBuildWindow/adBtn"), ready);
    EXPECT_TRUE(Active("LevelTwoBuildWindow/diamondBtn"));
    WindowMgr::INSTANCE->CloseAllWindow();
  }
}

}  // namespace
}  // namespace lk::test
