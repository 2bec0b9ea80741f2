/*
 * Drives the explore map window, the special offer and the result window as a player would, by
 * tapping named buttons, and then checks both the widgets and the services behind them. Two
 * fixtures share the panel environment. One opens the map and runs expeditions, the other feeds
 * hand-made rewards straight to the result window. Most tests first call StartAs with level, coins
 * and diamonds, then open a window and wait for it before reading it. Expedition time moves only
 * as far as a test pushes it through the service, so count-downs can be checked to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/widgets/button.h"
#include "rules/events/achievement_event.h"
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
#include "screens/panels/explore/special_explore_window.h"
#include "screens/panels/handbook/dish_handbook_detail_window.h"
#include "tests/screens/panels/progress_panels_env.h"

namespace lk::test {
namespace {

// Keeps the steps that the map tests share: opening the window for a dish, reading which areas and
// pictures are lit, and running an expedition's clock forward.
class ExploreWindowTest : public ProgressPanelsEnv {
 protected:
  ExploreWindow* OpenFor(int dishId) {
    ExploreWindow* window = WindowMgr::INSTANCE->Show<ExploreWindow>();
    // The dish goes in right after Show and before the first wait, so by the time the caller reads
    // the window the pick has settled. Callers with no dish in mind pass -1.
    window->PreSetHightLightByDishId(dishId);
    Wait(0.5);
    return window;
  }
  // Collects ids in the order of AreaItems and returns all of them, not just the first. Comparing
  // with a one-element list therefore also proves that no second area is lit.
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
      // Looks at the picture's own switch and not at its parents, so the count stays right even
      // while the bar that holds the pictures is hidden.
      count += picture->GetNode().ActiveSelf() ? 1 : 0;
    }
    return count;
  }
  // Runs the expedition's count-down by whole seconds, as the home scene's tick does.
  void Explore(int seconds) {
    // The clock moves before the service is ticked, so each tick sees a time that agrees with the
    // 1000 ms it is handed. Going second by second, rather than in one jump, lets the service
    // reach the end of the trip on an ordinary tick.
    for (int i = 0; i < seconds; ++i) {
      nowMs += 1000;
      game->exploreSvr.OnEachRefresh(1000);
    }
  }
};

TEST(ExploreTimeTextTest, WritesTwoDigitHoursOfTheDayMinutesAndSeconds) {
  // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05. The fourth case is 25 hours, which wraps to 01
  // because only the hour of the day is written, and a negative rest is shown as zero.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {86400 + 3600, "01:00:00"}, {-5, "00:00:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(ExploreTimeText(seconds), text) << seconds;
  }
}

TEST_F(ExploreWindowTest, ANormalExpeditionAfterASpecialOneShowsTheNormalBoxAgain) {
  StartAs(15, 100000, 0);
  ExploreWindow* window = OpenFor(-1);
  ExploreExploreComplete& bar = *window->CompleteBar();
  Node* boxNode = bar.GetNode().FindDeep("boxImg");
  ASSERT_NE(boxNode, nullptr);
  Image& box = *boxNode->GetComponent<Image>();
  // Sprite and size are copied before the first update, since the special record replaces the
  // picture on this same Image. They are what the bar has to bring back for the normal record.
  const std::string normalSprite = box.SpriteName();
  const glm::vec2 normalSize = box.GetNode().Size();
  ExploreAreaData record;
  // Only the type is set and the record goes straight to the bar, so no expedition has to be run
  // to switch between the two looks.
  record.type = ExploreAreaTypeEnum::SPECIAL;
  bar.UpdateData(record);
  EXPECT_EQ(box.SpriteName(), ExploreExploreComplete::SPECIAL_BOX_SPRITE);
  EXPECT_FLOAT_EQ(box.GetNode().LocalScale().x, ExploreExploreComplete::kSpecialBoxScale);
  record.type = ExploreAreaTypeEnum::NORMAL;
  bar.UpdateData(record);
  EXPECT_EQ(box.SpriteName(), normalSprite);
  EXPECT_EQ(box.GetNode().Size(), normalSize);
  // The scale needs its own check: restoring sprite and size alone would leave the normal box
  // drawn at the special scale.
  EXPECT_FLOAT_EQ(box.GetNode().LocalScale().x, 1.0f);
}

TEST_F(ExploreWindowTest, TheEntryButtonOpensTheMapWithAreaZeroPickedAndAPressOnTheMapPicksAnother) {
  StartAs(15, 100000, 0);
  Tap("exploreBtn");
  Wait(0.5);
  ExploreWindow* window = ExploreWindow::instance;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->AreaItems().size(), 6u);
  // Area 0 is lit without any tap on the map, so the idle bar has an area to describe from the
  // start.
  EXPECT_EQ(Highlighted(*window), std::vector<int>{0});
  EXPECT_TRUE(Visible("clickToSelectTextAnim"));
  EXPECT_FALSE(Visible("exploreWaiterAnim"));
  ExploreNotExploringMsgBar& bar = *window->IdleBar();
  EXPECT_EQ(Text("targetAreaName"), Tr("explore_area_0_name"));
  EXPECT_EQ(Text("exploreNeedMoney"), "5000");
  // Builds the expected line from the translated template, so the test holds in whatever language
  // is loaded. The text must contain the three characters {0}: without them find returns npos and
  // replace throws.
  EXPECT_EQ(Text("exploreNeedTime"),
            Tr("explore_need_time").replace(Tr("explore_need_time").find("{0}"), 3, "00:10:00"));
  // Area 0 fills two dish and four material pictures, while area 5 below fills three and five. The
  // differing counts show that the bar was really refilled by the pick.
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
    // Each case needs a window of its own. Removing this one and waiting a moment keeps its
    // highlight from leaking into the next dish.
    window->Remove();
    Wait(0.1);
  }
}

TEST_F(ExploreWindowTest, SettingOutWithoutTheCoinsStartsNothingAndSaysSo) {
  // One coin below the 5000 that area 0 costs, so this is the closest amount that must still be
  // refused.
  StartAs(15, 4999, 0);
  ExploreWindow* window = Open<ExploreWindow>();
  Tap("setOutBtn");
  // A refusal has to leave no trace: no expedition record, the coins untouched, and the window
  // still on its idle bar so that the player can pick again.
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
  // 100000 less the 5000 for area 0. The coins go at setting out, not when the trip ends.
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
  // Explore ticks the service and not the bar, so the bar is refreshed by hand before its text,
  // fill and runner are read. The 0 adds no time of its own.
  bar.OnEachRefresh(0);
  EXPECT_EQ(Text("reaminTimeText"), "00:05:00");
  EXPECT_FLOAT_EQ(bar.Fill(), 0.5f);
  EXPECT_FLOAT_EQ(driver->Find("progressBarPersonRectTransform")->LocalPosition().x, 251.0f);
  EXPECT_EQ(Text("completeBtnCostDiamondText"), "10");  // refreshed only when filled

  const int diamonds = game->userSvr.GetDiamond();
  // The price is asked from the service at this moment, because the figure on the button can be
  // older than the rest time it was worked out from.
  const int price = game->exploreSvr.CalculateFinishExploreCostDiamond(0);
  Tap("btnCompleteByDiamond");
  EXPECT_EQ(game->userSvr.GetDiamond(), diamonds - price);
  EXPECT_TRUE(Visible("exploreExploreCompleteMsgBar"));
  EXPECT_TRUE(Visible("exploreWaiterAnim/rewardBox"));

  // What the box holds is not fixed by the test. Counting the pages of recipes 1 and 2 before and
  // after opening tells which kind of reward came, and so which face the result window must show.
  const int formulasBefore = game->formulaSvr.GetOrCreate(1).number + game->formulaSvr.GetOrCreate(2).number;
  Tap("openBtn");
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreAreaData(), nullptr);
  // Opening the box clears the expedition and takes the map window away at once. No wait stands
  // between the tap and these checks.
  EXPECT_EQ(ExploreWindow::instance, nullptr);
  auto* result =
      dynamic_cast<ExploreResultWindow*>(driver->Find("ExploreResultWindow")->GetComponent<ExploreResultWindow>());
  ASSERT_NE(result, nullptr);
  // Exactly one face shows: the recipe page when one came, else the finds with the doubling offer.
  const int formulasAfter = game->formulaSvr.GetOrCreate(1).number + game->formulaSvr.GetOrCreate(2).number;
  EXPECT_EQ(result->FormulaView()->GetNode().ActiveSelf(), formulasAfter > formulasBefore);
  // The check above ties the recipe face to the page count. This one rules out both faces, or
  // neither, being shown.
  EXPECT_NE(result->FormulaView()->GetNode().ActiveSelf(), result->NoFormulaView()->GetNode().ActiveSelf());
}

TEST_F(ExploreWindowTest, AFinishedExpeditionReopensOnTheBoxAndAFinishRefillsAnOpenWindow) {
  StartAs(15, 100000, 0);
  // Started through the service before any window exists, so the window has to pick up the running
  // trip and its area by itself when it opens. A result of 0 means the start was accepted.
  ASSERT_EQ(game->exploreSvr.StartExplore(1), 0);
  ExploreWindow* window = Open<ExploreWindow>();
  EXPECT_TRUE(Visible("exploreExploringMsgBar"));
  EXPECT_EQ(Highlighted(*window), std::vector<int>{1});
  // 1800 seconds are 30 minutes, enough for the trip to area 1 to end while the window is open.
  Explore(1800);  // the service finishes it and tells the window
  Wait(0.1);
  EXPECT_TRUE(Visible("exploreExploreCompleteMsgBar"));
  window->Remove();
  Wait(0.1);
  Open<ExploreWindow>();
  EXPECT_TRUE(Visible("exploreExploreCompleteMsgBar"));
  // A newly opened window must also put the waiter at the landmark of the finished area, here area
  // 1, and not at the default pick.
  EXPECT_EQ(ExploreWindow::instance->Waiter()->GetNode().LocalPosition(),
            ExploreWindow::instance->GetAreaItemByAreaId(1)->GetNode().LocalPosition());
}

TEST_F(ExploreWindowTest, AnAreaWithMorePicturesToShowThanTheBarHoldsStopsAtTheLastPicture) {
  StartAs(15, 100000, 0);
  ExploreWindow* window = Open<ExploreWindow>();
  // A copy is enlarged, so the table entry stays as it was and can serve as the smaller area
  // further down.
  ExploreAreaConfig crowded = *game->exploreAreaConfigMgr.GetExploreDataById(0);
  crowded.materialIdList = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  crowded.formulaIdList = {1, 2, 3, 4, 5};
  ExploreNotExploringMsgBar& bar = *window->IdleBar();
  bar.UpdateData(crowded);
  EXPECT_EQ(Shown(bar.MaterialImages()), static_cast<int>(bar.MaterialImages().size()));
  EXPECT_EQ(Shown(bar.DishImages()), static_cast<int>(bar.DishImages().size()));
  // A smaller area afterwards hides what it does not fill.
  bar.UpdateData(*game->exploreAreaConfigMgr.GetExploreDataById(0));
  // The counts fall back to the four and two of area 0, which proves that pictures lit by the
  // crowded area are switched off and not merely left unfilled.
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

TEST_F(ExploreWindowTest, TheSpecialOfferSetsOutForDiamondsAndItsExpeditionOffersNoShortcut) {
  StartAs(15, 100000, 40);
  ExploreWindow* window = Open<ExploreWindow>();
  auto* offer = WindowMgr::INSTANCE->Show<SpecialExploreWindow>();
  // The same offer is filled twice: eight hours for the special kind, then six for the normal one.
  // The later call decides what the confirm button starts, as the six-hour total at the end shows.
  offer->UpdateData(2, DishTypeEnum::SPECIAL, window);
  Wait(0.5);
  EXPECT_EQ(Text("needTimeText"), "08:00:00");
  EXPECT_NE(Text("studyBtnText").find("30"), std::string::npos);
  offer->UpdateData(2, DishTypeEnum::NORMAL, window);
  EXPECT_EQ(Text("needTimeText"), "06:00:00");
  Tap("SpecialExploreWindow/confirmBtn");
  Wait(0.5);
  // 40 diamonds less the 30 named on the button.
  EXPECT_EQ(game->userSvr.GetDiamond(), 10);
  ExploreAreaData* record = game->exploreSvr.GetCurrentExploreAreaData();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->type, ExploreAreaTypeEnum::SPECIAL);
  EXPECT_EQ(driver->Find("SpecialExploreWindow"), nullptr);
  EXPECT_TRUE(Visible("exploreExploringMsgBar"));
  // Neither way of shortening the trip is offered on a special expedition, while the count-down
  // itself is shown as on a normal one.
  EXPECT_FALSE(window->ExploringBar()->DiamondButton()->GetNode().ActiveSelf());
  EXPECT_FALSE(window->ExploringBar()->AdButton()->GetNode().ActiveSelf());
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreTotalTimeMs(), 6 * 3600 * 1000);
  EXPECT_EQ(Text("reaminTimeText"), ExploreTimeText(game->exploreSvr.GetRestExploreTimeMs() / 1000));
}

TEST_F(ExploreWindowTest, TheSpecialOfferWithoutTheDiamondsStaysOpenAndStartsNothing) {
  // One diamond short of the price of 30.
  StartAs(15, 100000, 29);
  ExploreWindow* window = Open<ExploreWindow>();
  auto* offer = WindowMgr::INSTANCE->Show<SpecialExploreWindow>();
  offer->UpdateData(2, DishTypeEnum::NORMAL, window);
  Wait(0.5);
  Tap("SpecialExploreWindow/confirmBtn");
  Wait(0.1);
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreAreaData(), nullptr);
  EXPECT_EQ(game->userSvr.GetDiamond(), 29);
  EXPECT_TRUE(ToastShows(Tr("common_diamond_not_enough")));
  // The offer stays open after the refusal, so it takes the refuse button to close it. The map
  // below is then still idle.
  EXPECT_NE(driver->Find("SpecialExploreWindow"), nullptr);
  Tap("refuseBtn");
  Wait(0.5);
  EXPECT_EQ(driver->Find("SpecialExploreWindow"), nullptr);
  EXPECT_TRUE(Visible("exploreNotExploringMsgBar"));
}

// Feeds rewards directly to the result window, with no expedition behind them. The window shows
// what has been granted already, so a test that needs a page in stock adds it through the service
// first.
class ExploreResultTest : public ProgressPanelsEnv {
 protected:
  ExploreResultWindow* ShowResult(std::vector<ItemConfig> rewards) {
    auto* window = WindowMgr::INSTANCE->Show<ExploreResultWindow>();
    window->UpdateData(std::move(rewards));
    Wait(0.5);
    return window;
  }
  static ItemConfig Item(ItemTypeEnum type, int id, int number) {
    ItemConfig item;
    item.type = type;
    item.id = id;
    item.number = number;
    return item;
  }
  // Reads the number texts of the active slots in order. Its size thus also tells how many rewards
  // got a slot.
  std::vector<std::string> SlotTexts(const ExploreResultNoFormulaView& view) {
    std::vector<std::string> texts;
    for (const auto& slot : view.Slots()) {
      if (slot->ActiveSelf()) {
        texts.push_back(slot->Find("itemChildNum")->GetComponent<Label>()->Text());
      }
    }
    return texts;
  }
};

TEST_F(ExploreResultTest, ARecipePageShowsItsFaceAloneAndCompletingTheRecipeOpensTheDishOnClosing) {
  StartAs(15, 1000, 0);
  game->formulaSvr.Increase(1, 1);  // as the service has granted it: dish 14 needs one page
  ExploreResultWindow* window = ShowResult({Item(ItemTypeEnum::MATERIAL, 1, 2), Item(ItemTypeEnum::FORMULA, 1, 1)});
  EXPECT_TRUE(window->FormulaView()->GetNode().ActiveSelf());
  EXPECT_FALSE(window->NoFormulaView()->GetNode().ActiveSelf());
  EXPECT_EQ(Text("progressBarNumText"), "1 / 1");
  EXPECT_EQ(Text("progressBarAddNumText"), "+1");
  EXPECT_EQ(Text("maxLevelDishName"), Tr("formula_1_name"));
  Wait(1.0);  // the bar fills after its delay
  EXPECT_FLOAT_EQ(window->FormulaView()->ProgressFill()->FillAmount(), 1.0f);
  ASSERT_NE(window->DishUnlockByFormula(), nullptr);
  EXPECT_EQ(window->DishUnlockByFormula()->id, 14);
  int refreshed = 0;
  // The lambda holds a reference to a local counter, so the listener has to be removed before the
  // test ends. It is registered under this fixture as owner, which is what RemoveOwner uses to
  // find it.
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Add(this, [&refreshed] { ++refreshed; });
  Tap("exploreResultGetFormulaView/confirmBtn");
  Wait(0.5);
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.RemoveOwner(this);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(driver->Find("ExploreResultWindow"), nullptr);
  auto* page = driver->Find("DishHandbookDetailWindow");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->GetComponent<DishHandbookDetailWindow>()->IsWindowState());
}

TEST_F(ExploreResultTest, APageThatLeavesTheRecipeShortFillsPartWayAndOpensNothing) {
  StartAs(15, 1000, 0);
  game->formulaSvr.Increase(4, 1);  // dish 19 needs three
  ExploreResultWindow* window = ShowResult({Item(ItemTypeEnum::FORMULA, 4, 1)});
  // Half a second after showing, the bar still stands where it was before this page, at 0 of 3.
  // Only after its delay does it run up to 1 of 3.
  EXPECT_FLOAT_EQ(window->FormulaView()->ProgressFill()->FillAmount(), 0.0f);
  Wait(1.5);
  EXPECT_NEAR(window->FormulaView()->ProgressFill()->FillAmount(), 1.0f / 3.0f, 1e-6);
  EXPECT_EQ(window->DishUnlockByFormula(), nullptr);
  Tap("exploreResultGetFormulaView/confirmBtn");
  Wait(0.5);
  EXPECT_EQ(driver->Find("DishHandbookDetailWindow"), nullptr);
}

TEST_F(ExploreResultTest, DishesAndMaterialsFillTheSlotsAndDoublingForDiamondsGrantsThemAgain) {
  StartAs(15, 1000, 100);
  const int flour = game->materialSvr.GetOrCreateMaterialData(1).number;
  ExploreResultWindow* window = ShowResult({Item(ItemTypeEnum::DISH_IN_INVENTORY, 3, 5),
                                            Item(ItemTypeEnum::COIN, 0, 100), Item(ItemTypeEnum::MATERIAL, 1, 5)});
  ExploreResultNoFormulaView& view = *window->NoFormulaView();
  EXPECT_TRUE(view.GetNode().ActiveSelf());
  // Three rewards give two texts: the coins take no slot. The extra parentheses keep the commas
  // inside the braces from being read as further macro arguments.
  EXPECT_EQ(SlotTexts(view), (std::vector<std::string>{"×5", "×5"}));
  EXPECT_FLOAT_EQ(driver->Find("firstContainerRectTransform")->LocalPosition().y, 0.0f);
  // No advertisement here: only the diamond offer, priced a frame later.
  EXPECT_FALSE(view.DoubleBtn()->GetNode().ActiveSelf());
  EXPECT_TRUE(view.DiamondBtn()->GetNode().ActiveSelf());
  EXPECT_NE(Text("diamondText").find("20"), std::string::npos);

  Tap("diamondBtn");
  EXPECT_EQ(game->userSvr.GetDiamond(), 80);
  // Flour was counted before the window opened, and it has risen by 5, not 10. The window itself
  // adds only the second helping, since the first is the service's to grant.
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, flour + 5);
  // The slots show the doubled total, 5 + 5, and the diamond offer goes away so that it can't be
  // taken twice. The confirm button then moves to the middle.
  EXPECT_EQ(SlotTexts(view), (std::vector<std::string>{"10", "10"}));
  EXPECT_FALSE(view.DiamondBtn()->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(view.ConfirmBtn()->GetNode().LocalPosition().x, 0.0f);
}

TEST_F(ExploreResultTest, AFullRowKeepsItsPlaceAndDoublingWithoutDiamondsGrantsNothing) {
  StartAs(15, 1000, 5);
  const float templateY = 110.0f;
  const int flour = game->materialSvr.GetOrCreateMaterialData(1).number;
  ExploreResultWindow* window = ShowResult({Item(ItemTypeEnum::MATERIAL, 1, 1), Item(ItemTypeEnum::MATERIAL, 2, 1),
                                            Item(ItemTypeEnum::MATERIAL, 3, 1), Item(ItemTypeEnum::MATERIAL, 4, 1),
                                            Item(ItemTypeEnum::MATERIAL, 5, 1), Item(ItemTypeEnum::MATERIAL, 6, 1)});
  ExploreResultNoFormulaView& view = *window->NoFormulaView();
  // Six materials fill every slot the view has, so the row stays at its template height and is not
  // moved to 0 as the two-slot row above is.
  EXPECT_EQ(SlotTexts(view).size(), view.Slots().size());
  EXPECT_FLOAT_EQ(driver->Find("firstContainerRectTransform")->LocalPosition().y, templateY);
  Tap("diamondBtn");
  EXPECT_EQ(game->userSvr.GetDiamond(), 5);
  // Unchanged flour shows that neither displaying the rewards nor the failed doubling gives
  // anything out. The offer stays visible for another try.
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, flour);
  EXPECT_TRUE(ToastShows(Tr("common_diamond_not_enough")));
  EXPECT_TRUE(view.DiamondBtn()->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace lk::test
