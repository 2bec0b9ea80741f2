#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "rules/services/guest_svr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/mysterious_box.h"
#include "screens/dining/room/store_scene.h"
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
    window->Init(award, nullptr);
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
  // Drops a box into the room the way the room does when its interval is up, and waits for it to land.
  MysteriousBox* DropBox() {
    StoreScene::INSTANCE->StoreSceneRefresh(24 * 3600 * 1000);
    Wait(12);
    Node* found = driver->Find("MysteriousBox");
    return found != nullptr ? found->GetComponent<MysteriousBox>() : nullptr;
  }
  // Counts how often each line of `award` is credited from now on: a rise of exactly its count in the coins, or
  // in the stock of its dish. The room's own takings and servings go on meanwhile, by other amounts; only its
  // filling of waiting orders inside the very change of the stock is held back, so that each rise is seen whole.
  void CountCredits(const MysteriousAwardData& award) {
    DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.RemoveOwner(DemandMgr::INSTANCE);
    credits.assign(award.demandDataList.size(), 0);
    coins = Coins();
    stock.clear();
    for (const DemandData& line : award.demandDataList) stock[line.id] = game->dishSvr.GetInventoryCnt(line.id);
    UserEventHolder::ON_COIN_CHANGE.RemoveOwner(this);
    DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.RemoveOwner(this);
    UserEventHolder::ON_COIN_CHANGE.Add(this, [this, award](int balance) {
      for (std::size_t i = 0; i < award.demandDataList.size(); ++i) {
        const DemandData& line = award.demandDataList[i];
        credits[i] += line.type == ItemTypeEnum::COIN && balance - coins == line.cnt ? 1 : 0;
      }
      coins = balance;
    });
    DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.Add(this, [this, award](int dishId, int) {
      const int now = game->dishSvr.GetInventoryCnt(dishId);
      for (std::size_t i = 0; i < award.demandDataList.size(); ++i) {
        const DemandData& line = award.demandDataList[i];
        credits[i] +=
            line.type == ItemTypeEnum::DISH_IN_INVENTORY && line.id == dishId && now - stock[dishId] == line.cnt ? 1
                                                                                                                 : 0;
      }
      stock[dishId] = now;
    });
  }
  void TearDown() override {
    UserEventHolder::ON_COIN_CHANGE.RemoveOwner(this);
    DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.RemoveOwner(this);
    OffersEnv::TearDown();
  }
  std::vector<int> credits;
  int coins = 0;
  std::map<int, int> stock;
  int received = 0;
  int cancelled = 0;
};

// One box pays once, whatever order the close, the video's verdict and the next tap on the box come in, and a
// box that has paid is gone, with any window still offering it. Each case closes the first window while its
// video plays and taps the box again.
TEST_F(GiftOffersTest, AGiftBoxPaysOnceWhenItsWindowIsClosedWhileTheVideoPlays) {
  StartHome();
  struct Case {
    const char* name;
    std::vector<const char*> steps;  // after: video asked, window closed, box tapped again
    int diamondsSpent;
  };
  const std::vector<Case> cases = {
      {"the late verdict pays and closes the new window", {"verdict"}, 0},
      {"a second video, then both verdicts", {"ad", "verdict", "verdict"}, 0},
      {"diamonds in the new window, then the late verdict", {"diamonds", "verdict"}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->userSvr.IncreaseDiamond(10 - Diamonds(), false);
    MysteriousBox* box = DropBox();
    ASSERT_NE(box, nullptr);
    Tap("MysteriousBox");
    Wait(0.4);
    ASSERT_TRUE(Shown("MysteriousBoxWindow/adBtn"));
    ASSERT_NE(box->Award(), nullptr);
    const MysteriousAwardData award = *box->Award();
    ASSERT_FALSE(award.demandDataList.empty());
    CountCredits(award);
    Tap("MysteriousBoxWindow/adBtn");
    AdMessage("SHOW");
    Tap("MysteriousBoxWindow/closeBtn");
    Wait(0.5);
    EXPECT_FALSE(Shown("MysteriousBoxWindow"));
    Tap("MysteriousBox");
    Wait(0.4);
    ASSERT_TRUE(Shown("MysteriousBoxWindow/adBtn"));
    for (const std::string step : c.steps) {
      if (step == "verdict") {
        AdMessage("PLAY_SUCCESS");
        AdMessage("CLOSE");
      } else if (step == "ad" && Shown("MysteriousBoxWindow/adBtn")) {
        Tap("MysteriousBoxWindow/adBtn");
        AdMessage("SHOW");
      } else if (step == "diamonds" && Shown("MysteriousBoxWindow/diamondBtn")) {
        Tap("MysteriousBoxWindow/diamondBtn");
      }
      Wait(0.5);
    }
    EXPECT_EQ(credits, std::vector<int>(award.demandDataList.size(), 1)) << "each line is paid once";
    EXPECT_EQ(Diamonds(), 10 - c.diamondsSpent);
    EXPECT_FALSE(Shown("MysteriousBoxWindow"));
    EXPECT_FALSE(Shown("MysteriousBox")) << "a paid box is gone";
    EXPECT_FALSE(StoreScene::INSTANCE->MysteriousBoxExist());
  }
}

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

TEST_F(GiftOffersTest, TheAngryGuestsDishesMakeOneCellEachThatAllFitTheWindowAndTheirSumIsGranted) {
  StartHome();
  game->userSvr.IncreaseDiamond(10, false);
  std::vector<DemandData> lines;
  for (int id = 0; id < 12; ++id) {
    lines.push_back(Line(ItemTypeEnum::DISH_IN_INVENTORY, id, 1));
  }
  lines.push_back(Line(ItemTypeEnum::DISH_IN_INVENTORY, 0, 3));  // two more guests wait for the first two dishes
  lines.push_back(Line(ItemTypeEnum::DISH_IN_INVENTORY, 1, 5));
  auto* window = WindowMgr::INSTANCE->Show<GuestFirstWindow>();
  ASSERT_NE(window, nullptr);
  window->Init(lines);
  Wait(0.6);
  const Node* grid = window->GetNode().FindDeep("dishLayout");
  ASSERT_NE(grid, nullptr);
  const Rect area = grid->WorldRect();
  int cells = 0;
  for (const auto& cell : grid->Children()) {
    if (!cell->ActiveSelf()) continue;
    ++cells;
    const Rect rect = cell->WorldRect();
    EXPECT_GE(rect.min.x, area.min.x - 0.5f);
    EXPECT_GE(rect.min.y, area.min.y - 0.5f);
    EXPECT_LE(rect.Max().x, area.Max().x + 0.5f);
    EXPECT_LE(rect.Max().y, area.Max().y + 0.5f);
  }
  EXPECT_EQ(cells, 12);
  const int stock0 = game->dishSvr.GetInventoryCnt(0);
  const int stock1 = game->dishSvr.GetInventoryCnt(1);
  const int stock2 = game->dishSvr.GetInventoryCnt(2);
  Tap("GuestFirstWindow/diamondBtn");
  Wait(0.4);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(0), stock0 + 4);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(1), stock1 + 6);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(2), stock2 + 1);
}

}  // namespace
}  // namespace lk::test
