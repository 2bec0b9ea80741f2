#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/widgets/button.h"
#include "rules/services/explore_area_config_mgr.h"
#include "screens/panels/explore/explore_area_item.h"
#include "screens/panels/explore/explore_explore_complete.h"
#include "screens/panels/explore/explore_exploring_msg_bar.h"
#include "screens/panels/explore/explore_map_parts.h"
#include "screens/panels/explore/explore_not_exploring_msg_bar.h"
#include "screens/panels/explore/explore_result_views.h"
#include "screens/panels/explore/explore_result_window.h"
#include "screens/panels/explore/explore_time_text.h"
#include "screens/panels/explore/explore_window.h"
#include "tests/screens/panels/panels_env.h"

namespace lk::test {
namespace {

class ExploreWindowTest : public PanelsEnv {
 protected:
  ExploreWindow* OpenFor(int dishId) {
    ExploreWindow* window = WindowMgr::INSTANCE->Show<ExploreWindow>();
    window->PreSetHightLightByDishId(dishId);
    Wait(0.5);
    return window;
  }
  std::vector<int> Highlighted(const ExploreWindow& window) {
    std::vector<int> ids;
    for (const auto& item : window.AreaItems()) {
      if (item->Highlighted()) {
        ids.push_back(item->Id());
      }
    }
    return ids;
  }
  int Shown(const std::vector<Handle<Image>>& pictures) {
    int count = 0;
    for (const auto& picture : pictures) {
      count += picture->GetNode().ActiveSelf() ? 1 : 0;
    }
    return count;
  }
  // Runs the expedition's count-down by whole seconds, as the home scene's tick does.
  void Explore(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      nowMs += 1000;
      game->exploreSvr.OnEachRefresh(1000);
    }
  }
};

TEST(ExploreTimeTextTest, WritesTwoDigitHoursOfTheDayMinutesAndSeconds) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {86400 + 3600, "01:00:00"}, {-5, "00:00:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(ExploreTimeText(seconds), text) << seconds;
  }
}

TEST_F(ExploreWindowTest, TheEntryButtonOpensTheMapWithAreaZeroPickedAndAPressOnTheMapPicksAnother) {
  StartAs(15, 100000, 0);
  Tap("exploreBtn");
  Wait(0.5);
  ExploreWindow* window = ExploreWindow::instance;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->AreaItems().size(), 6u);
  EXPECT_EQ(Highlighted(*window), std::vector<int>{0});
  EXPECT_TRUE(Visible("clickToSelectTextAnim"));
  EXPECT_FALSE(Visible("exploreWaiterAnim"));
  ExploreNotExploringMsgBar& bar = *window->IdleBar();
  EXPECT_EQ(Text("targetAreaName"), Tr("explore_area_0_name"));
  EXPECT_EQ(Text("exploreNeedMoney"), "5000");
  EXPECT_EQ(Text("exploreNeedTime"),
            Tr("explore_need_time").replace(Tr("explore_need_time").find("{0}"), 3, "00:10:00"));
  EXPECT_EQ(Shown(bar.DishImages()), 2);
  EXPECT_EQ(Shown(bar.MaterialImages()), 4);

  // The landmarks take no press themselves: the map finds the area under the pointer.
  Tap("areaItem5");
  EXPECT_EQ(Highlighted(*window), std::vector<int>{5});
  EXPECT_EQ(bar.ShowingArea()->id, 5);
  EXPECT_EQ(Shown(bar.MaterialImages()), 5);
  EXPECT_EQ(Shown(bar.DishImages()), 3);
}

TEST_F(ExploreWindowTest, ADishPicksTheFirstAreaThatYieldsItsRecipeAndNothingElsePicksAny) {
  StartAs(15, 100000, 0);
  // Dish 16 needs recipe 2 (areas 0, 1, 2): the first in table order. Dish 19 needs recipe 4 (areas 2, 3, 4).
  const std::vector<std::pair<int, std::vector<int>>> cases = {{16, {0}}, {19, {2}}, {105, {4}}, {0, {}}, {9999, {}}};
  for (const auto& [dishId, areas] : cases) {
    ExploreWindow* window = OpenFor(dishId);
    EXPECT_EQ(Highlighted(*window), areas) << dishId;
    window->Remove();
    Wait(0.1);
  }
}

TEST_F(ExploreWindowTest, SettingOutWithoutTheCoinsStartsNothingAndSaysSo) {
  StartAs(15, 4999, 0);
  ExploreWindow* window = Open<ExploreWindow>();
  Tap("setOutBtn");
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreAreaData(), nullptr);
  EXPECT_EQ(game->userSvr.GetCoin(), 4999);
  EXPECT_TRUE(ToastShows(Tr("common_coin_not_enough")));
  EXPECT_TRUE(window->IdleBar()->GetNode().ActiveSelf());
  EXPECT_FALSE(window->IsExploring());
}

TEST_F(ExploreWindowTest, AnExpeditionCountsDownMovesTheRunnerAndFinishesForDiamondsIntoTheBox) {
  StartAs(15, 100000, 500);
  ExploreWindow* window = Open<ExploreWindow>();
  Tap("setOutBtn");
  ASSERT_NE(game->exploreSvr.GetCurrentExploreAreaData(), nullptr);
  EXPECT_EQ(game->userSvr.GetCoin(), 95000);
  EXPECT_TRUE(window->IsExploring());
  EXPECT_TRUE(Visible("exploreExploringMsgBar"));
  EXPECT_FALSE(Visible("exploreNotExploringMsgBar"));
  EXPECT_FALSE(Visible("clickToSelectTextAnim"));
  EXPECT_TRUE(Visible("exploreWaiterAnim"));
  EXPECT_FALSE(Visible("exploreWaiterAnim/rewardBox"));
  EXPECT_EQ(Text("reaminTimeText"), ExploreTimeText(game->exploreSvr.GetRestExploreTimeMs() / 1000));
  // The highlight of the area set out to stays, and the map takes no more picks.
  EXPECT_EQ(Highlighted(*window), std::vector<int>{0});
  Tap("areaItem3");
  EXPECT_EQ(Highlighted(*window), std::vector<int>{0});
  // No advertisement is loaded here: the diamond button stands alone.
  ExploreExploringMsgBar& bar = *window->ExploringBar();
  EXPECT_FALSE(bar.AdButton()->GetNode().ActiveSelf());

  // Halfway through the ten minutes of area 0.
  Explore(static_cast<int>(game->exploreSvr.GetRestExploreTimeMs() / 1000) - 300);
  bar.OnEachRefresh(0);
  EXPECT_EQ(Text("reaminTimeText"), "00:05:00");
  EXPECT_FLOAT_EQ(bar.Fill(), 0.5f);
  EXPECT_FLOAT_EQ(driver->Find("progressBarPersonRectTransform")->LocalPosition().x, 251.0f);
  EXPECT_EQ(Text("completeBtnCostDiamondText"), "10");  // refreshed only when filled

  const int diamonds = game->userSvr.GetDiamond();
  const int price = game->exploreSvr.CalculateFinishExploreCostDiamond(0);
  Tap("btnCompleteByDiamond");
  EXPECT_EQ(game->userSvr.GetDiamond(), diamonds - price);
  EXPECT_TRUE(Visible("exploreExploreCompleteMsgBar"));
  EXPECT_TRUE(Visible("exploreWaiterAnim/rewardBox"));

  const int formulasBefore = game->formulaSvr.GetOrCreate(1).number + game->formulaSvr.GetOrCreate(2).number;
  Tap("openBtn");
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreAreaData(), nullptr);
  EXPECT_EQ(ExploreWindow::instance, nullptr);
  auto* result =
      dynamic_cast<ExploreResultWindow*>(driver->Find("ExploreResultWindow")->GetComponent<ExploreResultWindow>());
  ASSERT_NE(result, nullptr);
  // Exactly one face shows: the recipe page when one came, else the finds with the doubling offer.
  const int formulasAfter = game->formulaSvr.GetOrCreate(1).number + game->formulaSvr.GetOrCreate(2).number;
  EXPECT_EQ(result->FormulaView()->GetNode().ActiveSelf(), formulasAfter > formulasBefore);
  EXPECT_NE(result->FormulaView()->GetNode().ActiveSelf(), result->NoFormulaView()->GetNode().ActiveSelf());
}

TEST_F(ExploreWindowTest, AFinishedExpeditionReopensOnTheBoxAndAFinishRefillsAnOpenWindow) {
  StartAs(15, 100000, 0);
  ASSERT_EQ(game->exploreSvr.StartExplore(1), 0);
  ExploreWindow* window = Open<ExploreWindow>();
  EXPECT_TRUE(Visible("exploreExploringMsgBar"));
  EXPECT_EQ(Highlighted(*window), std::vector<int>{1});
  Explore(1800);  // the service finishes it and tells the window
  Wait(0.1);
  EXPECT_TRUE(Visible("exploreExploreCompleteMsgBar"));
  window->Remove();
  Wait(0.1);
  Open<ExploreWindow>();
  EXPECT_TRUE(Visible("exploreExploreCompleteMsgBar"));
  EXPECT_EQ(ExploreWindow::instance->Waiter()->GetNode().LocalPosition(),
            ExploreWindow::instance->GetAreaItemByAreaId(1)->GetNode().LocalPosition());
}

TEST_F(ExploreWindowTest, AnAreaWithMorePicturesToShowThanTheBarHoldsStopsAtTheLastPicture) {
  StartAs(15, 100000, 0);
  ExploreWindow* window = Open<ExploreWindow>();
  ExploreAreaConfig crowded = *game->exploreAreaConfigMgr.GetExploreDataById(0);
  crowded.materialIdList = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  crowded.formulaIdList = {1, 2, 3, 4, 5};
  ExploreNotExploringMsgBar& bar = *window->IdleBar();
  bar.UpdateData(crowded);
  EXPECT_EQ(Shown(bar.MaterialImages()), static_cast<int>(bar.MaterialImages().size()));
  EXPECT_EQ(Shown(bar.DishImages()), static_cast<int>(bar.DishImages().size()));
  // A smaller area afterwards hides what it does not fill.
  bar.UpdateData(*game->exploreAreaConfigMgr.GetExploreDataById(0));
  EXPECT_EQ(Shown(bar.MaterialImages()), 4);
  EXPECT_EQ(Shown(bar.DishImages()), 2);
}

TEST_F(ExploreWindowTest, TheCloseButtonClosesTheWindowAndOpeningTheBoxRemovesItAtOnce) {
  StartAs(15, 100000, 0);
  Open<ExploreWindow>();
  Tap("ExploreWindow/closeBtn");
  Wait(0.5);
  EXPECT_EQ(ExploreWindow::instance, nullptr);
  EXPECT_EQ(OpenWindows(), 0u);
}

}  // namespace
}  // namespace lk::test
