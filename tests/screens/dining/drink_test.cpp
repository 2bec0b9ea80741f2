#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/text/label.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/config/drink_config.h"
#include "rules/records/config/drink_config_mgr.h"
#include "screens/dining/drinks/drink_machine.h"
#include "screens/dining/drinks/drink_windows.h"
#include "screens/dining/drinks/mora_window.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

class DrinkTest : public DiningFixture {
 protected:
  std::string TextOf(const Node& parent, std::string_view name) {
    return parent.FindDeep(name)->GetComponent<Label>()->Text();
  }
  const DrinkConfig* Drink(int id) { return game->drinkConfigMgr.Get(id); }
  DrinkStockWindow* OpenStock(int id) {
    auto* window = WindowMgr::INSTANCE->Show<DrinkStockWindow>();
    window->Init(Drink(id));
    Seconds(0.5);
    return window;
  }
};

// While drinks are hidden the machine does nothing; opened, it lists every drink with its stock or its unlock
// level, follows level-ups, and opens the stock window only for an unlocked drink.
TEST_F(DrinkTest, MachineListsDrinksAndOpensOnlyUnlockedOnes) {
  Start([&] { SetPlayer(8, 0); });
  Tap(*room->FindDeep("drinkMachine"));
  EXPECT_EQ(OpenWindow<DrinkMachineWindow>(), nullptr) << "hidden drinks: a tap does nothing";
  DrinkMachine::instance->Open(false);
  Seconds(0.5);
  auto* window = OpenWindow<DrinkMachineWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Items().size(), 4u);
  Shot("drink_machine");
  struct Row {
    int id;
    bool unlocked;
    std::string count;
  };
  const Row rows[] = {{10, true, "0"}, {11, false, "Lv.9"}, {12, false, "Lv.14"}, {13, true, "0"}};
  for (std::size_t i = 0; i < 4; ++i) {
    DrinkWindowItem& item = *window->Items()[i];
    EXPECT_EQ(item.Unlocked(), rows[i].unlocked) << rows[i].id;
    EXPECT_EQ(TextOf(item.GetNode(), "countText"), rows[i].count) << rows[i].id;
    EXPECT_EQ(item.GetNode().FindDeep("drinkMaskImg")->ActiveSelf(), !rows[i].unlocked);
    EXPECT_EQ(item.GetNode().FindDeep("lackImg")->ActiveSelf(), rows[i].unlocked) << "no stock yet";
  }
  game->drinkSvr.IncreaseInventory(13, 12000);
  EXPECT_EQ(TextOf(window->Items()[3]->GetNode(), "countText"), "12.0k");
  SetPlayer(9, 0);
  UserEventHolder::ON_LEVEL_CHANGE.Raise(9);
  EXPECT_TRUE(window->Items()[1]->Unlocked()) << "a level-up refreshes the rows";
  Tap(window->Items()[2]->GetNode());
  EXPECT_EQ(OpenWindow<DrinkStockWindow>(), nullptr) << "a locked drink only tells so";
  Tap(window->Items()[0]->GetNode());
  EXPECT_NE(OpenWindow<DrinkStockWindow>(), nullptr);
}

// The count starts at the largest of 250 to 100 units the coins cover, else at 50, and moves in steps of 50
// between 50 and 500. Buying pays, stocks the drink and starts the bargaining game, which holds the guest-free
// offer while it runs; too few coins buy nothing.
TEST_F(DrinkTest, StockWindowCountsPaysAndStartsTheGame) {
  Start([&] { SetPlayer(8, 900); });  // drink 10 costs 5 a unit: 180 units
  auto* stock = OpenStock(10);
  EXPECT_EQ(stock->BuyCount(), 150);
  EXPECT_EQ(TextOf(stock->GetNode(), "costText"), "750");
  Shot("drink_stock");
  for (int i = 0; i < 10; ++i) {
    stock->IncreaseBtn();
  }
  EXPECT_EQ(stock->BuyCount(), 500);
  for (int i = 0; i < 10; ++i) {
    stock->ReduceBtn();
  }
  EXPECT_EQ(stock->BuyCount(), 50);
  stock->Remove();
  Frames(1);

  game->userSvr.ReduceCoin(500);  // 400 coins: 80 units
  stock = OpenStock(10);
  EXPECT_EQ(stock->BuyCount(), 50);
  const int offerSwitch = Guests().guestFirstSwitch;
  TapChild(stock->GetNode(), "buyBtn");
  EXPECT_EQ(game->userSvr.GetCoin(), 150);
  EXPECT_EQ(game->drinkSvr.GetInventoryCnt(10), 50);
  auto* mora = OpenWindow<MoraWindow>();
  ASSERT_NE(mora, nullptr);
  EXPECT_EQ(Guests().guestFirstSwitch, offerSwitch - 1);
  mora->Remove();
  Frames(1);
  EXPECT_EQ(Guests().guestFirstSwitch, offerSwitch);

  stock = OpenStock(10);
  TapChild(stock->GetNode(), "buyBtn");
  EXPECT_EQ(game->drinkSvr.GetInventoryCnt(10), 50) << "150 coins do not buy 50 units at 5";
  EXPECT_EQ(OpenWindow<DrinkStockWindow>(), stock);
}

// Paper beats rock, rock beats scissors, scissors beat paper.
TEST_F(DrinkTest, HandsAreJudged) {
  using M = MoraTypeEnum;
  using U = UserStatusEnum;
  const std::tuple<M, M, U> cases[] = {
      {M::PAPER, M::ROCK, U::WIN},   {M::ROCK, M::SCISSORS, U::WIN},  {M::SCISSORS, M::PAPER, U::WIN},
      {M::ROCK, M::PAPER, U::LOSE},  {M::SCISSORS, M::ROCK, U::LOSE}, {M::PAPER, M::SCISSORS, U::LOSE},
      {M::PAPER, M::PAPER, U::DRAW}, {M::ROCK, M::ROCK, U::DRAW},     {M::SCISSORS, M::SCISSORS, U::DRAW},
  };
  for (const auto& [user, merchant, result] : cases) {
    EXPECT_EQ(MoraWindow::Judge(user, merchant), result);
  }
}

// Three won rounds and then a lost one on 100 units of a drink at 12: the price ends at 9, 300 coins come back
// and the result shows both; the merchant sulks from his second lost round. A first-round loss gives nothing.
TEST_F(DrinkTest, BargainingCutsThePriceForEachWonRound) {
  Start([&] { SetPlayer(8, 0); });
  auto* mora = WindowMgr::INSTANCE->Show<MoraWindow>();
  mora->UpdateData(Drink(13), 100);
  mora->SetWinOrLose(true);
  Seconds(0.5);
  Shot("mora_round");
  std::vector<BusinessmanStatusEnum> moods;
  for (int round = 1; round <= 3; ++round) {
    ASSERT_TRUE(RunUntil([&] { return mora->RoundNum() == round; }, 20)) << round;
    moods.push_back(mora->Mood());
    EXPECT_EQ(mora->LastResult(), UserStatusEnum::WIN);
  }
  EXPECT_EQ(moods, (std::vector{BusinessmanStatusEnum::NORMAL, BusinessmanStatusEnum::DEPRESSED,
                                BusinessmanStatusEnum::DEPRESSED}));
  mora->SetWinOrLose(false);
  ASSERT_TRUE(RunUntil([&] { return mora->RoundNum() == 4; }, 20));
  EXPECT_FALSE(mora->GameState());
  EXPECT_EQ(mora->Price(), 9);
  ASSERT_TRUE(RunUntil([&] { return OpenWindow<BargainWindow>() != nullptr; }, 20));
  EXPECT_EQ(game->userSvr.GetCoin(), 300);
  auto* result = OpenWindow<BargainWindow>();
  Seconds(0.5);
  Shot("bargain_success");
  EXPECT_EQ(TextOf(result->GetNode(), "saveTotalPriceText"), "300");
  EXPECT_NE(TextOf(result->GetNode(), "successTipsText").find("9"), std::string::npos);
  TapChild(result->GetNode(), "defineBtn");
  Seconds(0.5);
  EXPECT_EQ(OpenWindow<BargainWindow>(), nullptr);
  EXPECT_EQ(OpenWindow<MoraWindow>(), nullptr);

  mora = WindowMgr::INSTANCE->Show<MoraWindow>();
  mora->UpdateData(Drink(13), 100);
  mora->SetWinOrLose(false);
  ASSERT_TRUE(RunUntil([&] { return OpenWindow<BargainWindow>() != nullptr; }, 30));
  EXPECT_EQ(game->userSvr.GetCoin(), 300) << "no cut, no coins";
  EXPECT_EQ(TextOf(OpenWindow<BargainWindow>()->GetNode(), "totalPriceText"), "1200");
}

}  // namespace
}  // namespace lk::test
