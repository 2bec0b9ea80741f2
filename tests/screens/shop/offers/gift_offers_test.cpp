#include <gtest/gtest.h>

#include <string>

#include "rules/services/guest_svr.h"
#include "screens/dining/room/mysterious_box.h"
#include "screens/shop/offers/guest_first_item_ui.h"
#include "screens/shop/offers/guest_first_window.h"
#include "screens/shop/offers/guest_free_window.h"
#include "tests/screens/shop/offers/offers_env.h"

namespace lk::test {
namespace {

class GiftOffersTest : public OffersEnv {
 protected:
  IMysteriousBoxWindow* OpenBox(const MysteriousAwardData& award) {
    auto* window = dynamic_cast<IMysteriousBoxWindow*>(WindowMgr::INSTANCE->ShowByName("MysteriousBoxWindow"));
    if (window == nullptr) return nullptr;
    window->Init(award);
    window->onReceiveEvent.Add(this, [this] { ++received; });
    window->onCancelEvent.Add(this, [this] { ++cancelled; });
    Wait(0.4);
    return window;
  }
  std::size_t Rows() {
    Node* layout = driver->Find("MysteriousBoxWindow/dishLayout");
    return layout != nullptr ? layout->ChildCount() : 0;
  }
  static DemandData Line(ItemTypeEnum type, int id, int count) {
    DemandData line;
    line.type = type;
    line.id = id;
    line.cnt = count;
    return line;
  }
  int received = 0;
  int cancelled = 0;
};

TEST_F(GiftOffersTest, TheGiftBoxPaysItsLinesForDiamondsOrAVideoAndLeavesOutLinesWithoutACount) {
  StartHome();
  game->userSvr.IncreaseDiamond(10, false);
  MysteriousAwardData dishes;
  dishes.awardEnum = MysteriousBoxAwardEnum::DISH;
  dishes.demandDataList = {Line(ItemTypeEnum::DISH_IN_INVENTORY, 0, 3), Line(ItemTypeEnum::DISH_IN_INVENTORY, 1, 0)};
  const int stock = game->dishSvr.GetInventoryCnt(0);
  ASSERT_NE(OpenBox(dishes), nullptr);
  EXPECT_EQ(Rows(), 1u);
  Tap("MysteriousBoxWindow/diamondBtn");
  Wait(0.5);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(0), stock + 3);
  EXPECT_EQ(received, 1);

  // A coin award by video; closing another one lets the box be tapped again.
  MysteriousAwardData coins;
  coins.awardEnum = MysteriousBoxAwardEnum::COIN;
  coins.demandDataList = {Line(ItemTypeEnum::COIN, 0, 700)};
  const int before = Coins();
  ASSERT_NE(OpenBox(coins), nullptr);
  Tap("MysteriousBoxWindow/adBtn");
  AdWatched();
  EXPECT_EQ(Coins(), before + 700);
  EXPECT_EQ(received, 2);
  ASSERT_NE(OpenBox(coins), nullptr);
  Tap("MysteriousBoxWindow/closeBtn");
  Wait(0.5);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(Coins(), before + 700);
}

TEST_F(GiftOffersTest, AnEmptyDishAwardShowsNoRowsGrantsNothingAndStillTakesTheBox) {
  StartHome();
  MysteriousAwardData empty;
  empty.awardEnum = MysteriousBoxAwardEnum::DISH;
  const int coins = Coins();
  ASSERT_NE(OpenBox(empty), nullptr);
  EXPECT_EQ(Rows(), 0u);
  Tap("MysteriousBoxWindow/adBtn");
  AdWatched();
  EXPECT_EQ(received, 1);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(GiftOffersTest, TheFreeGuestsOfferNamesTheAngryGuestsAndTheKeepTimeAndStartsItsPeriodByVideo) {
  StartHome();
  auto* window = WindowMgr::INSTANCE->Show<GuestFreeWindow>();
  ASSERT_NE(window, nullptr);
  int started = 0;
  window->SetReward([&started] { ++started; });
  window->Init();
  Wait(0.4);
  const std::string keep = Text("GuestFreeWindow/pageContentText");
  EXPECT_NE(keep.find("120"), std::string::npos) << keep;
  EXPECT_EQ(keep.find("120."), std::string::npos) << keep;
  EXPECT_NE(Text("GuestFreeWindow/angryContentText").find(std::to_string(game->guestSvr.GetAngryGuestCnt())),
            std::string::npos);
  EXPECT_FALSE(Active("GuestFreeWindow/diamondBtn"));
  Tap("GuestFreeWindow/adBtn");
  WindowMgr::INSTANCE->CloseAllWindow();  // gone before the video ends: the period starts all the same
  AdWatched();
  EXPECT_EQ(started, 1);
}

TEST_F(GiftOffersTest, TheAngryGuestsSupplyGrantsEveryLineAfterItsPayment) {
  StartHome();
  game->userSvr.IncreaseDiamond(9, false);
  auto* window = WindowMgr::INSTANCE->Show<GuestFirstWindow>();
  ASSERT_NE(window, nullptr);
  window->Init({Line(ItemTypeEnum::DISH_IN_INVENTORY, 0, 2), Line(ItemTypeEnum::DISH_IN_INVENTORY, 1, 4)});
  Wait(0.4);
  const int stock0 = game->dishSvr.GetInventoryCnt(0);
  const int stock1 = game->dishSvr.GetInventoryCnt(1);
  Tap("GuestFirstWindow/diamondBtn");  // nine of ten diamonds: the bank, and nothing else
  Wait(0.4);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(0), stock0);
  WindowMgr::INSTANCE->CloseAllWindow();
  Wait(0.1);
  game->userSvr.IncreaseDiamond(1, false);
  window = WindowMgr::INSTANCE->Show<GuestFirstWindow>();
  window->Init({Line(ItemTypeEnum::DISH_IN_INVENTORY, 0, 2), Line(ItemTypeEnum::DISH_IN_INVENTORY, 1, 4)});
  Wait(0.4);
  Tap("GuestFirstWindow/diamondBtn");
  Wait(0.4);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(0), stock0 + 2);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(1), stock1 + 4);
}

}  // namespace
}  // namespace lk::test
