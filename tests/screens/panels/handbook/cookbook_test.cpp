/*
 * Checks the cookbook and its guest, dish and drink tabs, together with the dish page that can
 * also open as a window of its own. A test sets the player's level and stock through the services,
 * opens the book by its entry button, switches lists by method call or tap, and compares the rows
 * with the config tables. Expected orders and names are mostly worked out from those tables and
 * the translations. Several tests show a panel more than once, because its rows are kept and
 * refilled rather than made anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "rules/records/config/guest_config.h"
#include "screens/panels/explore/explore_area_item.h"
#include "screens/panels/explore/explore_window.h"
#include "screens/panels/handbook/cookbook.h"
#include "screens/panels/handbook/dish_detail_window.h"
#include "screens/panels/handbook/dish_handbook.h"
#include "screens/panels/handbook/dish_handbook_detail_window.h"
#include "screens/panels/handbook/drink_handbook.h"
#include "screens/panels/handbook/guest_detail_window.h"
#include "screens/panels/handbook/guest_handbook.h"
#include "tests/screens/panels/progress_panels_env.h"

namespace lk::test {
namespace {

// The tint expected on whatever the player does not have yet: locked dishes, levels not reached
// and drinks above the player's level.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Gathers the ways the tests read the book: the order of the visible dish rows, a label or picture
// inside one given row, and a translated text with its placeholder filled.
class CookbookTest : public ProgressPanelsEnv {
 protected:
  Cookbook* OpenCookbook() {
    Tap("cookbookBtn");
    Wait(0.5);
    return Cookbook::instance;
  }
  // Follows the order of the list's items and skips rows that are switched off, so a reused row
  // left over from an earlier showing would not be counted.
  std::vector<int> DishOrder(const Cookbook& book) {
    std::vector<int> ids;
    for (const auto& item : book.DishList()->Items()) {
      if (item->GetNode().ActiveSelf()) {
        ids.push_back(item->Dish()->id);
      }
    }
    return ids;
  }
  // Searches only below the given owner, which matters because the rows of a list repeat the same
  // node names. The result is dereferenced at once, so the name must exist there and carry a
  // Label. Picture asks the same for an Image.
  Label& Part(Component& owner, const char* name) { return *owner.GetNode().FindDeep(name)->GetComponent<Label>(); }
  Image& Picture(Component& owner, const char* name) { return *owner.GetNode().FindDeep(name)->GetComponent<Image>(); }
  std::string With(const std::string& key, const std::string& value) {
    std::string text = Tr(key);
    // Swaps the three characters {0} for the value. A translation without the placeholder makes
    // replace throw, since find then returns npos.
    return text.replace(text.find("{0}"), 3, value);
  }
};

TEST_F(CookbookTest, TheEntryButtonOpensOnTheGuestsWithTheDrinkTabTakenAway) {
  StartAs(15, 1000, 0);
  Cookbook* book = OpenCookbook();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->SelectedTab(), Cookbook::GUEST_TAB);
  EXPECT_FALSE(Visible("drinkHandbookBtn"));
  // Exactly one of the six panels shows.
  const std::vector<Component*> panels = {book->DishList(),    book->DishDetail(), book->GuestList(),
                                          book->GuestDetail(), book->DrinkList(),  book->DrinkDetail()};
  // Counts by activity in the whole hierarchy, because a panel may be on itself while its parent
  // is hidden. Together with the guest list check below, a count of one proves that the other five
  // are out of sight.
  EXPECT_EQ(std::count_if(panels.begin(), panels.end(), [](Component* c) { return c->GetNode().ActiveInHierarchy(); }),
            1);
  EXPECT_TRUE(book->GuestList()->GetNode().ActiveInHierarchy());
  // The chosen tab's label takes the chosen colour.
  const Color chosen = Part(*book, "guestHandbookText").GetColor();
  EXPECT_NE(chosen, Part(*book, "dishHandbookText").GetColor());
  book->ShowDishHandbookList();
  EXPECT_EQ(Part(*book, "dishHandbookText").GetColor(), chosen);
  EXPECT_TRUE(book->DishList()->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(book->GuestList()->GetNode().ActiveInHierarchy());
}

TEST_F(CookbookTest, TheDishListPutsTheUnlockedDishesFirstInTheirOrderThenTheRestInTableOrder) {
  StartAs(15, 1000, 0);
  // Fills the list of unlocked dishes for level 15, without which the list would have no reliable
  // first part to check.
  game->dishSvr.CheckUnlockDishByLevel(15);
  Cookbook* book = OpenCookbook();
  book->ShowDishHandbookList();
  const std::vector<int>& unlocked = game->dishSvr.GetUnlockDishIdList();
  // The expected order starts as a copy of the unlocked ids and is then extended with the ids not
  // yet in it, in the order in which the table is walked. Each dish so appears once.
  std::vector<int> expected(unlocked.begin(), unlocked.end());
  game->dishConfigMgr.ForEachDish([&expected](const DishConfig& dish) {
    if (std::find(expected.begin(), expected.end(), dish.id) == expected.end()) {
      expected.push_back(dish.id);
    }
  });
  EXPECT_EQ(DishOrder(*book), expected);
  EXPECT_EQ(Text("unlockPreText"), std::to_string(unlocked.size()) + "/" + std::to_string(expected.size()));
  // Unlocked rows are white, the others grey; a dish that stands nowhere shows level 1.
  const auto& items = book->DishList()->Items();
  EXPECT_EQ(Picture(*items.front(), "dishImage").GetColor(), Color::White());
  // The index equals the number of unlocked dishes, so this is the first locked row. With 3
  // unlocked, rows 0 to 2 are white and row 3 is the first grey one.
  EXPECT_EQ(Picture(*items[unlocked.size()], "dishImage").GetColor(), kGrey);
  EXPECT_EQ(Part(*items.front(), "dishLvText").Text(), "Lv.1");
  // Shown again, the rows are reused and the level follows the board.
  const std::size_t made = items.size();
  BoardEnv::Put(0, items.front()->Dish()->id, 5);
  // Going to the guests and back makes the list show itself again. The unchanged item count proves
  // that no second set of rows was made, and the new level proves that the old ones were refilled.
  book->ShowGuestHandbookList();
  book->ShowDishHandbookList();
  EXPECT_EQ(book->DishList()->Items().size(), made);
  EXPECT_EQ(Part(*book->DishList()->Items().front(), "dishLvText").Text(), "Lv.5");
}

TEST_F(CookbookTest, ADishPageShowsEveryLevelOrTheLevelThatUnlocksItOrItsRecipePages) {
  StartAs(15, 1000, 0);
  game->dishSvr.CheckUnlockDishByLevel(15);
  BoardEnv::Put(0, 0, 3);
  Cookbook* book = OpenCookbook();
  book->ShowDishHandbookList();
  DishDetailWindow& detail = *book->DishDetail();

  book->ShowDishDetailWindow(*game->dishConfigMgr.Get(0));
  EXPECT_FALSE(book->DishList()->GetNode().ActiveSelf());
  EXPECT_TRUE(detail.UnlockContent()->ActiveSelf());
  EXPECT_FALSE(detail.LockContent()->ActiveSelf());
  EXPECT_EQ(Text("dishLvText"), "Lv.3");
  const auto& pictures = detail.LevelPictures();
  ASSERT_EQ(pictures.size(), 12u);
  // Picture i stands for level i + 1. With dish 0 on the board at level 3, picture 2 is the last
  // white one and picture 3 the first grey one.
  EXPECT_EQ(pictures[2]->GetColor(), Color::White());
  EXPECT_EQ(pictures[3]->GetColor(), kGrey);
  EXPECT_TRUE(pictures[11]->GetNode().ActiveSelf());
  EXPECT_EQ(detail.GetNode().FindDeep("dishLayoutGroup")->GetComponent<GridLayout>()->Columns(), 6);

  // A special dish has two levels fewer, in five columns.
  game->dishSvr.UnlockDishById(100);
  book->ShowDishDetailWindow(*game->dishConfigMgr.Get(100));
  EXPECT_EQ(detail.GetNode().FindDeep("dishLayoutGroup")->GetComponent<GridLayout>()->Columns(), 5);
  // Ten levels remain, so picture 9 is the last one shown. These are the same pictures that the
  // ordinary dish used, which is why the two surplus ones have to be switched off and not just
  // left alone.
  EXPECT_FALSE(pictures[10]->GetNode().ActiveSelf());
  EXPECT_FALSE(pictures[11]->GetNode().ActiveSelf());
  EXPECT_TRUE(pictures[9]->GetNode().ActiveSelf());

  // Dish 20 comes at player level 26.
  book->ShowDishDetailWindow(*game->dishConfigMgr.Get(17));
  EXPECT_TRUE(detail.LockContent()->ActiveSelf());
  EXPECT_FALSE(detail.UnlockContent()->ActiveSelf());
  EXPECT_EQ(Text("unlockTipsText"), With("home_tip_level_to_unlock", "20"));
  EXPECT_EQ(Picture(detail, "dishImage").GetColor(), kGrey);

  // Dish 19 needs three pages of recipe 4.
  game->formulaSvr.Increase(4, 1);
  book->ShowDishDetailWindow(*game->dishConfigMgr.Get(19));
  EXPECT_TRUE(detail.ExploreUnlockContent()->ActiveSelf());
  EXPECT_EQ(Text("exploreNumText"), "1/3");
  EXPECT_NEAR(Picture(detail, "exploreSlider").FillAmount(), 1.0f / 3.0f, 1e-6);

  Tap("dishDetailWindow/backBtn");
  EXPECT_TRUE(book->DishList()->GetNode().ActiveSelf());
  EXPECT_FALSE(detail.GetNode().ActiveSelf());
}

TEST_F(CookbookTest, GoExploringNeedsLevelFifteenAndThenPicksTheRecipesAreaAndClosesTheCookbook) {
  // One level below the required fifteen, so the first tap must only bring the toast and leave the
  // cookbook open.
  StartAs(14, 1000, 0);
  Cookbook* book = OpenCookbook();
  book->ShowDishHandbookList();
  book->ShowDishDetailWindow(*game->dishConfigMgr.Get(19));
  Tap("dishDetailWindow/exploreBtn");
  EXPECT_TRUE(ToastShows(With("home_tip_level_to_unlock", "15")));
  EXPECT_EQ(ExploreWindow::instance, nullptr);
  EXPECT_NE(Cookbook::instance, nullptr);

  // Works on a copy of the user data and hands it back with the level changed. The dish page is
  // not opened again in between, so the second tap passes only if the level is read at the moment
  // of the tap.
  UserData data = game->userSvr.Get();
  data.level = 15;
  game->userSvr.Recovery(data);
  Tap("dishDetailWindow/exploreBtn");
  Wait(0.5);
  ASSERT_NE(ExploreWindow::instance, nullptr);
  // Recipe 4 is found first in area 2.
  EXPECT_TRUE(ExploreWindow::instance->GetAreaItemByAreaId(2)->Highlighted());
  EXPECT_FALSE(ExploreWindow::instance->GetAreaItemByAreaId(0)->Highlighted());
  EXPECT_EQ(Cookbook::instance, nullptr);
}

TEST_F(CookbookTest, TheStandAlonePageHasItsFrameAndCloseButtonAndGoesWhenClosed) {
  StartAs(10, 1000, 0);
  auto* page = WindowMgr::INSTANCE->Show<DishHandbookDetailWindow>();
  // Passing true gives the page its frame and close button and hides the back button, since there
  // is no list behind it to go back to.
  page->UpdateView(game->dishConfigMgr.Get(19), true);
  Wait(0.5);
  EXPECT_TRUE(Visible("DishHandbookDetailWindow/windowAndMaskBg"));
  EXPECT_TRUE(Visible("DishHandbookDetailWindow/closeBtn"));
  EXPECT_FALSE(Visible("DishHandbookDetailWindow/backBtn"));
  EXPECT_TRUE(page->Detail()->ExploreUnlockContent()->ActiveSelf());
  Tap("DishHandbookDetailWindow/closeBtn");
  Wait(0.5);
  EXPECT_EQ(driver->Find("DishHandbookDetailWindow"), nullptr);
  EXPECT_EQ(OpenWindows(), 0u);
}

TEST_F(CookbookTest, TheBuildButtonOfALockedDishOpensItsPageOnItsOwn) {
  StartAs(1, 1000, 0);
  Tap("build1");
  Wait(0.5);
  Node* node = driver->Find("DishHandbookDetailWindow");
  ASSERT_NE(node, nullptr);
  auto* page = node->GetComponent<DishHandbookDetailWindow>();
  ASSERT_NE(page->Detail()->Dish(), nullptr);
  // The test does not fix which dish the button stands for. It takes the dish from the page and
  // asks the service whether it is locked, so a change in the build order does not break it.
  EXPECT_FALSE(game->dishSvr.IsDishUnlock(page->Detail()->Dish()->id));
  EXPECT_TRUE(page->Detail()->LockContent()->ActiveSelf());
  EXPECT_TRUE(page->IsWindowState());
  EXPECT_EQ(Text("DishHandbookDetailWindow/dishNameText"), Tr(page->Detail()->Dish()->name));
}

TEST_F(CookbookTest, GuestsOfTheCurrentRestaurantAreKnownAndTheOthersAreDarkQuestionMarks) {
  StartAs(15, 1000, 0);
  Cookbook* book = OpenCookbook();
  const auto& rows = book->GuestList()->Rows();
  ASSERT_EQ(rows.size(), game->guestConfigMgr.GetAllSceneGuestData().size());
  GuestHandLayoutItem* known = nullptr;
  GuestHandLayoutItem* stranger = nullptr;
  for (const auto& row : rows) {
    for (const auto& cell : row->Cells()) {
      // A row can hold more cells than its restaurant has guests. The spare cells are switched off
      // and must not be taken for a known guest or a stranger.
      if (!cell->GetNode().ActiveSelf()) {
        continue;
      }
      // The reference binds to one of the two pointers, so the lines below fill the right one and
      // keep the first cell of each kind.
      GuestHandLayoutItem*& slot = cell->Unlocked() ? known : stranger;
      if (slot == nullptr) {
        slot = cell.Get();
      }
    }
  }
  ASSERT_NE(known, nullptr);
  ASSERT_NE(stranger, nullptr);
  EXPECT_EQ(Part(*known, "guestNameText").Text(), Tr(known->Guest()->name));
  EXPECT_EQ(Picture(*known, "guestImg").GetColor(), Color::White());
  EXPECT_TRUE(known->GetNode().FindDeep("searchBtn")->ActiveSelf());
  EXPECT_EQ(Part(*stranger, "guestNameText").Text(), "?");
  // The parentheses around the colour keep its commas from splitting the macro's arguments.
  EXPECT_EQ(Picture(*stranger, "guestImg").GetColor(), (Color{0.0f, 0.0f, 0.0f, 0.5f}));
  EXPECT_TRUE(stranger->GetNode().FindDeep("lockIcon")->ActiveSelf());
  EXPECT_FALSE(stranger->GetNode().FindDeep("searchBtn")->ActiveSelf());

  // A tap on a stranger must do nothing, so the list is still there. Only then is the known guest
  // tapped, which swaps the list for the detail page.
  stranger->OnTap();
  EXPECT_TRUE(book->GuestList()->GetNode().ActiveSelf());
  known->OnTap();
  EXPECT_FALSE(book->GuestList()->GetNode().ActiveSelf());
  EXPECT_EQ(book->GuestDetail()->Guest(), known->Guest());
  EXPECT_EQ(Text("personNameText"), Tr(known->Guest()->name));
  EXPECT_NE(Text("unlockSceneText").find("<color=#BC4500>"), std::string::npos);
  EXPECT_EQ(Text("personIntroText"), Tr(known->Guest()->from));
  Tap("GuestDetailWindow/backBtn");
  EXPECT_TRUE(book->GuestList()->GetNode().ActiveSelf());
}

TEST_F(CookbookTest, ARestaurantWithMoreGuestsThanCellsFillsTheCellsItHasAndShowsTheRow) {
  StartAs(15, 1000, 0);
  Cookbook* book = OpenCookbook();
  SceneGuestItem& row = *book->GuestList()->Rows().front();
  SceneGuestConfig crowded = game->guestConfigMgr.GetAllSceneGuestData().front();
  // Repeats the first guest until the copied config has two more guests than the row has cells.
  // The restaurant needs at least one guest of its own for this.
  while (crowded.guestConfigList.size() < row.Cells().size() + 2) {
    crowded.guestConfigList.push_back(crowded.guestConfigList.front());
  }
  // Hidden beforehand, so that finding the row active afterwards proves the update itself shows
  // it.
  row.GetNode().SetActive(false);
  row.UpdateDate(&crowded);
  EXPECT_TRUE(row.GetNode().ActiveSelf());
  for (const auto& cell : row.Cells()) {
    EXPECT_TRUE(cell->GetNode().ActiveSelf());
  }
}

TEST_F(CookbookTest, TheDrinksWithinThePlayersLevelComeFirstEachPartByLevelAndTheListIsBuiltOnce) {
  StartAs(4, 1000, 0);
  // Six units of drink 13 give its row a stock figure to show. An unlocked drink shows its count
  // there, while a locked one shows the level it needs.
  game->drinkSvr.IncreaseInventory(13, 6);
  Cookbook* book = OpenCookbook();
  // The drink list is shown twice with another tab in between. If it were built again on the
  // second showing, the ids below would come out doubled.
  book->ShowDrinkHandbookList();
  book->ShowGuestHandbookList();
  book->ShowDrinkHandbookList();
  std::vector<int> ids;
  for (const auto& item : book->DrinkList()->Items()) {
    ids.push_back(item->Drink()->id);
  }
  // Levels: 10 and 13 at 4, 11 at 9, 12 at 14.
  EXPECT_EQ(ids, (std::vector<int>{10, 13, 11, 12}));
  EXPECT_EQ(Text("DrinkHandBookWindow/unlockPreText"), "2/4");
  const auto& items = book->DrinkList()->Items();
  EXPECT_EQ(Part(*items[1], "lvOrCntText").Text(), "6");
  EXPECT_EQ(Part(*items[2], "lvOrCntText").Text(), " Lv.9");
  EXPECT_TRUE(items[2]->GetNode().FindDeep("lockImage")->ActiveSelf());
  EXPECT_EQ(Picture(*items[3], "drinkImage").GetColor(), kGrey);
  items[2]->OnTap();
  EXPECT_TRUE(book->DrinkDetail()->GetNode().ActiveSelf());
  EXPECT_EQ(Text("DrinkDetailWindow/unlockText"), With("drink_unlock_level", "Lv.9"));
}

}  // namespace
}  // namespace lk::test
