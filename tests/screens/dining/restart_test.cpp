#include <gtest/gtest.h>

#include "engine/platform/startup_error.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "presentation/events/store_scene_event_holder.h"
#include "rules/events/person_event.h"
#include "screens/dining/characters/waiter.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

class RestartTest : public DiningFixture {
 protected:
  std::vector<GuestData> Records() { return game->guestSvr.GetGuestTotalData().guestDataList; }
  GuestData* RecordOn(int seat) {
    for (GuestData& record : game->guestSvr.GetGuestTotalData().guestDataList) {
      if (record.seatIdx == seat) {
        return &record;
      }
    }
    return nullptr;
  }
};

// Guests saved on their seats come back there with their orders; one who had paid is not paid again, and one
// who was showing the pay bubble gets a fresh one with the same amount.
TEST_F(RestartTest, SeatedGuestsReturnAndNoBillIsPaidTwice) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  auto guest = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS);
  const int seat = guest->guestData.seatIdx;
  const auto lines = guest->guestData.demandDataList;
  for (const DemandData& line : lines) {
    game->dishSvr.IncreaseInventory(line.id, line.cnt);
  }
  ASSERT_EQ(guest->guestData.guestFlowEnum, GuestFlowEnum::GUEST_ORDER_SETTLE_START);
  const std::int64_t amount = Orders().GetDemandSettleAmount(*guest);
  guest.reset();
  Restart();
  auto back = GuestIn(GuestFlowEnum::GUEST_ORDER_SETTLE_START);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->guestData.seatIdx, seat);
  ASSERT_EQ(back->guestData.demandDataList.size(), lines.size());
  EXPECT_EQ(back->guestData.demandDataList.front().id, lines.front().id);
  EXPECT_EQ(Orders().GetDemandSettleAmount(*back), amount);
  ASSERT_NE(back->SettleUI(), nullptr);
  const int coins = game->userSvr.GetCoin();
  Seconds(11);  // it settles by itself once
  EXPECT_EQ(game->userSvr.GetCoin(), coins + amount);
  EXPECT_EQ(RecordOn(seat)->guestFlowEnum, GuestFlowEnum::GUEST_WAIT_DISH) << "the payment is marked at once";

  // Quit at once after paying: the next start serves him without a second payment.
  back.reset();
  Restart();
  const int after = game->userSvr.GetCoin();
  ASSERT_NE(RecordOn(seat), nullptr);
  EXPECT_EQ(RecordOn(seat)->guestFlowEnum, GuestFlowEnum::GUEST_WAIT_DISH);
  EXPECT_FALSE(WaiterMgr::INSTANCE->WaiterList().empty()) << "a serving waiter comes";
  Seconds(20);
  EXPECT_EQ(game->userSvr.GetCoin(), after);
}

// A record saved while leaving or removed, or on a seat that is closed now, comes back as nobody and is dropped;
// two records on one seat keep the later.
TEST_F(RestartTest, RecordsThatCannotComeBackAreDropped) {
  Start([&] {
    auto add = [&](int id, int seat, GuestFlowEnum flow) {
      GuestData& made = game->guestSvr.CreatNewGuest(id);
      made.seatIdx = seat;
      made.guestFlowEnum = flow;
    };
    add(2000, 0, GuestFlowEnum::GUEST_LEAVE);
    add(2001, 1, GuestFlowEnum::GUEST_REMOVE);
    add(2002, 7, GuestFlowEnum::GUEST_WAIT_DISH);  // the left room is closed
  });
  EXPECT_TRUE(Guests().GuestList().empty());
  EXPECT_TRUE(Records().empty());

  Restart();
  Stop();
  game = std::make_unique<ServicesGame>();
  game->Start();
  GuestData& first = game->guestSvr.CreatNewGuest(2000);
  first.seatIdx = 1;
  first.guestFlowEnum = GuestFlowEnum::GUEST_WAIT_FOR_SERVING;
  GuestData& second = game->guestSvr.CreatNewGuest(2001);
  second.seatIdx = 1;
  second.guestFlowEnum = GuestFlowEnum::GUEST_WAIT_FOR_SERVING;
  game->mainSvr.FlushMarked();
  Restart();
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records().front().id, 2001);
  ASSERT_EQ(Guests().GuestList().size(), 1u);
}

// An hour of play with every seat taken and the stock always full: guests keep coming and going, nobody is
// stuck, and the room holds no more nodes or listeners at the end than after its first minutes.
TEST_F(RestartTest, AnHourWithEverySeatInUseLeavesNothingBehind) {
  Start([&] {
    SetPlayer(10, 1000);
    game->storeSceneSvr.UnlockSubScene(0);
    game->storeSceneSvr.UnlockSubScene(2);
  });
  ASSERT_EQ(StoreScene::INSTANCE->GetUnlockSeatCnt(), 18);
  int settled = 0;
  PersonEvent::ON_GUEST_COMMAND_DO.Add(
      this, [&](GuestFlowEnum flow, Guest&) { settled += flow == GuestFlowEnum::GUEST_ORDER_SETTLE_END ? 1 : 0; });
  auto stock = [&] {
    for (const DishConfig* dish : game->dishConfigMgr.GetUnlockDishConfigList()) {
      if (game->dishSvr.GetInventoryCnt(dish->id) < 200) {
        game->dishSvr.IncreaseInventory(dish->id, 200);
      }
    }
  };
  auto nodes = [&](bool activeOnly) {
    std::function<int(const Node&)> count = [&](const Node& node) {
      if (activeOnly && !node.ActiveInHierarchy()) {
        return 0;
      }
      int n = 1;
      for (const auto& child : node.Children()) {
        n += count(*child);
      }
      return n;
    };
    return count(engine->GetWorld().SceneRoot());
  };
  for (int minute = 0; minute < 30; ++minute) {
    stock();
    Seconds(60);
  }
  // Clearing the room takes every person away, so what is left is what the room itself holds, once the passing
  // things (flying coins, the waiter's hint, the cook's lines) have gone too.
  auto emptyRoom = [&] {
    --Guests().guestComeSwitch;
    StoreSceneEventHolder::ON_SCENE_CLEAR.Raise();
    Seconds(12);
    ++Guests().guestComeSwitch;
    EXPECT_TRUE(Guests().GuestList().empty());
    EXPECT_TRUE(WaiterMgr::INSTANCE->WaiterList().empty());
    return std::tuple<int, int, std::size_t>(nodes(true), nodes(false), EventListeners::live);
  };
  const auto early = emptyRoom();
  for (int minute = 30; minute < 60; ++minute) {
    stock();
    Seconds(60);
  }
  EXPECT_GT(settled, 200);
  EXPECT_LE(Guests().GuestList().size(), 18u);
  for (const auto& guest : Guests().GuestList()) {
    EXPECT_LT(guest->guestData.seatTime, 30000) << "with a full stock nobody waits long for his dishes";
  }
  const auto late = emptyRoom();
  // Only the pools may still grow by a pay bubble or two (eleven nodes and one label's listener each) when
  // more guests than ever before pay at once; nothing in use is left behind.
  EXPECT_EQ(std::get<0>(late), std::get<0>(early));
  EXPECT_LE(std::get<1>(late), std::get<1>(early) + 22);
  EXPECT_LE(std::get<2>(late), std::get<2>(early) + 2);
  PersonEvent::ON_GUEST_COMMAND_DO.RemoveOwner(this);
}

// Draws the room full of guests to a picture for the eye; it checks only that something was drawn.
TEST_F(RestartTest, DrawsTheRoom) {
  Start([&] { SetPlayer(3, 1000); });
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(Window::Options{.title = "look", .offscreen = true});
  } catch (const StartupError& error) {
    GTEST_SKIP() << "no way to draw here: " << error.what();
  }
  engine->AttachRenderer(std::make_unique<Renderer>(window->RendererHandle(), engine->GetAssets()));
  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  Seconds(20);
  if (auto guest = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS)) {
    for (const DemandData& line : guest->guestData.demandDataList) {
      game->dishSvr.IncreaseInventory(line.id, line.cnt);
    }
  }
  Seconds(0.5);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "lantern-look" / "dining_room.png";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(engine->GetRenderer()->Shot(engine->GetWorld(), file));
  std::printf("look: %s\n", file.c_str());
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  engine->AttachRenderer(nullptr);
}

}  // namespace
}  // namespace lk::test
