/*
 * Opens the business skill window over the home screen and checks its tabs for tables, dish study
 * and stock against the services behind them. Each test begins with StartAs, which stores the
 * player's record before the game loads it; level 12 decides what is for sale and what is locked.
 * Table cells are reached through the static BuyTableScrollView::instance, study and stock rows
 * through the window itself. The tests then tap, click or call a service directly, and compare the
 * service's state with the texts and active nodes on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/widgets/button.h"
#include "rules/events/achievement_event.h"
#include "rules/events/table_event_holder.h"
#include "screens/dining/windows/table_windows.h"
#include "screens/panels/skills/business_rows.h"
#include "screens/panels/skills/business_skill_window.h"
#include "screens/panels/skills/buy_table_scroll_view.h"
#include "screens/panels/skills/one_table_list.h"
#include "tests/screens/panels/progress_panels_env.h"

namespace lk::test {
namespace {

class BusinessSkillTest : public ProgressPanelsEnv {
 protected:
  BusinessSkillWindow* OpenSkills() { return Open<BusinessSkillWindow>(); }
  // Table ids and levels count from 1, rows and cells from 0: Cell(5, 1) is the first cell of the
  // fifth row. The window must be open, since the rows come from the scroll view's instance; an id
  // or level out of range throws from at().
  OneTableItem& Cell(int tableId, int level) {
    return *BuyTableScrollView::instance->Rows()
                .at(static_cast<std::size_t>(tableId - 1))
                ->Cells()
                .at(static_cast<std::size_t>(level - 1));
  }
  bool Shows(OneTableItem& cell, const char* part) { return cell.GetNode().FindDeep(part)->ActiveSelf(); }
  std::string CellText(OneTableItem& cell, const char* part) {
    return cell.GetNode().FindDeep(part)->GetComponent<Label>()->Text();
  }
  // Finds a dish's row by its record, not by its place in the list. Hidden rows and rows without a
  // record are passed over, and null comes back when the dish has no visible row, so callers
  // assert on it first.
  DishStudyItem* StudyRowOf(const BusinessSkillWindow& window, int dishId) {
    for (const auto& row : window.StudyRows()) {
      if (row->GetNode().ActiveSelf() && row->Record() != nullptr && row->Record()->dishId == dishId) {
        return row.Get();
      }
    }
    return nullptr;
  }
  std::string RowText(DishStudyItem& row, const char* part) {
    return row.GetNode().FindDeep(part)->GetComponent<Label>()->Text();
  }
};

// The table tab is filled on opening, while the study and stock lists stay empty until their tab
// is tapped.
TEST_F(BusinessSkillTest, OpensOnTheTablesAndBuildsTheOtherTabsOnlyWhenChosen) {
  StartAs(12, 100000, 0);
  Tap("businessSkillBtn");
  Wait(0.5);
  BusinessSkillWindow* window = Window<BusinessSkillWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->SelectedTab(), BusinessSkillWindow::TABLE_TAB);
  ASSERT_NE(BuyTableScrollView::instance, nullptr);
  EXPECT_EQ(BuyTableScrollView::instance->Rows().size(), 9u);
  EXPECT_TRUE(window->StudyRows().empty());
  EXPECT_TRUE(window->InventoryRows().empty());
  // The title's text holds the placeholder {0}, three characters long, which is replaced by the
  // table number.
  EXPECT_EQ(Text("BuyTableScrollView/OneTableList/tableName"),
            Tr("table_info_number").replace(Tr("table_info_number").find("{0}"), 3, "1"));
}

// With table 1 at level 2 and the player at 12, the four states stand side by side: level 1 is
// owned but not in use, level 2 is in use, level 3 needs 9 and is for sale, and level 4 needs 14
// and is locked.
TEST_F(BusinessSkillTest, EachCellTellsWhetherItsLevelIsOwnedInUseForSaleOrLocked) {
  StartAs(12, 100000, 0);
  game->tableSvr.UpgradeTable(1);  // table 1 at level 2; its levels need player levels 1, 5, 9, 14, 20, 27
  OpenSkills();
  EXPECT_FALSE(Shows(Cell(1, 1), "usingStatus"));
  EXPECT_FALSE(Shows(Cell(1, 1), "locking"));
  EXPECT_TRUE(Shows(Cell(1, 2), "usingStatus"));
  EXPECT_TRUE(Shows(Cell(1, 3), "canUnlock"));
  EXPECT_FALSE(Shows(Cell(1, 3), "locking"));
  EXPECT_TRUE(Cell(1, 3).GetCanUnlockTagForTutorial());
  EXPECT_TRUE(Shows(Cell(1, 4), "locking"));
  EXPECT_TRUE(Shows(Cell(1, 4), "lockingTips"));
  EXPECT_EQ(CellText(Cell(1, 4), "lockingTips"), "Lv.14");
  EXPECT_EQ(CellText(Cell(1, 4), "upRate"), "+20%");
  EXPECT_EQ(CellText(Cell(1, 4), "unlockMoney"), "75.0k");
  EXPECT_EQ(CellText(Cell(1, 4), "level"), "Lv.4");
}

TEST_F(BusinessSkillTest, ATableInAClosedRoomIsCoveredAndItsCellsTakeNoTap) {
  StartAs(12, 100000, 0);
  // States what the test rests on: table 5 counts as closed only while this room is not unlocked.
  ASSERT_FALSE(game->storeSceneSvr.GetSubSceneUnLockState(0));
  OpenSkills();
  for (int level = 1; level <= 6; ++level) {
    OneTableItem& cell = Cell(5, level);
    EXPECT_TRUE(Shows(cell, "cantUse")) << level;
    // The cover replaces the other marks. Level 4 and up would be beyond a level-12 player if this
    // table followed the same steps as table 1, yet no lock may show under the cover.
    EXPECT_FALSE(Shows(cell, "locking")) << level;
    EXPECT_FALSE(Shows(cell, "usingStatus")) << level;
    EXPECT_FALSE(cell.GetNode().GetComponent<Button>()->Interactable()) << level;
  }
  // The row has a cover of its own besides those of its cells. Index 4 is table 5; table 1, at
  // index 0, stays open.
  EXPECT_TRUE(BuyTableScrollView::instance->Rows()[4]->GetNode().FindDeep("cantUse")->ActiveSelf());
  EXPECT_FALSE(BuyTableScrollView::instance->Rows()[0]->GetNode().FindDeep("cantUse")->ActiveSelf());
}

TEST_F(BusinessSkillTest, AnUpgradeRedrawsEveryCellAndALevelUpScrollsOnceToTheNextStep) {
  StartAs(12, 100000, 0);
  // StartAs stores the level without the player reaching it, so the level-up is reported to the
  // table service by hand to raise its scroll flag.
  game->tableSvr.OnLevelUp(9);  // a level at which a table level becomes purchasable
  ASSERT_TRUE(game->tableSvr.GetNeedScroll());
  OpenSkills();
  // The service names the first step that can be bought, and the light must be on that very cell,
  // so the test carries no fixed table or level.
  const auto [tableId, level] = game->tableSvr.CheckFirstCanUnlock();
  OneTableItem& target = Cell(static_cast<int>(tableId), static_cast<int>(level));
  EXPECT_TRUE(target.Shining());
  EXPECT_TRUE(target.GetNode().FindDeep("bgLight")->ActiveSelf());
  // Opening the window used the flag up, which is why the second opening below must not light a
  // cell.
  EXPECT_FALSE(game->tableSvr.GetNeedScroll());

  // The dining room's upgrade raises the table's level; the page redraws at once.
  game->tableSvr.UpgradeTable(static_cast<int>(tableId));
  // The cell's level is now the table's level, so its mark changes from for sale to in use without
  // reopening the window.
  EXPECT_TRUE(Shows(target, "usingStatus"));
  EXPECT_FALSE(Shows(target, "canUnlock"));

  // A tap puts the light out.
  target.ShowTableInfo();
  EXPECT_FALSE(target.GetNode().FindDeep("bgLight")->ActiveSelf());

  // The next opening does not scroll again.
  driver->Find("BusinessSkillWindow")->GetComponent<BusinessSkillWindow>()->Close();
  Wait(0.5);
  OpenSkills();
  for (const auto& row : BuyTableScrollView::instance->Rows()) {
    for (const auto& cell : row->Cells()) {
      EXPECT_FALSE(cell->Shining());
    }
  }
}

// Which window a cell opens depends on whether its level can be bought: a locked level gives the
// information window, the next step the upgrade window.
TEST_F(BusinessSkillTest, ACellOpensTheUpgradeOrTheInformationWindowAndABuyRedrawsTheCells) {
  StartAs(12, 100000, 0);
  OpenSkills();
  // Table 1 stands at level 1: level 2 (player level 5) is the next step, level 4 (14) is beyond the player.
  TapNode(&Cell(1, 4).GetNode());
  Wait(0.5);
  EXPECT_NE(Window<TableInfoWindow>(), nullptr);
  // Both windows are checked, so that opening the two at once would fail too.
  EXPECT_EQ(Window<TableUpdateWindow>(), nullptr);
  Window<TableInfoWindow>()->Close();
  Wait(0.5);
  TapNode(&Cell(1, 2).GetNode());
  Wait(0.5);
  ASSERT_NE(Window<TableUpdateWindow>(), nullptr);
  Tap("updateBtn");
  Wait(0.5);
  EXPECT_EQ(game->tableSvr.GetTableLevel(1), 2);
  // Level 2 of table 1 costs 3000, taken once.
  EXPECT_EQ(game->userSvr.GetCoin(), 100000 - 3000);
  EXPECT_TRUE(Shows(Cell(1, 2), "usingStatus"));
  // The old level loses its mark in the same redraw, and level 3, which needs player level 9,
  // becomes the next step for sale.
  EXPECT_FALSE(Shows(Cell(1, 1), "usingStatus"));
  EXPECT_TRUE(Shows(Cell(1, 3), "canUnlock"));
}

TEST_F(BusinessSkillTest, AStudyRowShowsItsBonusStepAndRaisingItTakesTheCoinsAndRedrawsTheRow) {
  StartAs(12, 100000, 0);
  BusinessSkillWindow* window = OpenSkills();
  Tap("dishStudyBtn");
  ASSERT_FALSE(window->StudyRows().empty());
  DishStudyItem* row = StudyRowOf(*window, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(RowText(*row, "levelText"), "Lv.0");
  // The bonus now, an arrow (the three escaped bytes are its UTF-8 form), then the next bonus in
  // colour.
  EXPECT_EQ(RowText(*row, "incomeText"), "+0%\xE2\x86\x92<color=#4d7c2b>+10%</color>");
  EXPECT_EQ(RowText(*row, "upgradeNumText"), "500");
  // Clicks the button itself instead of going through the pointer, so the row need not be scrolled
  // into view.
  row->GetUpgradeBtnPosForTutorial()->Click();
  EXPECT_EQ(game->userSvr.GetCoin(), 100000 - 500);
  EXPECT_EQ(game->dishStudySvr.GetData(0)->level, 1);
  EXPECT_EQ(RowText(*row, "levelText"), "Lv.1");
  EXPECT_EQ(RowText(*row, "incomeText"), "+10%\xE2\x86\x92<color=#4d7c2b>+20%</color>");
  // The row already shows the price of the following step, 2000, after 500 was paid for the first.
  EXPECT_EQ(RowText(*row, "upgradeNumText"), "2000");

  // At the top level the row shows the bonus alone and the fully-studied text, without a button.
  game->dishStudySvr.GetData(0)->level = 5;
  // The level was set directly on the record, past the service, so the row has to be told to
  // redraw.
  row->UpdateView(game->dishStudySvr.GetData(0));
  EXPECT_EQ(RowText(*row, "incomeText"), "+75%");
  EXPECT_TRUE(row->GetNode().FindDeep("unlockTipsText")->ActiveSelf());
  EXPECT_EQ(RowText(*row, "unlockTipsText"), Tr("business_level_max"));
  EXPECT_FALSE(row->GetUpgradeBtnPosForTutorial()->GetNode().ActiveSelf());
}

TEST_F(BusinessSkillTest, AStudyWithoutTheCoinsChangesNothingAndALockedDishTellsHowItComes) {
  StartAs(12, 100, 0);
  BusinessSkillWindow* window = OpenSkills();
  Tap("dishStudyBtn");
  DishStudyItem* row = StudyRowOf(*window, 0);
  ASSERT_NE(row, nullptr);
  // The player holds 100 coins and the step costs 500. The button can still be clicked, and the
  // refusal comes as a toast with level and purse unchanged.
  row->GetUpgradeBtnPosForTutorial()->Click();
  Wait(0.1);
  EXPECT_EQ(game->dishStudySvr.GetData(0)->level, 0);
  EXPECT_EQ(game->userSvr.GetCoin(), 100);
  EXPECT_TRUE(ToastShows(Tr("common_coin_not_enough")));
  // Dish 13 comes at level 14; dish 14 with its recipe.
  DishStudyItem* byLevel = StudyRowOf(*window, 13);
  ASSERT_NE(byLevel, nullptr);
  EXPECT_TRUE(byLevel->GetNode().FindDeep("maskImg")->ActiveSelf());
  EXPECT_TRUE(byLevel->GetNode().FindDeep("unlockParent")->ActiveSelf());
  EXPECT_EQ(RowText(*byLevel, "unlockLevelText"), "Lv.14");
  // A locked dish offers no upgrade button, whatever coins the player has.
  EXPECT_FALSE(byLevel->GetUpgradeBtnPosForTutorial()->GetNode().ActiveSelf());
  DishStudyItem* byRecipe = StudyRowOf(*window, 14);
  ASSERT_NE(byRecipe, nullptr);
  EXPECT_TRUE(byRecipe->GetNode().FindDeep("exploreImg")->ActiveSelf());
  // A dish that comes with a recipe shows the exploration picture in place of a level, so the
  // level part stays hidden.
  EXPECT_FALSE(byRecipe->GetNode().FindDeep("unlockParent")->ActiveSelf());
}

TEST_F(BusinessSkillTest, TheStockTabShowsTheDishesHeldOrSaysThereAreNone) {
  StartAs(12, 100000, 0);
  BusinessSkillWindow* window = OpenSkills();
  Tap("inventoryBtn");
  EXPECT_TRUE(Visible("inventoryEmpty"));
  // The stock is changed while the window is closed, and the next opening has to pick it up.
  window->Close();
  Wait(0.5);
  game->dishSvr.IncreaseInventory(0, 7);
  game->dishSvr.IncreaseInventory(2, 3);
  game->dishSvr.ReduceInventory(2, 3);  // an entry with nothing left is not shown
  window = OpenSkills();
  Tap("inventoryBtn");
  EXPECT_FALSE(Visible("inventoryEmpty"));
  int shown = 0;
  for (const auto& row : window->InventoryRows()) {
    // Counts active rows only, because the list may also hold hidden ones. Dish 0 with 7 pieces is
    // the one left to show.
    shown += row->GetNode().ActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Text("CookbookInventoryItem/numText"), "7");
}

TEST_F(BusinessSkillTest, ClosingTellsTheTaskWindowAndLetsTheTablesAnimate) {
  StartAs(12, 100000, 0);
  int refreshed = 0;
  int animations = 0;
  // The counters are locals captured by reference in events that outlive the test, so both
  // listeners are removed by owner at the end.
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Add(this, [&refreshed] { ++refreshed; });
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.Add(this, [&animations] { ++animations; });
  OpenSkills();
  Tap("BusinessSkillWindow/closeBtn");
  Wait(0.5);
  // Exactly one call each: closing must neither skip an event nor raise it twice.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(animations, 1);
  EXPECT_EQ(OpenWindows(), 0u);
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.RemoveOwner(this);
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.RemoveOwner(this);
}

}  // namespace
}  // namespace lk::test
