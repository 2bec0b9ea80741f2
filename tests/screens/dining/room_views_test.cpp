#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/ui/event_window_mgr.h"
#include "rules/events/person_event.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/store_scene_config_mgr.h"
#include "rules/services/guest_svr.h"
#include "screens/board/board_effects.h"
#include "screens/dining/orders/guest_demand_info.h"
#include "screens/dining/orders/guest_demand_ui.h"
#include "screens/dining/room/store_scene_tips_mgr.h"
#include "screens/dining/windows/dialogue_bubble_window.h"
#include "screens/dining/windows/unlock_new_guest_window.h"
#include "screens/dining/windows/waiter_tips.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

class RoomViewsTest : public DiningFixture {
 protected:
  std::string TextOf(const Node& parent, std::string_view name) {
    return parent.FindDeep(name)->GetComponent<Label>()->Text();
  }
};

// A minute of ticks brings the waiter's hint, naming the dish the first waiting order lacks; it does not hold
// the guests' timers, and dragging the room sends it away.
TEST_F(RoomViewsTest, WaiterHintNamesTheLackingDishAndLeavesOnDrag) {
  Start([&] { SetPlayer(3, 0); });
  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  const DemandData line = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS)->guestData.demandDataList.front();
  ASSERT_TRUE(RunUntil([&] { return OpenWindow<WaiterTips>() != nullptr; }, 61));
  auto* tips = OpenWindow<WaiterTips>();
  Seconds(1);
  Shot("waiter_tips");
  EXPECT_NE(TextOf(tips->GetNode(), "contentText").find(LocalizationMgr::INSTANCE.GetLocalizationText(line.name)),
            std::string::npos);
  EXPECT_EQ(Guests().windowGuestSeatTimeSwitch, 1) << "the hint pauses nothing";
  Drag(glm::vec2(0.0f, 500.0f), glm::vec2(60.0f, 500.0f));
  EXPECT_TRUE(tips->Removing());
  Seconds(0.5);
  EXPECT_EQ(OpenWindow<WaiterTips>(), nullptr);

  Orders().ShowWaiterTips();
  Seconds(1);
  ASSERT_NE(OpenWindow<WaiterTips>(), nullptr);
  Tap(OpenWindow<WaiterTips>()->GetNode());
  Seconds(0.5);
  EXPECT_EQ(OpenWindow<WaiterTips>(), nullptr) << "a tap sends it away";

  Orders().waiterTipSwitch = 0;
  Seconds(61);
  EXPECT_EQ(OpenWindow<WaiterTips>(), nullptr) << "no hint while a tutorial holds the switch";
}

// The two guests of one table lean their bubbles apart, each tail over its own guest, and a bubble at a
// room's edge stays inside the room.
TEST_F(RoomViewsTest, OrderBubblesLeanApartAndStayInTheirRoom) {
  Start();
  Node* holder = room->FindDeep("demandItemHolder");
  ASSERT_NE(holder, nullptr);
  struct Case {
    float tailX;
    int side;
    int lines;
    bool roomToLean;  // false where the room's edge wins over the lean
  };
  const float roomLeft = -375.0f;
  const float roomRight = 375.0f;
  const std::vector<Case> cases = {{-140.0f, -1, 3, true}, {-35.0f, 1, 3, true}, {-340.0f, -1, 4, false},
                                   {330.0f, 1, 2, false},  {0.0f, 0, 1, false},  {-300.0f, -1, 6, false},
                                   {240.0f, 1, 2, true}};
  for (const Case& c : cases) {
    GuestDemandInfo info;
    for (int i = 0; i < c.lines; ++i) {
      DemandData line;
      line.type = ItemTypeEnum::DISH_IN_INVENTORY;
      line.id = i;
      line.cnt = 1;
      info.demandDataList.push_back(line);
    }
    auto* ui = ObjectMgr::INSTANCE->Get<GuestDemandUI>(holder);
    ASSERT_NE(ui, nullptr);
    ui->GetNode().SetWorldPosition(glm::vec3(c.tailX, 100.0f, 0.0f));
    ui->SetLean(c.side, roomLeft, roomRight);
    ui->Init(&info);
    const Node& body = ui->Background().GetNode();
    const float centre = body.WorldPosition().x;
    const float half = body.Size().x * 0.5f;
    EXPECT_GE(centre - half, roomLeft) << c.tailX;
    EXPECT_LE(centre + half, roomRight) << c.tailX;
    EXPECT_LE(std::abs(centre - c.tailX), half - 15.0f) << "the tail stays on the body at " << c.tailX;
    if (c.roomToLean) {
      EXPECT_EQ(centre < c.tailX, c.side < 0) << "leans away from the other seat at " << c.tailX;
    }
    ui->Remove();
  }
  // Two seats 105 pixels apart with three lines each no longer cover each other.
  const auto place = [&](float tailX, int side) {
    GuestDemandInfo info;
    info.demandDataList.assign(3, DemandData{ItemTypeEnum::DISH_IN_INVENTORY, 1, "", 1, 1, false});
    auto* ui = ObjectMgr::INSTANCE->Get<GuestDemandUI>(holder);
    ui->GetNode().SetWorldPosition(glm::vec3(tailX, 100.0f, 0.0f));
    ui->SetLean(side, roomLeft, roomRight);
    ui->Init(&info);
    const Node& body = ui->Background().GetNode();
    return std::pair(body.WorldPosition().x - body.Size().x * 0.5f, body.WorldPosition().x + body.Size().x * 0.5f);
  };
  const auto left = place(-140.0f, -1);
  const auto right = place(-35.0f, 1);
  EXPECT_LE(left.second, right.first);
}

// A restaurant's new guests are greeted one window after another, "next" until the last; the restaurant's own
// list stays whole, and an empty list opens nothing that stays.
TEST_F(RoomViewsTest, NewGuestWindowsGreetEachGuestInTurn) {
  Start();
  engine->GetWorld().SceneRoot().AddChild("EventWindowMgr").AddComponent<EventWindowMgr>();
  Frames(1);
  const std::vector<int> ids = StoreSceneConfigMgr::INSTANCE->Get(1)->unlockGuest;
  ASSERT_EQ(ids.size(), 3u);
  game->storeSceneSvr.UpgradeFinished();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(i);
    Seconds(0.5);
    auto* window = OpenWindow<UnlockNewGuestWindow>();
    ASSERT_NE(window, nullptr);
    Shot(fmt::format("new_guest_{0}", i));
    EXPECT_NE(TextOf(window->GetNode(), "guestNameText")
                  .find(LocalizationMgr::INSTANCE.GetLocalizationText(fmt::format("guest_{0}_name", ids[i]))),
              std::string::npos);
    EXPECT_EQ(
        TextOf(window->GetNode(), "clickBtnText"),
        LocalizationMgr::INSTANCE.GetLocalizationText(i + 1 < ids.size() ? "unlock_guest_btn_next" : "common_confirm"));
    TapChild(window->GetNode(), "clickBtn");
  }
  Seconds(0.5);
  EXPECT_EQ(OpenWindow<UnlockNewGuestWindow>(), nullptr);
  EXPECT_EQ(*game->storeSceneSvr.GetNewUnlockGuest(), ids) << "the list is read, not used up";

  PersonEvent::ON_GUEST_UNLOCK.Raise(std::vector<int>{});
  Seconds(0.5);
  EXPECT_EQ(OpenWindow<UnlockNewGuestWindow>(), nullptr);
}

// From level 6 the cook talks to the first guest who walks in after two minutes of ticks, a line every five
// seconds, and then the bubble goes; at level 5 he keeps quiet.
TEST_F(RoomViewsTest, CookTalksFromLevelSix) {
  Start([&] { SetPlayer(6, 0); });
  auto* bubble = room->FindDeep("dialogueBubble")->GetComponent<DialogueBubbleWindow>();
  --Guests().guestSeatTimeSwitch;  // no guest fumes meanwhile: more than one angry guest keeps the cook quiet
  int created = 0;
  PersonEvent::ON_GUEST_CREAT.Add(this, [&](Guest&) { ++created; });
  bool talked = false;
  int createdBefore = -1;
  // With a large stock every order is filled, and guests keep coming and going. (Each stock change renews the
  // pay bubbles, so the stock is given once.)
  for (int i = 0; i < 300 * 60 && !talked; ++i) {
    if (i == 0) {
      for (const DishConfig* dish : game->dishConfigMgr.GetUnlockDishConfigList()) {
        game->dishSvr.IncreaseInventory(dish->id, 1000);
      }
    }
    if (i == 120 * 60) {
      createdBefore = created;
    }
    Frames(1);
    talked = bubble->BubbleShowing();
  }
  ASSERT_TRUE(talked) << "guests made after two minutes: " << created - createdBefore;
  EXPECT_GT(created, createdBefore) << "not before a guest walked in after two minutes";
  EXPECT_FALSE(room->FindDeep("tipsText")->GetComponent<Label>()->Text().empty());
  Shot("cook_talks");
  Seconds(30);
  EXPECT_FALSE(bubble->BubbleShowing()) << "the lines run out";
  PersonEvent::ON_GUEST_CREAT.RemoveOwner(this);

  SetPlayer(5, 0);
  bubble->ShowBossBubble(2000);
  EXPECT_FALSE(bubble->BubbleShowing());
}

// A guest waiting with his pay bubble in another room lights the hint on that side, numbered by how many rooms
// away he is; a tap on the hint scrolls there.
TEST_F(RoomViewsTest, PayHintsPointToWaitingRooms) {
  Start([&] { SetPlayer(3, 0); });
  auto* tips = room->FindDeep("tips")->GetComponent<StoreSceneTipsMgr>();
  GuestData waiting;
  waiting.id = 2000;
  waiting.seatIdx = 7;  // table 4, the left room
  waiting.guestFlowEnum = GuestFlowEnum::GUEST_ORDER_SETTLE_START;
  game->guestSvr.GetGuestTotalData().guestDataList.push_back(waiting);
  Seconds(1);
  EXPECT_TRUE(tips->Tip(false, 1)->GetNode().ActiveSelf());
  EXPECT_FALSE(tips->Tip(true, 1)->GetNode().ActiveSelf());
  HomeCameraMgr::INSTANCE->GoToSubScene(2, 0.1f);
  Seconds(0.5);
  EXPECT_FALSE(tips->Tip(false, 1)->GetNode().ActiveSelf());
  EXPECT_TRUE(tips->Tip(false, 2)->GetNode().ActiveSelf());
  Shot("pay_hints");
  Tap(tips->Tip(false, 2)->GetNode());
  Seconds(0.5);
  EXPECT_EQ(HomeCameraMgr::INSTANCE->CurSceneStay(), 0);
  EXPECT_FALSE(tips->Tip(false, 1)->GetNode().ActiveSelf());
  EXPECT_FALSE(tips->Tip(false, 2)->GetNode().ActiveSelf());
  game->guestSvr.GetGuestTotalData().guestDataList.pop_back();
}

// A paying guest's coins pop up over him and fly to the counter, and each icon goes back to its pool on landing.
TEST_F(RoomViewsTest, PaidCoinsFlyAndLand) {
  Start([&] { SetPlayer(3, 0); });
  Node& effects = engine->GetWorld().SceneRoot().AddChild("EffectMgr");
  effects.AddComponent<EffectMgr>();
  for (const DishConfig* dish : game->dishConfigMgr.GetUnlockDishConfigList()) {
    game->dishSvr.IncreaseInventory(dish->id, 1000);
  }
  auto flying = [&] {
    int n = 0;
    for (const auto& child : effects.Children()) {
      n += child->ActiveSelf() && child->GetComponent<HarvestRemoveFx>() != nullptr ? 1 : 0;
    }
    return n;
  };
  ASSERT_TRUE(RunUntil([&] { return game->userSvr.GetCoin() > 0; }, 90));
  int most = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    most = std::max(most, flying());
  }
  EXPECT_GE(most, 3) << "three icons for each payment";
  EXPECT_EQ(flying(), 0) << "all landed";
}

// Free serving shows its stars in the middle of the view while it lasts, and they fade away when it ends.
TEST_F(RoomViewsTest, FreeServingShowsStars) {
  Start();
  Orders().GuestFreeStart();
  Frames(2);
  ASSERT_NE(room->FindDeep("HotSellStar"), nullptr);
  EXPECT_EQ(room->FindDeep("HotSellStar")->Parent(), room) << "it stays with the view, not a room";
  Seconds(121);
  EXPECT_FALSE(Orders().GuestFree());
  Seconds(4);
  EXPECT_EQ(room->FindDeep("HotSellStar"), nullptr) << "gone once its last star has died";
}

}  // namespace
}  // namespace lk::test
