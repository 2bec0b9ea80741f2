#include <gtest/gtest.h>

#include "engine/render/sorting_layers.h"
#include "screens/dining/drinks/drink_machine.h"
#include "screens/dining/drinks/drink_windows.h"
#include "screens/dining/drinks/mora_window.h"
#include "screens/tutorial/tutorial_level4.h"
#include "tests/screens/tutorial/tutorial_env.h"

namespace lk::test {
namespace {

class TutorialDrinkTest : public TutorialEnv {
 protected:
  template <class T>
  T* Open(const char* name) {
    Node* node = driver->Find(name);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
};

// The drink tutorial on the game's own machine and windows: the machine is lit and stocked, the first drink's row
// opens its stock window, whose buy button alone works, and the bargaining game that the purchase opens is won in
// its first round whatever hand the player shows. The machine stays hidden in this game, so its press is played
// by opening its window the way the machine does.
TEST_F(TutorialDrinkTest, TheDrinkTutorialLeadsToAWonFirstRound) {
  Start();
  SetLevel(8);
  game->userSvr.IncreaseCoin(100000);
  ASSERT_NE(DrinkMachine::instance, nullptr);
  ASSERT_NE(Overlay().StartTutorial<TutorialLevel4>(), nullptr);
  Wait(0.05);
  ASSERT_TRUE(Running());
  Node& machine = DrinkMachine::instance->GetNode();
  EXPECT_EQ(machine.SortingLayer(), SortingLayers::Find("UIEffect"));
  EXPECT_EQ(game->drinkSvr.GetInventoryCnt(DrinkMachine::TUTORIAL_DRINK), DrinkMachine::TUTORIAL_STOCK);
  EXPECT_NE(TipText().find(TutorialLevel4::FIRST_DRINK_NAME), std::string::npos);
  Shot("drink_machine_tutorial.png");

  DrinkMachine::instance->Open(false);
  Wait(0.5);
  ASSERT_NE(Open<DrinkMachineWindow>("DrinkMachineWindow"), nullptr);
  EXPECT_EQ(machine.SortingLayer(), SortingLayers::Find("Room"));
  TapFinger();
  Wait(0.5);
  auto* stock = Open<DrinkStockWindow>("DrinkStockWindow");
  ASSERT_NE(stock, nullptr);
  // Only the buy button works meanwhile.
  Shot("drink_stock_tutorial.png");
  const int count = stock->BuyCount();
  TapAt(driver->PointOf("DrinkStockWindow/increaseBtn"));
  EXPECT_EQ(stock->BuyCount(), count);
  TapFinger();
  Wait(0.5);
  auto* mora = Open<MoraWindow>("MoraWindow");
  ASSERT_NE(mora, nullptr);
  Wait(TutorialLevel4::MORA_DELAY + 0.1);
  // The finger goes round the three hands, one a second.
  ASSERT_TRUE(FingerShown());
  Shot("drink_hands_tutorial.png");
  const glm::vec2 first = Finger();
  Wait(1.0);
  EXPECT_NE(Finger(), first);
  TapFinger();
  EXPECT_FALSE(FingerShown()) << "the tutorial took the pick";
  Wait(4.0);
  EXPECT_EQ(mora->LastResult(), UserStatusEnum::WIN);
  EXPECT_FALSE(Running());
}

}  // namespace
}  // namespace lk::test
