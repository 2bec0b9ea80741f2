/*
 * Grants and charges items through the item service and follows what comes of them: coins,
 * materials, dishes on the board, props and timed boosts. Using a prop announces the use, and a
 * listener, here supplied by the test, passes the prop to buffSvr to start the boost. Boosts run
 * against nowMs and carry across restarts; double earnings merge with the permanent kind into a
 * treble boost, which breaks back into the permanent one when its time is up. Price lists are
 * checked as a whole before anything is taken.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "rules/events/buff_event_holder.h"
#include "rules/events/mall_event_holder.h"
#include "rules/events/prop_event_holder.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

// Leaves the other fields at their defaults. A gift bag made this way has no item list, which the
// service reports as an error.
ItemConfig Item(ItemTypeEnum type, int id, int number) {
  ItemConfig item;
  item.type = type;
  item.id = id;
  item.number = number;
  return item;
}

// The number counts the bags and multiplies whatever the contents hold.
ItemConfig Bag(int id, int number, std::vector<ItemConfig> contents) {
  ItemConfig bag = Item(ItemTypeEnum::GIFT_BAG, id, number);
  bag.itemList = std::make_shared<std::vector<ItemConfig>>(std::move(contents));
  return bag;
}

class ItemBuffTest : public ServicesEnv {};

TEST_F(ItemBuffTest, NestedGiftBagsMultiplyAndAnnounceInnerBagsFirst) {
  StartGame();
  std::vector<int> bags;
  MallEventHolder::ON_GIFT_BAG_GET.Add(&bags, [&](int id) { bags.push_back(id); });
  const int coins = game->userSvr.GetCoin();
  // 2 outer bags x 3 inner bags x 10 coins = 60.
  game->itemSvr.IncreaseItem(Bag(1, 2, {Bag(2, 3, {Item(ItemTypeEnum::COIN, 0, 10)})}), true);
  EXPECT_EQ(game->userSvr.GetCoin() - coins, 60);
  // One event per bag entry, whatever its number: two outer and six inner bags give two events.
  EXPECT_EQ(bags, (std::vector<int>{2, 1}));
  MallEventHolder::ON_GIFT_BAG_GET.RemoveOwner(&bags);
}

TEST_F(ItemBuffTest, AKindThatCannotBeGrantedIsSkippedAndTheRestArrives) {
  StartGame();
  ServiceLog log;
  ItemConfig emptyBag = Item(ItemTypeEnum::GIFT_BAG, 9, 1);  // no item list at all
  // The material and the diamonds stand behind entries that fail, so they arrive only if the grant
  // goes on after an error.
  const std::vector<ItemConfig> rewards = {Item(ItemTypeEnum::DRINK, 13, 5), emptyBag, Item(ItemTypeEnum::SCENE, 2, 1),
                                           Item(ItemTypeEnum::MATERIAL, 1, 4), Item(ItemTypeEnum::DIAMOND, 0, 7)};
  game->itemSvr.IncreaseItem(rewards, false);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, 4);
  EXPECT_EQ(game->userSvr.GetDiamond(), 7);
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "item type:7 cannot be granted"));
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "gift bag:9 has no item list"));
}

TEST_F(ItemBuffTest, EqualPricesAreAddedUpSoNothingIsTakenWhenTheirSumIsShort) {
  StartGame();
  // Leaves exactly 100 coins, whatever the game started with.
  game->userSvr.ReduceCoin(game->userSvr.GetCoin() - 100);
  game->materialSvr.Increase(2, 5);
  // Each line of 60 is affordable alone, but together they ask 120 of 100 coins. The material
  // between them must stay too, although 5 are owned and 1 is asked.
  const std::vector<ItemConfig> twice = {Item(ItemTypeEnum::COIN, 0, 60), Item(ItemTypeEnum::MATERIAL, 2, 1),
                                         Item(ItemTypeEnum::COIN, 0, 60)};
  EXPECT_FALSE(game->itemSvr.CheckOwnItem(twice));
  EXPECT_FALSE(game->itemSvr.ReduceItem(twice));
  EXPECT_EQ(game->userSvr.GetCoin(), 100);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(2).number, 5);
  // 40 + 60 uses up the balance exactly: a sum equal to what is owned is enough.
  const std::vector<ItemConfig> affordable = {Item(ItemTypeEnum::COIN, 0, 40), Item(ItemTypeEnum::COIN, 0, 60)};
  EXPECT_TRUE(game->itemSvr.ReduceItem(affordable));
  EXPECT_EQ(game->userSvr.GetCoin(), 0);
  // An empty price counts as owned, while a kind that cannot serve as a price throws instead of
  // answering false.
  EXPECT_TRUE(game->itemSvr.CheckOwnItem(std::vector<ItemConfig>{}));
  EXPECT_THROW(game->itemSvr.CheckOwnItem(Item(ItemTypeEnum::UNLOCK_DISH, 1, 1)), std::out_of_range);
}

TEST_F(ItemBuffTest, ABoardDishIsPlacedOnceAndTakenFromTheBoard) {
  StartGame();
  // Without a connected board the dish would not be placed, and the count below would stay 0.
  ConnectBoard();
  ItemConfig dish = Item(ItemTypeEnum::DISH_IN_TILE, 1, 5);
  dish.level = 3;
  game->itemSvr.IncreaseItem(dish, false);
  // The number 5 does not multiply a board dish: one is placed.
  EXPECT_EQ(game->dishSvr.GetDishCnt(1, 3), 1);
  dish.number = 1;
  EXPECT_TRUE(game->itemSvr.ReduceItem({dish}));
  EXPECT_EQ(game->dishSvr.GetDishCnt(1, 3), 0);
  EXPECT_FALSE(game->itemSvr.ReduceItem({dish}));
}

TEST_F(ItemBuffTest, PropsMergeByIdAndTheLastOneUsedStartsItsBoostAndGoes) {
  StartGame();
  std::vector<std::string> events;
  // The use is announced with the count before the prop is taken, the consumption with the count
  // after it. Three uses of a stack of 3 therefore report 3 and 2, 2 and 1, 1 and 0.
  PropEventHolder::ON_PROP_USED.Add(&events, [&](const PropData& prop) {
    events.push_back("used " + std::to_string(prop.count));
    game->buffSvr.CreateBuffByProp(&prop);  // what the buff bar does
  });
  PropEventHolder::ON_PROP_CONSUME.Add(
      &events, [&](const PropData& prop) { events.push_back("consumed " + std::to_string(prop.count)); });
  game->itemSvr.IncreaseItem(Item(ItemTypeEnum::PROP, 1, 1), false);
  game->itemSvr.IncreaseItem(Item(ItemTypeEnum::PROP, 2, 3), false);
  game->itemSvr.IncreaseItem(Item(ItemTypeEnum::PROP, 1, 2), false);
  ASSERT_EQ(game->propSvr.GetAllProp().size(), 2u);
  EXPECT_EQ(game->propSvr.GetAllProp()[0].id, 2);  // permanent kinds first
  // 1 + 2 copies, merged under id 1 although prop 2 was granted in between.
  EXPECT_EQ(game->propSvr.GetAllProp()[1].count, 3);

  for (int i = 0; i < 3; ++i) {
    // Index 1 is prop 1 in each of the three rounds, because its entry leaves the list with the
    // last copy.
    game->propSvr.UseProp(game->propSvr.GetAllProp()[1]);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"used 3", "consumed 2", "used 2", "consumed 1", "used 1", "consumed 0"}));
  ASSERT_EQ(game->propSvr.GetAllProp().size(), 1u);
  EXPECT_TRUE(game->buffSvr.CheckHadBuff(PropTypeEnum::DOUBLE_EARN));
  // Three half-hour props in a row add up to one boost of an hour and a half.
  EXPECT_EQ(game->buffSvr.GetBuffRestTime(PropTypeEnum::DOUBLE_EARN), 3 * 1800000);
  PropEventHolder::ON_PROP_USED.RemoveOwner(&events);
  PropEventHolder::ON_PROP_CONSUME.RemoveOwner(&events);
}

TEST_F(ItemBuffTest, APropWithoutARowStaysOwnedAndStartsNothing) {
  // The record is loaded and kept although no row describes prop 77; it is the use that gets
  // refused, before a copy is taken.
  LocalStorageUtil::SaveStr("Service/prop.json", R"({"ownPropList":[{"id":77,"obtainTime":1,"count":2}]})");
  StartGame();
  ServiceLog log;
  ASSERT_EQ(game->propSvr.GetAllProp().size(), 1u);
  game->propSvr.UseProp(game->propSvr.GetAllProp()[0]);
  EXPECT_EQ(game->propSvr.GetAllProp()[0].count, 2);
  EXPECT_TRUE(game->buffSvr.GetBuffTotalData().buffMap.empty());
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "prop:77 has no row"));
}

TEST_F(ItemBuffTest, DoubleEarningsDoubleBillsAlsoAfterARestartUntilTheyRunOut) {
  StartGame();
  game->itemSvr.IncreaseItem(Item(ItemTypeEnum::PROP, 1, 1), false);
  // Must be registered before UseProp, since the boost starts from this listener.
  PropEventHolder::ON_PROP_USED.Add(this, [&](const PropData& prop) { game->buffSvr.CreateBuffByProp(&prop); });
  game->propSvr.UseProp(game->propSvr.GetAllProp()[0]);
  EXPECT_EQ(game->buffSvr.GetCurSettleMultiple(), 2);

  QuitAndRestart(20 * MINUTE);
  EXPECT_EQ(game->buffSvr.GetCurSettleMultiple(), 2);
  game->buffSvr.Refresh(1000);
  EXPECT_EQ(game->buffSvr.GetCurSettleMultiple(), 2);
  // 30 minutes less the 20 spent closed. The 1000 passed to Refresh is not subtracted; the rest
  // follows the clock.
  EXPECT_EQ(game->buffSvr.GetBuffRestTime(PropTypeEnum::DOUBLE_EARN), 10 * MINUTE);

  nowMs += 10 * MINUTE;
  game->buffSvr.Refresh(1000);
  // With exactly nothing left the boost is already over, and the multiple falls back to 1.
  EXPECT_EQ(game->buffSvr.GetCurSettleMultiple(), 1);
  PropEventHolder::ON_PROP_USED.RemoveOwner(this);
}

TEST_F(ItemBuffTest, DoubleAndPermanentDoubleMakeTrebleUntilTheDoubleTimeIsUsed) {
  StartGame();
  std::vector<std::string> events;
  BuffEventHolder::ON_BUFF_START.Add(
      &events, [&](const BuffData& b) { events.push_back("start " + std::to_string(static_cast<int>(b.type))); });
  BuffEventHolder::ON_BUFF_END.Add(
      &events, [&](const BuffData& b) { events.push_back("end " + std::to_string(static_cast<int>(b.type))); });
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::DOUBLE_EARN, 30 * MINUTE));
  nowMs += 10 * MINUTE;
  // A permanent boost takes -1 as its length.
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::PERMANENT_DOUBLE_EARN, -1));
  // 1 is the double boost, 101 the permanent one and 201 the treble they form. Both parts end
  // before the treble starts, and the permanent one ends without a start of its own.
  EXPECT_EQ(events, (std::vector<std::string>{"start 1", "end 101", "end 1", "start 201"}));
  EXPECT_EQ(game->buffSvr.GetCurSettleMultiple(), 3);
  // Ten of the thirty minutes were used before the merge, and the treble takes over the rest.
  EXPECT_EQ(game->buffSvr.GetBuffRestTime(PropTypeEnum::TREBLE_EARN), 20 * MINUTE);

  // Another double-earnings boost lengthens the treble one; a permanent one changes nothing.
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::DOUBLE_EARN, 30 * MINUTE));
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::PERMANENT_DOUBLE_EARN, -1));
  // 20 minutes left plus the 30 added; the permanent boost adds no time.
  EXPECT_EQ(game->buffSvr.GetBuffRestTime(PropTypeEnum::TREBLE_EARN), 50 * MINUTE);

  QuitAndRestart(50 * MINUTE);
  // With the 50 minutes gone, this ends the treble and brings the permanent double back, so the
  // multiple falls from 3 to 2 and not to 1.
  game->buffSvr.Refresh(1000);
  EXPECT_FALSE(game->buffSvr.CheckHadBuff(PropTypeEnum::TREBLE_EARN));
  EXPECT_TRUE(game->buffSvr.CheckHadBuff(PropTypeEnum::PERMANENT_DOUBLE_EARN));
  EXPECT_EQ(game->buffSvr.GetCurSettleMultiple(), 2);
  BuffEventHolder::ON_BUFF_START.RemoveOwner(&events);
  BuffEventHolder::ON_BUFF_END.RemoveOwner(&events);
}

TEST_F(ItemBuffTest, ANewBoostIsNotSwallowedByOneThatRanOutWhileTheGameWasClosed) {
  StartGame();
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::AUTO_HARVEST, 10 * MINUTE));
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::DOUBLE_EARN, 10 * MINUTE));
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::PERMANENT_DOUBLE_EARN, -1));
  ASSERT_TRUE(game->buffSvr.CheckHadBuff(PropTypeEnum::TREBLE_EARN));
  QuitAndRestart(HOUR);  // both timed boosts ran out; nothing has expired them yet

  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::AUTO_HARVEST, 10 * MINUTE));
  // A full 10 minutes: the old boost ended 50 minutes ago, and its leftover entry must neither
  // absorb the new one nor shorten it.
  EXPECT_EQ(game->buffSvr.GetBuffRestTime(PropTypeEnum::AUTO_HARVEST), 10 * MINUTE);
  // The expired treble boost breaks back into the permanent one, which merges with the newcomer's full time.
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::DOUBLE_EARN, 10 * MINUTE));
  EXPECT_EQ(game->buffSvr.GetBuffRestTime(PropTypeEnum::TREBLE_EARN), 10 * MINUTE);
  // The permanent boost is part of the new treble again, so it no longer shows up by itself.
  EXPECT_FALSE(game->buffSvr.CheckHadBuff(PropTypeEnum::PERMANENT_DOUBLE_EARN));
}

}  // namespace
}  // namespace lk::test
