/*
 * Exercises the configuration managers on small JSON tables in a temporary asset folder. A test
 * that changes a table writes it before StartGame, since the managers take their rows during the
 * start and later edits need another Init. Some managers belong to the game; others are locals or
 * fixture members, built before StartGame and read without a direct Init call. Answers that come
 * from outside the tables, such as the unlocked dishes or the advertisement settings, are supplied
 * by replacing functions in SvrLinks. Tests of plain rows and static helpers build their values in
 * place and need no start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/records/config/config_table.h"
#include "rules/records/config/game_config.h"
#include "rules/records/config/item_config.h"
#include "rules/records/config/mysterious_box_config_mgr.h"
#include "rules/records/model/prop_data.h"
#include "tests/rules/records/records_env.h"

namespace lk::test {
namespace {

class ConfigTest : public RecordsEnv {};

// Keeps the order of the rows, so comparing the result checks both which rows came back and their
// sequence. Each row is dereferenced, so a list with a null entry must not be passed.
std::vector<int> Ids(const std::vector<const DishConfig*>& rows) {
  std::vector<int> ids;
  for (const DishConfig* row : rows) {
    ids.push_back(row->id);
  }
  return ids;
}

TEST_F(ConfigTest, AMissingOrMalformedTableEndsTheStartNamingIt) {
  struct Case {
    const char* path;
    const char* text;  // null: the file is missing
    const char* reason;
  };
  // Four different failures: no file, a field of the wrong type, text cut off in the middle, and
  // valid JSON with no rows.
  const Case cases[] = {
      {"config/merge_tile", nullptr, "config/merge_tile: the table is missing"},
      {"config/user_level", R"([{"exp": "many"}])", "config/user_level: "},
      {"config/normal_dish", R"([{"id": 1,)", "config/normal_dish: "},
      {"config/user_level", "[]", "config/user_level: the level table has no rows"},
  };
  for (const Case& c : cases) {
    // Restores all tables on each pass, so the table broken by the previous case can't be the one
    // that stops this start.
    WriteDefaultTables();
    if (c.text == nullptr) {
      std::filesystem::remove(dir.path / "assets" / (std::string(c.path) + ".json"));
    } else {
      WriteTable(c.path, c.text);
    }
    // Built directly instead of through StartGame, because only the loading of the tables is meant
    // to run, and it must throw. Leaving the loop body destroys it, so each case gets new
    // managers.
    RecordsGame fresh;
    try {
      fresh.mainConfigMgr.Init();
      ADD_FAILURE() << c.path << " loaded";
    } catch (const ConfigLoadError& error) {
      EXPECT_EQ(error.Path(), c.path);
      // Position 0 means the message must begin with the reason. For the two cases that end in a
      // colon, the detail after it is left open.
      EXPECT_EQ(std::string(error.what()).find(c.reason), 0u) << error.what();
    }
  }
}

TEST_F(ConfigTest, DishRowsAreOrderedByUnlockLevelAndLookedUpNormalFirst) {
  // Special dish 0 deliberately shares its id with a normal dish, so Get(0) has to choose between
  // the two types.
  WriteTable("config/special_dish",
             R"([{"id": 0, "type": 2, "unlockLevel": 9}, {"id": 100, "type": 2, "unlockLevel": 2}])");
  StartGame();
  const DishConfigMgr& dishes = game->dishConfigMgr;
  EXPECT_EQ(dishes.GetDishConfigList(DishTypeEnum::NORMAL)[0].id, 0);  // level 1 before level 3, whatever the file
  EXPECT_EQ(dishes.Get(0)->type, DishTypeEnum::NORMAL);
  EXPECT_EQ(dishes.Get(100)->type, DishTypeEnum::SPECIAL);
  EXPECT_EQ(dishes.Get(7), nullptr);
  std::vector<int> order;
  dishes.ForEachDish([&order](const DishConfig& row) { order.push_back(row.id); });
  // Sorting happens within a type, not across both: normal dishes 0 (level 1) and 1 (level 3) come
  // first, then special dishes 100 (level 2) and 0 (level 9). Dish 100 follows dish 1 although it
  // unlocks earlier.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 100, 0}));

  DishConfig row;
  row.formulaId = 7;
  // A formula id with a count of zero still leaves the dish to unlock by level. Once the count is
  // 2, holding one piece is too few, two are enough, and even level 99 doesn't unlock it.
  row.formulaNumber = 0;
  EXPECT_TRUE(row.IsUnlockByLevel());
  row.formulaNumber = 2;
  EXPECT_TRUE(row.CanUnlockByFormula(7, 2));
  EXPECT_FALSE(row.CanUnlockByFormula(7, 1));
  EXPECT_FALSE(row.CanUnlockByLevel(99));
}

TEST_F(ConfigTest, TheUnlockedDishesFollowTheDishServicesList) {
  StartGame();
  // Id 77 has no row in either table; it is dropped from the results instead of appearing as a
  // null pointer.
  SvrLinks::Get().unlockDishIdList = [] { return std::vector<int>{0, 1, 77, 100}; };
  const DishConfigMgr& dishes = game->dishConfigMgr;
  EXPECT_EQ(Ids(dishes.GetUnlockDishConfigList()), (std::vector<int>{0, 1, 100}));
  EXPECT_EQ(Ids(dishes.GetUnlockDishConfigList(DishTypeEnum::NORMAL)), (std::vector<int>{0, 1}));
  EXPECT_EQ(Ids(dishes.GetNewestDishConfig(DishTypeEnum::NORMAL)), (std::vector<int>{0}));
  // The older dishes are the unlocked ones without the newest: {0, 1} less {0} leaves {1}. A null
  // filter is accepted and excludes nothing more.
  EXPECT_EQ(Ids(dishes.GetOlderDishConfigList(DishTypeEnum::NORMAL, nullptr)), (std::vector<int>{1}));
  // Here the caller excludes dish 1 and the newest row, dish 0, is excluded as well, so nothing
  // remains. Because the call extends the list it is given, a list used again carries the added
  // rows along.
  std::vector<const DishConfig*> filter = {dishes.Get(1)};
  EXPECT_TRUE(dishes.GetOlderDishConfigList(DishTypeEnum::NORMAL, &filter).empty());
  EXPECT_EQ(filter.size(), 2u);  // the caller's list takes the newest rows
  // Matches the unlock level exactly: dish 0, which unlocks at level 1, is not part of the answer
  // for level 3.
  EXPECT_EQ(Ids(dishes.GetUnlockDishConfigByLevel(3)), (std::vector<int>{1}));
  // Null is a normal answer that callers must handle; it comes back here even though special dish
  // 100 is in the unlocked list.
  EXPECT_EQ(dishes.GetRanNewestSpeDishConfig(DishTypeEnum::SPECIAL), nullptr);
}

TEST_F(ConfigTest, ADishRowThatDoesNotCoverItsLevelsIsReported) {
  WriteTable("config/special_dish", R"([{"id": 100, "type": 2, "prodTime": [1], "capacity": [1]}])");
  // The link and the log capture are both in place before StartGame, because the rows are checked,
  // and the messages logged, during the start.
  SvrLinks::Get().hasDishStudyConfig = [](int dishId) { return dishId == 0; };
  LogCapture log;
  StartGame();
  // The row gives one production time, one capacity and no material lists, and the message sets
  // these three sizes against the maximum level of 10.
  EXPECT_TRUE(
      log.Has(LogLevel::ERROR, "config error, max level:10, prodTime:1, capacity:1, levelUpNeedMaterialList:0"));
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "dishStudyConfig of id:1 is null"));
  EXPECT_FALSE(log.Has(LogLevel::WARNING, "dishStudyConfig of id:0 is null"));
}

TEST_F(ConfigTest, TilesOpenByPlayerLevel) {
  struct Case {
    TileUnlockType type;
    int unlockLevel;
    int unlockCoin;
    int playerLevel;
    TileStateEnum board;
    TileStateEnum belt;
  };
  using S = TileStateEnum;
  // For a tile with a cost, the board shows LOCK_OPEN one level early and the belt two levels
  // early: with unlock level 5, the board changes at 4 and the belt is already open at 3. Past its
  // level a tile with a cost becomes CAN_UNLOCK on the board but stays LOCK_OPEN on the belt,
  // while one that costs nothing becomes UNLOCK on both. An advertisement tile is already
  // CAN_UNLOCK on the board one level early.
  const Case cases[] = {
      {TileUnlockType::WATCH_AD, 5, 0, 4, S::CAN_UNLOCK, S::LOCK_OPEN},
      {TileUnlockType::WATCH_AD, 5, 0, 3, S::LOCK_NOT_OPEN, S::LOCK_OPEN},
      {TileUnlockType::COIN, 5, 300, 3, S::LOCK_NOT_OPEN, S::LOCK_OPEN},
      {TileUnlockType::COIN, 5, 300, 4, S::LOCK_OPEN, S::LOCK_OPEN},
      {TileUnlockType::COIN, 5, 300, 6, S::CAN_UNLOCK, S::LOCK_OPEN},
      {TileUnlockType::COIN, 5, 0, 5, S::UNLOCK, S::UNLOCK},
      {TileUnlockType::COIN, 9, 0, 6, S::LOCK_NOT_OPEN, S::LOCK_NOT_OPEN},
      {TileUnlockType::COIN, 9, 0, 7, S::LOCK_NOT_OPEN, S::LOCK_OPEN},
      {TileUnlockType::COIN, 9, 0, 9, S::UNLOCK, S::UNLOCK},
      {TileUnlockType::COIN, 9, 500, 12, S::CAN_UNLOCK, S::LOCK_OPEN},
  };
  for (const Case& c : cases) {
    const TileConfig row{0, c.type, c.unlockLevel, c.unlockCoin};
    EXPECT_EQ(row.GetMergeTileStateByLevel(c.playerLevel), c.board) << c.unlockLevel << " at " << c.playerLevel;
    EXPECT_EQ(row.GetConveyorTileStateByLevel(c.playerLevel), c.belt) << c.unlockLevel << " at " << c.playerLevel;
  }
  // A row without an unlock type opens for coins.
  StartGame();
  EXPECT_EQ(game->tileConfigMgr.GetMergeTile(3)->unlockType, TileUnlockType::COIN);
  EXPECT_EQ(game->tileConfigMgr.GetNumOfConveyorTile(), 6);
  LogCapture log;
  // The six belt rows have ids 0 to 5, so 6 is the first id past the end. The lookup answers null
  // and logs a warning.
  EXPECT_EQ(game->tileConfigMgr.GetConveyorTile(6), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "can't find conveyor tile config of id:6"));
}

TEST_F(ConfigTest, PropValiditiesReadAsText) {
  // Units that are zero are left out, and hours don't roll over into days: 90061000 ms is 25 h, 1
  // min and 1 s. Less than a second leaves an empty text, while zero and negative values both mean
  // permanent.
  const std::pair<std::int64_t, const char*> cases[] = {{1800000, "30m"},      {5400000, "1h30m"}, {86400000, "24h"},
                                                        {90061000, "25h1m1s"}, {45000, "45s"},     {500, ""},
                                                        {0, "永久"},           {-1, "永久"}};
  for (const auto& [validity, text] : cases) {
    const PropConfig row{1, PropTypeEnum::DOUBLE_EARN, validity};
    EXPECT_EQ(PropConfigMgr::GetPropDescription(&row), text) << validity;
  }
  // The cast selects the overload for table rows; the function also takes a pointer to an owned
  // prop, so a bare nullptr would not say which one is meant.
  EXPECT_EQ(PropConfigMgr::GetPropDescription(static_cast<const PropConfig*>(nullptr)), "---");
  EXPECT_EQ(PropConfigMgr::GetSortIndex(PropTypeEnum::PERMANENT_DOUBLE_EARN), 2);
  EXPECT_EQ(PropConfigMgr::GetSortIndex(PropTypeEnum::DOUBLE_EARN), 0);
  EXPECT_EQ(PropConfigMgr::GetSortIndex(PropTypeEnum::HALF_MATERIALS_COIN), 1);
  EXPECT_EQ(PropConfigMgr::GetPropName(PropTypeEnum::TREBLE_EARN), "三倍收益");
  // A number outside the named kinds gets the same placeholder text as a missing row.
  EXPECT_EQ(PropConfigMgr::GetPropName(static_cast<PropTypeEnum>(7)), "---");
}

TEST_F(ConfigTest, OwnedPropsSortPermanentFirstAndRowlessLast) {
  WriteTable("config/prop", R"([{"id": 1, "type": 1, "validityTimeMs": 1800000}, {"id": 2, "type": 101},
    {"id": 3, "type": 201, "validityTimeMs": 600000}, {"id": 4, "type": 6, "validityTimeMs": 60000},
    {"id": 5, "type": 1, "validityTimeMs": 600000}, {"id": 6, "type": 102}])");
  StartGame();
  // The row for prop 2 names no validity, and the missing field reads as -1, which counts as
  // permanent.
  EXPECT_EQ(game->propConfigMgr.Get(2)->validityTimeMs, -1);
  std::vector<PropData> props;
  for (const int id : {4, 99, 1, 3, 2, 5, 98, 6}) {
    props.push_back(PropData{id, 0, 1, {}});
  }
  // The sort must be stable: props 2 and 6 are both permanent and compare equal, so only their
  // input order puts 2 first.
  std::stable_sort(props.begin(), props.end(),
                   [](const PropData& a, const PropData& b) { return a.CompareTo(&b) < 0; });
  std::vector<int> order;
  for (const PropData& prop : props) {
    order.push_back(prop.id);
  }
  // After the permanent 2 and 6 comes treble prop 3, then the two double props by validity, 5 (10
  // minutes) before 1 (30 minutes), then prop 4. Ids 98 and 99 have no row and close the list in
  // id order, although 99 was added first.
  EXPECT_EQ(order, (std::vector<int>{2, 6, 3, 5, 1, 4, 98, 99}));
  EXPECT_EQ(props[0].CompareTo(&props[1]), 0);  // two permanent props are equal
  EXPECT_EQ(props[0].CompareTo(nullptr), 1);
  EXPECT_EQ(PropConfigMgr::GetPropDescription(&props.back()), "---");
}

TEST_F(ConfigTest, BoostsMergeIntoTrebleAndBreakBackToThePermanentDouble) {
  StartGame();
  const BuffConfigMgr& buffs = game->buffConfigMgr;
  ASSERT_EQ(buffs.CheckCanMerge(PropTypeEnum::DOUBLE_EARN).size(), 1u);
  EXPECT_EQ(buffs.CheckCanMerge(PropTypeEnum::PERMANENT_DOUBLE_EARN)[0].mergeType, PropTypeEnum::TREBLE_EARN);
  EXPECT_TRUE(buffs.CheckCanMerge(PropTypeEnum::TREBLE_EARN).empty());
  EXPECT_FALSE(buffs.TryBreakBuff(PropTypeEnum::DOUBLE_EARN).has_value());
  // An optional equals a plain vector only when it holds a value, so this also proves that a
  // result came back. Breaking a treble yields the permanent double alone, never the timed one.
  EXPECT_EQ(buffs.TryBreakBuff(PropTypeEnum::TREBLE_EARN),
            (std::vector<PropTypeEnum>{PropTypeEnum::PERMANENT_DOUBLE_EARN}));
}

TEST_F(ConfigTest, BagsExpandAndRewardListsMergeWithinTheIntRange) {
  ItemConfig bag;
  bag.type = ItemTypeEnum::GIFT_BAG;
  bag.number = 3;
  // The bag's number multiplies each entry: 3 times 2 is 6 and 3 times 4 is 12. Three times
  // 1000000000 doesn't fit an int, so it stops at 2147483647 instead of wrapping.
  bag.itemList = std::make_shared<std::vector<ItemConfig>>(std::vector<ItemConfig>{
      {ItemTypeEnum::COIN, 0, 2}, {ItemTypeEnum::DISH_IN_INVENTORY, 7, 4}, {ItemTypeEnum::MATERIAL, 1, 1000000000}});
  const std::vector<ItemConfig> expanded = bag.GetBagAllNumberItemList();
  ASSERT_EQ(expanded.size(), 3u);
  EXPECT_EQ(expanded[0].number, 6);
  EXPECT_EQ(expanded[1].number, 12);
  EXPECT_EQ(expanded[2].number, 2147483647);
  bag.itemList->clear();
  EXPECT_TRUE(bag.GetBagAllNumberItemList().empty());

  std::vector<ItemConfig> rewards = {
      {ItemTypeEnum::DIAMOND, 0, 50}, {ItemTypeEnum::COIN, 0, 20}, {ItemTypeEnum::DISH_IN_TILE, 7, 1, 2}};
  // Coins merge although the ids differ (3 against 0), giving 20 + 100 = 120 in the existing
  // entry.
  const ItemConfig coins{ItemTypeEnum::COIN, 3, 100};
  ItemConfigExtensions::AddAndMergeSameItemNumber(rewards, &coins);
  EXPECT_EQ(rewards[1].number, 120);
  // Same type and id as the dish already listed, but the last field is 3 instead of 2, so it
  // becomes a fourth entry and isn't merged.
  const ItemConfig dish{ItemTypeEnum::DISH_IN_TILE, 7, 1, 3};
  ItemConfigExtensions::AddAndMergeSameItemNumber(rewards, &dish);
  EXPECT_EQ(rewards.size(), 4u);
  // 50 + 2147483600 would be 2147483650, three above the largest int, so the sum is held at the
  // limit.
  const ItemConfig huge{ItemTypeEnum::DIAMOND, 0, 2147483600};
  ItemConfigExtensions::AddAndMergeSameItemNumber(rewards, &huge);
  EXPECT_EQ(rewards[0].number, 2147483647);
  ItemConfigExtensions::AddAndMergeSameItemNumber(rewards, nullptr);
  EXPECT_EQ(rewards.size(), 4u);
}

TEST_F(ConfigTest, ConstantsThatDeferToTheAdvertisementSettings) {
  // The reward covers levels 5 to 12; the levels just outside on either side pay 0.
  EXPECT_EQ(GameConfig::GetNormalDishNewLevelRewardCoinByLevel(4), 0);
  EXPECT_EQ(GameConfig::GetNormalDishNewLevelRewardCoinByLevel(5), 300);
  EXPECT_EQ(GameConfig::GetNormalDishNewLevelRewardCoinByLevel(12), 1600);
  EXPECT_EQ(GameConfig::GetNormalDishNewLevelRewardCoinByLevel(13), 0);
  EXPECT_EQ(GameConfig::MYSTERIOUS_BOX_CHECK_INTERVAL(), 120000);
  // A positive setting replaces the built-in value, as 30 does for the low bound. Zero or a
  // negative answer doesn't: the high bound keeps 70 and the guest time keeps 120000.
  SvrLinks::Get().adSetting = [](AdTuning key) {
    switch (key) {
      case AdTuning::FREE_LEVEL_UP_INTERVAL_NUM_RANGE_LOW: return 30;
      case AdTuning::GUEST_FREE_KEEP_TIME: return -5;
      default: return 0;
    }
  };
  EXPECT_EQ(BuildDishFreeLevelUpConfig::INTERVAL_NUM_RANGE_LOW(), 30);
  EXPECT_EQ(BuildDishFreeLevelUpConfig::INTERVAL_NUM_RANGE_HIGH(), 70);
  EXPECT_EQ(GameConfig::GUEST_FIRST_KEEP_TIME(), 120000);
}

TEST_F(ConfigTest, TheGiftBoxDrawsByTodaysPlayTime) {
  MysteriousBoxConfigMgr boxes;
  // Only step 2 has a row, and its rates of 1 and 0 make award step 3 certain, so the random draw
  // has one possible outcome. Levels 1 and 3 have no row and give award level 1.
  WriteTable("config/mysterious_box", R"([{"step": 2, "awardStepList": [{"awardStep": 3, "awardRate": 1},
    {"awardStep": 1, "awardRate": 0}]}])");
  StartGame();
  // Both ends of level 2 belong to it: 30000 and 900000 are still level 2, one millisecond outside
  // either is not.
  const std::pair<std::int64_t, int> levels[] = {{29999, 1}, {30000, 2}, {900000, 2}, {900001, 3}};
  for (const auto& [played, level] : levels) {
    // Sets today's play time back to zero first; otherwise the time of the earlier passes would
    // add up and shift the level.
    game->timeFilterSvr.Recovery(NOON_MS, 0);
    game->timeFilterSvr.OnEachRefresh(static_cast<int>(played));
    EXPECT_EQ(boxes.GetOnlineLevel(), level) << played;
    EXPECT_EQ(boxes.GetAwardLevel(), level == 2 ? 3 : 1) << played;
  }
  // The last pass of the loop left the play time at 900001, so these calls run at online level 3
  // and award level 1.
  EXPECT_EQ(boxes.GetCoinCnt(4), 2000);  // at level 1 only the award level counts
  EXPECT_EQ(boxes.GetDishCnt(2), 50);
  EXPECT_EQ(boxes.GetDishCnt(0), 30);
  EXPECT_EQ(boxes.GetAwardType(), MysteriousBoxAwardEnum::COIN);
}

// Adds the dining tables to the default ones. The managers are members of the fixture, so they
// exist before SetUp and outlive the game, which TearDown destroys.
class DiningConfigTest : public RecordsEnv {
 protected:
  void SetUp() override {
    // Has to come first: it points the asset root at the temporary folder and writes the default
    // tables.
    RecordsEnv::SetUp();
    WriteTable("config/store_scene", R"([{"sceneId": 1, "sceneName": "scene_1", "appearGuest": [2000],
      "subSceneConfigList": [{"index": 0, "unlockCost": 500}, {"index": 2, "unlockCost": -1}]}])");
    WriteTable("config/table_info", R"([{"level": 1, "name": "table_1"}])");
    WriteTable("config/table_unlock", R"([{"tableId": 3, "tableUnlockList": [
      {"tableLevel": 1, "unlockLevel": 1, "unlockCost": 0, "gain": 0},
      {"tableLevel": 2, "unlockLevel": 4, "unlockCost": 900, "gain": 2.5},
      {"tableLevel": 3, "unlockLevel": 8, "unlockCost": 2000, "gain": 5}]}])");
    // Guest 2000 is listed at two positions under different names, to show which entry a lookup by
    // id returns.
    WriteTable("config/guest", R"([{"position": "street", "guestConfigList": [{"id": 2000, "name": "guest_2000"}]},
      {"position": "river", "guestConfigList": [{"id": 2001, "name": "guest_2001"}, {"id": 2000, "name": "again"}]}])");
    WriteTable("config/special_guest_appoint", R"([{"id": 2001, "wordList": [{"type": 1, "word": "w1"}]},
      {"id": 2001, "wordList": []}])");
    WriteTable("config/drink",
               R"([{"id": 13, "unlockLevel": 4}, {"id": 14, "unlockLevel": 1}, {"id": 13, "unlockLevel": 2}])");
    WriteTable("config/boss_dialogue", R"([{"id": 1, "guestidList": [1], "dishidList": [0, 1],
      "dialogue": ["try {0}", "plain"]}])");
    WriteTable("config/mora", R"({"userLanguageList": ["mora_user"], "businessman": [{"userStatusEnum": 1,
      "businessmanStatusList": [{"businessmanStatusEnum": 3, "businessmanLanguageList": ["mora_cry"]}]}]})");
  }

  StoreSceneConfigMgr scenes;
  TableConfigMgr tables;
  GuestConfigMgr guests;
  DrinkConfigMgr drinks;
  DialogueConfigMgr dialogues;
};

TEST_F(DiningConfigTest, TablesAreLookedUpByIdAndLevel) {
  StartGame();
  // Table levels count from 1, so 0 and 4 both miss the three rows and give null. An unknown table
  // id is treated more strictly and throws.
  EXPECT_EQ(tables.GetUnlockInfo(3, 0), nullptr);
  EXPECT_EQ(tables.GetUnlockInfo(3, 4), nullptr);
  EXPECT_FLOAT_EQ(tables.GetUnlockInfo(3, 2)->gain, 2.5f);
  EXPECT_THROW(tables.GetUnlockInfo(10, 1), std::out_of_range);
  EXPECT_EQ(tables.GetMaxTableLevel(3, 0), 0);
  // The second argument is the player's level: at 7 the unlock levels 1 and 4 are reached and 8
  // isn't, so the best table level is 2. Below level 1 the answer is 0.
  EXPECT_EQ(tables.GetMaxTableLevel(3, 7), 2);
  EXPECT_THROW(tables.GetMaxTableLevel(9, 7), std::out_of_range);
  EXPECT_EQ(tables.GetTableInfo(1)->name, "table_1");
  EXPECT_EQ(tables.GetTableInfo(2), nullptr);
}

TEST_F(DiningConfigTest, ScenesGuestsAndDrinks) {
  StartGame();
  EXPECT_EQ(scenes.Get(1)->subSceneConfigList[1].unlockCost, -1);
  EXPECT_EQ(scenes.Get(2), nullptr);
  // Duplicates resolve differently by table: guests and special guests keep the first entry, while
  // for drink 13 the later row, with level 2, wins.
  EXPECT_EQ(guests.Get(2000)->name, "guest_2000");
  EXPECT_EQ(guests.GetSpecialGuestWordConfig(2001)->wordList.size(), 1u);
  EXPECT_EQ(drinks.Get(13)->unlockLevel, 2);
  EXPECT_EQ(drinks.GetUnlockDrinkIdList(0), (std::vector<int>{14}));
  // The list is built from the rows, not from the ids, so both rows of drink 13 appear, in file
  // order.
  EXPECT_EQ(drinks.GetUnlockDrinkIdList(4), (std::vector<int>{13, 14, 13}));
  EXPECT_FALSE(drinks.CheckIsUnlock(13));
  EXPECT_FALSE(drinks.CheckIsUnlock(99));
  EXPECT_TRUE(drinks.CheckIsUnlock(14));

  // A repeated scene id stops the load, unlike the repeated guests and drinks above.
  WriteTable("config/store_scene", R"([{"sceneId": 1}, {"sceneId": 1}])");
  StoreSceneConfigMgr* again = &scenes;
  EXPECT_THROW(again->Init(), ConfigLoadError);
}

TEST_F(DiningConfigTest, OrderSizesFollowThePlayerLevel) {
  StartGame();
  // The size is drawn at random within a range set by the level, so several draws are checked
  // against the bounds instead of one exact value.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(game->demandConfigMgr.GetDemandCnt(2), 1);
    const int three = game->demandConfigMgr.GetDemandCnt(3);
    EXPECT_TRUE(three == 1 || three == 2);
    const int forty = game->demandConfigMgr.GetDemandCnt(40);
    EXPECT_TRUE(forty >= 2 && forty <= 6);
  }
  // No row covers level 0, and -1 reports that; it isn't a usable order size.
  EXPECT_EQ(game->demandConfigMgr.GetDemandCnt(0), -1);
  EXPECT_EQ(game->demandConfigMgr.GetAll().front().level, 31);
}

TEST_F(DiningConfigTest, TheOwnerNamesADishThePlayerHas) {
  StartGame();
  // Only dish 1 counts as unlocked, so of the row's dishes 0 and 1 just dish_name_1 can fill the
  // {0} in the first line.
  SvrLinks::Get().isDishUnlock = [](int id) { return id == 1; };
  const auto lines = dialogues.GetRandomDialogueConfigAtGuestId(2000);
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"try dish_name_1", "plain"}));
  EXPECT_FALSE(dialogues.GetRandomDialogueConfigAtGuestId(2005).has_value());
  SvrLinks::Get().isDishUnlock = [](int) { return false; };
  EXPECT_EQ(dialogues.GetUnlockDishNameAtDishIdList({0, 1}), "");
  // With none of its dishes unlocked, the only row would leave a hole in its line: nothing is said.
  EXPECT_FALSE(dialogues.GetRandomDialogueConfigAtGuestId(2000).has_value());
  EXPECT_EQ(dialogues.GetBusinessmanLanguageConfig(UserStatusEnum::WIN, BusinessmanStatusEnum::CRY), "mora_cry");
  // The table has lines only for WIN, so another status gives an empty optional, not an empty
  // text.
  EXPECT_FALSE(dialogues.GetBusinessmanLanguageConfig(UserStatusEnum::LOSE, BusinessmanStatusEnum::CRY).has_value());
  EXPECT_EQ(dialogues.GetUserLanguageConfig(), "mora_user");
}

}  // namespace
}  // namespace lk::test
