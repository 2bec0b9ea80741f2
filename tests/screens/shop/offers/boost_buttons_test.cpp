#include <gtest/gtest.h>

#include <string>

#include "foundation/util/date_util.h"
#include "presentation/ui/localization_text.h"
#include "rules/records/model/buff_data.h"
#include "rules/services/boost_records.h"
#include "screens/shop/offers/level_two_build_button.h"
#include "screens/shop/offers/level_two_build_tip.h"
#include "screens/shop/offers/level_two_build_window.h"
#include "screens/shop/offers/one_click_merge_button.h"
#include "screens/shop/offers/one_click_merge_window.h"
#include "tests/screens/shop/offers/offers_env.h"

namespace lk::test {
namespace {

class BoostButtonsTest : public OffersEnv {
 protected:
  LevelTwoBuildButton& LevelTwo() { return *driver->Find("LevelTwoBuildButton")->GetComponent<LevelTwoBuildButton>(); }
  std::string TipKey() {
    return driver->Find("LevelTwoBuildButton/levelTwoBuildTip/tipTxt")->GetComponent<LocalizationText>()->Key();
  }
  bool TipShown() { return LevelTwo().Tip()->isShow(); }
  void ReachLevel(int level) {
    while (game->userSvr.GetLevel() < level) game->userSvr.IncreaseExp(10);
    Wait(0.1);
  }
  void GivePermanent(PropTypeEnum type) {
    game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(type, BuffData::PERMANENT));
    Wait(1.1);
  }
};

TEST_F(BoostButtonsTest, TheFreeOneClickMergeMergesAtOnceAndTheButtonCountsDownFromFiveMinutes) {
  StartHome();
  Put(1, 0, 1);
  Put(2, 0, 1);
  EXPECT_EQ(Text("OneClickMergeButton/nameTxt"), "一鍵合成");
  Tap("OneClickMergeButton");
  auto* window = Window<OneClickMergeWindow>();
  ASSERT_NE(window, nullptr);
  Wait(0.4);
  // The day's first start is free, for five minutes.
  EXPECT_TRUE(Active("OneClickMergeWindow/freeObj"));
  EXPECT_FALSE(Active("OneClickMergeWindow/notFreeObj"));
  EXPECT_NE(Text("OneClickMergeWindow/areYouSureText").find("5"), std::string::npos);
  Tap("OneClickMergeWindow/freeBtn");
  // Five minutes from the press, shown in minutes and seconds.
  const std::int64_t merging = game->oneClickMergeSvr.GetCountDown();
  EXPECT_GT(merging, 299000);
  EXPECT_LE(merging, 300000);
  driver->Find("OneClickMergeButton")->GetComponent<OneClickMergeButton>()->Refresh();
  EXPECT_FALSE(Active("OneClickMergeButton/nameTxt"));
  EXPECT_EQ(Text("OneClickMergeButton/countDownTxt"), DateUtil::ConvertMilliSecondInMin(merging));
  EXPECT_EQ(DateUtil::ConvertMilliSecondInMin(300000), "05:00");
  Wait(0.5);
  EXPECT_EQ(Window<OneClickMergeWindow>(), nullptr);
  EXPECT_EQ(Tile(2).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Tile(1).dishData->level, 2);
  Wait(10.0);
  EXPECT_EQ(Text("OneClickMergeButton/countDownTxt").substr(0, 3), "04:");

  // While it runs, a press merges at once, without the window.
  Put(3, 0, 1);
  Put(4, 0, 1);
  Tap("OneClickMergeButton");
  EXPECT_EQ(Window<OneClickMergeWindow>(), nullptr);
  EXPECT_EQ(Tile(4).state == TileStateEnum::UNLOCK || Tile(3).state == TileStateEnum::UNLOCK, true);
}

TEST_F(BoostButtonsTest, AfterTheFreeStartTheOfferAsksForDiamondsOrAVideoWithTheVideosDuration) {
  StartHome();
  game->oneClickMergeSvr.StartEffectByFree();
  Wait(0.1);
  auto* window = WindowMgr::INSTANCE->Show<OneClickMergeWindow>();
  window->UpdateData();
  Wait(0.4);
  EXPECT_FALSE(Active("OneClickMergeWindow/freeObj"));
  EXPECT_TRUE(Active("OneClickMergeWindow/notFreeObj"));
  EXPECT_EQ(Text("OneClickMergeWindow/btnDiamondText"), "X15");
  const std::string sure = Text("OneClickMergeWindow/areYouSureText");
  EXPECT_NE(sure.find("10"), std::string::npos) << sure;
  const std::string tips = Text("OneClickMergeWindow/underTipsText");
  EXPECT_NE(tips.find("3"), std::string::npos) << tips;
  EXPECT_NE(tips.find("6"), std::string::npos) << tips;
  // The free boost still runs: the service refuses the diamonds, and the bank opens.
  game->userSvr.IncreaseDiamond(30, false);
  Tap("OneClickMergeWindow/diamondBtn");
  EXPECT_EQ(Diamonds(), 30);
  EXPECT_NE(Window<OneClickMergeWindow>(), nullptr);
}

TEST_F(BoostButtonsTest, TheLevelTwoBuildForDiamondsCountsDownAndAPressThenOnlySaysItRuns) {
  StartHome();
  game->userSvr.IncreaseDiamond(15, false);
  EXPECT_EQ(Text("LevelTwoBuildButton/nameTxt"), "二級製作");
  Tap("LevelTwoBuildButton");
  ASSERT_NE(Window<LevelTwoBuildWindow>(), nullptr);
  Wait(0.4);
  EXPECT_EQ(Text("LevelTwoBuildWindow/btnDiamondText"), "x15");
  const std::string sure = Text("LevelTwoBuildWindow/areYouSureText");
  EXPECT_NE(sure.find("5"), std::string::npos) << sure;
  EXPECT_NE(sure.find("2"), std::string::npos) << sure;
  Tap("LevelTwoBuildWindow/diamondBtn");
  const std::int64_t building = game->levelTwoBuildSvr.GetCountDown();
  EXPECT_GT(building, 299000);
  EXPECT_LE(building, 300000);
  LevelTwo().Refresh();
  EXPECT_EQ(Text("LevelTwoBuildButton/countDownTxt"), DateUtil::ConvertMilliSecondInMin(building));
  Wait(0.5);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_TRUE(game->levelTwoBuildSvr.IsCountDowning());
  EXPECT_EQ(Window<LevelTwoBuildWindow>(), nullptr);
  Wait(3.0);
  EXPECT_EQ(Text("LevelTwoBuildButton/countDownTxt").substr(0, 4), "04:5");
  Tap("LevelTwoBuildButton");
  EXPECT_EQ(Window<LevelTwoBuildWindow>(), nullptr);
  EXPECT_TRUE(Active("GameToast"));
}

TEST_F(BoostButtonsTest, PermanentBoostsReadForEverAndNeverOpenTheirOffers) {
  StartHome();
  ReachLevel(2);
  GivePermanent(PropTypeEnum::PERMANENT_ONE_CLICK_MERGE);
  GivePermanent(PropTypeEnum::PERMANENT_LEVEL_TWO_BUILD);
  EXPECT_EQ(Text("OneClickMergeButton/countDownTxt"), "永久");
  EXPECT_EQ(Text("LevelTwoBuildButton/countDownTxt"), "永久");
  Put(1, 0, 1);
  Put(2, 0, 1);
  Tap("OneClickMergeButton");
  EXPECT_EQ(Window<OneClickMergeWindow>(), nullptr);
  EXPECT_EQ(Tile(1).dishData->level, 2);
  Tap("LevelTwoBuildButton");
  EXPECT_EQ(Window<LevelTwoBuildWindow>(), nullptr);
  // The tip's timer does not run while the boost is held.
  const std::int64_t timer = LevelTwo().CountDownToShowTip();
  Wait(5.0);
  EXPECT_EQ(LevelTwo().CountDownToShowTip(), timer);
  EXPECT_FALSE(TipShown());
}

TEST_F(BoostButtonsTest, TheTipRemindsFromLevelTwoAndAlternatesItsTextUntilThePlayerActs) {
  StartHome();
  const double interval = LevelTwoBuildConfig::SHOW_TIP_INTERVAL() / 1000.0;
  // At level 1 it never shows.
  Wait(interval + 5.0);
  EXPECT_FALSE(TipShown());
  ReachLevel(2);
  LevelTwo().ResetCountDownToShowTip();
  Wait(interval - 3.0);
  EXPECT_FALSE(TipShown());
  Wait(4.0);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(TipKey(), "common_free");
  Shot("home_tip.png");
  Wait(3.0);
  EXPECT_EQ(TipKey(), "common_double");
  Wait(3.0);
  EXPECT_EQ(TipKey(), "common_free");
  Wait(interval);  // it stays up
  EXPECT_TRUE(TipShown());

  // A press hides it; closing the offer without taking it starts the full interval again.
  Tap("LevelTwoBuildButton");
  EXPECT_FALSE(TipShown());
  ASSERT_NE(Window<LevelTwoBuildWindow>(), nullptr);
  Wait(interval + 2.0);
  EXPECT_FALSE(TipShown());  // no reminder while the offer is open
  Tap("LevelTwoBuildWindow/closeBtn");
  Wait(0.5);
  EXPECT_FALSE(LevelTwo().IsLevelTwoBuildWindowShow());
  EXPECT_GT(LevelTwo().CountDownToShowTip(), LevelTwoBuildConfig::SHOW_TIP_INTERVAL() - 2000);
  Wait(interval + 2.0);
  ASSERT_TRUE(TipShown());
  // The next showing goes on where the texts stopped.
  const std::string key = TipKey();
  // The boost's start hides it.
  game->userSvr.IncreaseDiamond(15, false);
  ASSERT_TRUE(game->levelTwoBuildSvr.StartEffectByDiamond());
  Wait(0.1);
  EXPECT_FALSE(TipShown());
  EXPECT_FALSE(key.empty());
}

}  // namespace
}  // namespace lk::test
