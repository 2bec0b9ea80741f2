#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "rules/events/table_event_holder.h"
#include "rules/records/config/table_config_mgr.h"
#include "screens/dining/dining_ports.h"
#include "screens/dining/windows/table_windows.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

class TableWindowsTest : public DiningFixture {
 protected:
  void TearDown() override {
    DiningPorts::refreshOpenTableList = nullptr;
    DiningFixture::TearDown();
  }
  void StartWith(int tableLevel, int playerLevel, int coins) {
    Start([&] {
      SetPlayer(playerLevel, coins);
      for (int level = 1; level < tableLevel; ++level) {
        game->tableSvr.UpgradeTable(1);
      }
    });
  }
  const TableLevelUnlockConfig& Row(int level) { return *TableConfigMgr::INSTANCE->GetUnlockInfo(1, level); }
  bool Shown(const WindowBase& window, std::string_view name) {
    Node* node = window.GetNode().FindDeep(name);
    return node != nullptr && node->ActiveInHierarchy();
  }
};

// Each level of table 1 (levels 2 to 6 need player levels 5, 9, 14, 20 and 27) tells what it is for the table's
// level and the player's: in use, owned, buyable, or which of its two conditions is missing.
TEST_F(TableWindowsTest, InfoWindowTellsEachLevelsState) {
  struct Case {
    int tableLevel, playerLevel, shownLevel;
    bool unlock, buy, own, inUse, lock, levelTick, previousTick;
  };
  const Case cases[] = {
      {2, 10, 3, true, true, false, false, false, true, true},    // the next level, its player level reached
      {2, 5, 3, false, false, false, false, true, false, true},   // the next level, player level too low
      {2, 5, 5, false, false, false, false, true, false, false},  // neither condition
      {2, 30, 5, false, false, false, false, true, true, false},  // the level before it is missing
      {4, 30, 2, true, false, true, false, false, true, true},    // owned
      {4, 30, 4, true, false, false, true, false, true, true},    // in use
  };
  StartWith(1, 1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "table " << c.tableLevel << " player " << c.playerLevel << " shown "
                                    << c.shownLevel);
    while (game->tableSvr.GetTableLevel(1) < c.tableLevel) {
      game->tableSvr.UpgradeTable(1);
    }
    SetPlayer(c.playerLevel, 0);
    auto* window = WindowMgr::INSTANCE->Show<TableInfoWindow>();
    ASSERT_NE(window, nullptr);
    window->Init(Row(c.shownLevel), 1);
    Seconds(0.5);
    Shot(fmt::format("table_info_{0}_{1}_{2}", c.tableLevel, c.playerLevel, c.shownLevel));
    EXPECT_EQ(Shown(*window, "unlock"), c.unlock);
    EXPECT_EQ(Shown(*window, "buyButton"), c.buy);
    EXPECT_EQ(Shown(*window, "own"), c.own);
    EXPECT_EQ(Shown(*window, "usingStatus"), c.inUse);
    EXPECT_EQ(Shown(*window, "lockStatus"), c.lock);
    if (c.lock) {
      EXPECT_EQ(Shown(*window, "unlockLevelTrick"), c.levelTick);
      EXPECT_EQ(Shown(*window, "preconditionTrick"), c.previousTick);
    }
    if (c.buy || c.own) {
      EXPECT_EQ(window->GetNode().FindDeep("needMoney")->GetComponent<Label>()->Text(),
                std::to_string(Row(c.shownLevel).unlockCost));
    }
    window->Remove();
    Frames(1);
  }
}

// Buying pays once and raises the level; the room shows it at once, unless the business-skill panel is open, which
// shows it when it closes. Too few coins change nothing and leave the window open.
TEST_F(TableWindowsTest, BuyingRaisesTheLevelAndTheRoomShowsIt) {
  StartWith(2, 10, 20000);
  int success = 0;
  int animations = 0;
  TableEventHolder::TableInfoWindowBuyTableSuccess.Add(this, [&](int id) { success += id; });
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.Add(&animations, [&] { ++animations; });
  auto* info = WindowMgr::INSTANCE->Show<TableInfoWindow>();
  info->Init(Row(3), 1);
  Seconds(0.5);
  TapChild(info->GetNode(), "buyButton");
  EXPECT_EQ(game->tableSvr.GetTableLevel(1), 3);
  EXPECT_EQ(game->userSvr.GetCoin(), 20000 - 15000);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(animations, 1);
  EXPECT_EQ(Guests().guestFlowState, 0) << "the room pauses for the table's clip";
  Seconds(0.5);
  EXPECT_EQ(OpenWindow<TableInfoWindow>(), nullptr);

  auto* update = WindowMgr::INSTANCE->Show<TableUpdateWindow>();
  update->Init(Row(4), 1);
  Seconds(0.5);
  Shot("table_update");
  EXPECT_EQ(update->GetNode().FindDeep("needMoney")->GetComponent<Label>()->Text(), "75.0k");
  EXPECT_EQ(update->GetNode().FindDeep("oldUpRate")->GetComponent<Label>()->Text(), "10%");
  EXPECT_EQ(update->GetNode().FindDeep("newUpRate")->GetComponent<Label>()->Text(), "20%");
  TapChild(update->GetNode(), "updateBtn");
  EXPECT_EQ(game->tableSvr.GetTableLevel(1), 3) << "5000 coins do not buy 75000";
  EXPECT_EQ(game->userSvr.GetCoin(), 5000);
  EXPECT_EQ(OpenWindow<TableUpdateWindow>(), update);

  game->userSvr.IncreaseCoin(100000);
  bool panelRefreshed = false;
  DiningPorts::refreshOpenTableList = [&] { return panelRefreshed = true; };
  TapChild(update->GetNode(), "updateBtn");
  EXPECT_EQ(game->tableSvr.GetTableLevel(1), 4);
  EXPECT_TRUE(panelRefreshed);
  EXPECT_EQ(animations, 1) << "the open panel shows it when it closes";
  TableEventHolder::TableInfoWindowBuyTableSuccess.RemoveOwner(this);
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.RemoveOwner(&animations);
}

}  // namespace
}  // namespace lk::test
