#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "engine/render/sorting_layers.h"
#include "presentation/events/window_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/store_scene.h"
#include "screens/tutorial/tutorial_level3.h"
#include "screens/tutorial/tutorial_level4.h"
#include "screens/tutorial/tutorial_level5.h"
#include "tests/screens/tutorial/tutorial_env.h"

namespace lk::test {
namespace {

class GameTutorialMgrTest : public TutorialEnv {
 protected:
  template <class T>
  bool Runs() {
    return Running() && dynamic_cast<T*>(Overlay().curTutorial.Get()) != nullptr;
  }
  void LevelTo(int level) {
    SetLevel(level);
    UserEventHolder::ON_LEVEL_CHANGE.Raise(level);
    Wait(0.05);
  }
};

TEST_F(GameTutorialMgrTest, OnlyLevelsThreeFiveSevenTenAndFifteenStartATutorialAndOnlyThreeAtOnce) {
  Start();
  for (int level : {2, 4, 6, 8, 9, 11, 12, 13, 14, 16, 20}) {
    LevelTo(level);
    WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Raise();
    Wait(0.5);
    EXPECT_FALSE(Running()) << level;
  }
  LevelTo(3);
  EXPECT_TRUE(Runs<TutorialLevel3>());
  Overlay().curTutorial->TutorialComplete();
  Wait(0.05);

  // Level 5 waits for the level-up window, starts once, and a later close starts nothing.
  LevelTo(5);
  EXPECT_FALSE(Running());
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Raise();
  EXPECT_TRUE(Runs<TutorialLevel5>());
  Overlay().curTutorial->TutorialComplete();
  Wait(0.05);
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Raise();
  Wait(0.5);
  EXPECT_FALSE(Running());

  // The drink tutorial's close handler waits 0.3 s once it is subscribed; no level subscribes it.
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Add(GameTutorialMgr::INSTANCE,
                                                    &GameTutorialMgr::OnLevel4CloseLevelUpWindow);
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Raise();
  Wait(0.2);
  EXPECT_FALSE(Running());
  Wait(0.2);
  EXPECT_TRUE(Runs<TutorialLevel4>());
  EXPECT_EQ(WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.ListenerCount(), 0u);
}

TEST_F(GameTutorialMgrTest, LevelsThreeToFiveAtOnceRunBothTutorialsInTurnAndLeaveTheInputFree) {
  Start();
  game->userSvr.IncreaseCoin(1'000'000);
  const int guestFirst = GuestMgr::INSTANCE->guestFirstSwitch;
  const int waiterTip = DemandMgr::INSTANCE->waiterTipSwitch;
  for (int level : {3, 4, 5}) {
    LevelTo(level);
  }
  // The level-up windows open over the room tutorial; confirming them queues the study tutorial behind it.
  Wait(0.5);
  ConfirmLevelUps();
  EXPECT_EQ(Overlay().StartTutorial<TutorialLevel5>(), nullptr);  // a second one queues and returns none
  EXPECT_EQ(Overlay().QueuedCount(), 2u);
  ASSERT_TRUE(Runs<TutorialLevel3>());
  EXPECT_EQ(GuestMgr::INSTANCE->guestFirstSwitch, guestFirst - 1);

  // The room tutorial, by the pointer: drag to the left room, then a press beside the button ends it.
  const float y = StoreScene::INSTANCE->GetNode().WorldPosition().y;
  driver->Drag({-250.0f, y}, {250.0f, y}, 0.5);
  Wait(1.5);
  // The press on the mask ends it at once; the queued one starts on the next frame.
  const glm::vec2 beside = driver->PointOf("build0");
  engine->Input().Press(beside);
  driver->Frames(1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Overlay().onMaskClickEvent.ListenerCount(), 0u);
  driver->Frames(1);
  engine->Input().Release(beside);
  ASSERT_TRUE(Runs<TutorialLevel5>());
  Wait(0.1);

  // The study tutorial and then its queued copy, each followed by the finger through the real window.
  int taps = 0;
  for (; taps < 16 && Running(); ++taps) {
    const std::size_t queued = Overlay().QueuedCount();
    if (!FingerShown()) {
      Wait(TutorialLevel5::WINDOW_WAIT + 0.2);
      continue;
    }
    TapFinger();
    Wait(0.6);
    if (Overlay().QueuedCount() < queued) {
      // The first run is over and its copy leads back to the entry: the player closes the panel first.
      WindowMgr::INSTANCE->CloseAllWindow();
      Wait(0.2);
    }
  }
  EXPECT_FALSE(Running());
  EXPECT_GE(taps, 4) << "both runs were led at least as far as their window";
  EXPECT_EQ(Overlay().QueuedCount(), 0u);
  WindowMgr::INSTANCE->CloseAllWindow();
  Wait(0.1);

  // Everything is as before: no listeners, the UI layer, the soft hints, the gates, the drop limit.
  GameTutorial& o = Overlay();
  EXPECT_EQ(o.onMaskClickEvent.ListenerCount(), 0u);
  EXPECT_EQ(o.onEveryWhereClickEvent.ListenerCount(), 0u);
  EXPECT_EQ(o.GetNode().SortingLayer(), SortingLayers::Find("UI"));
  EXPECT_TRUE(o.softTutorialContainer->ActiveSelf());
  EXPECT_FALSE(o.hardTutorial->ActiveSelf());
  EXPECT_FALSE(o.blockInputLayer->ActiveSelf());
  EXPECT_FALSE(o.isNeedToLimitDragMergeTile);
  EXPECT_EQ(GuestMgr::INSTANCE->guestFirstSwitch, guestFirst);
  EXPECT_EQ(DemandMgr::INSTANCE->waiterTipSwitch, waiterTip);
  const int coins = game->userSvr.GetCoin();
  TapAt(driver->PointOf("build0"));
  EXPECT_LT(game->userSvr.GetCoin(), coins);
}

}  // namespace
}  // namespace lk::test
