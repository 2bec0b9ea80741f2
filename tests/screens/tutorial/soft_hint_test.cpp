/*
 * Checks the soft hints, the finger and bubbles that advise the player without taking the input:
 * when they appear, where they stand and what sends them away. The tests trigger them through idle
 * time, board and level events, the dining room's ports or direct calls on the overlay, then look
 * at their visibility and position. The bottom bubble also listens to the bar's scrolling while it
 * is shown, so its listener count is checked along with it. The last test covers how a hard
 * tutorial hides the hints and gives them back.
 */
#include <gtest/gtest.h>

#include "engine/widgets/scroll_view.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/harvest_button.h"
#include "screens/dining/dining_ports.h"
#include "screens/tutorial/tutorial_level3.h"
#include "tests/screens/tutorial/tutorial_env.h"

namespace lk::test {
namespace {

class SoftHintTest : public TutorialEnv {
 protected:
  Node& SoftFinger() { return Overlay().softTutorialFingerAnimator->GetNode(); }
  // True only if the parents are active as well; the last test depends on this differing from
  // ActiveSelf.
  bool Visible(const Handle<Node>& node) { return node->ActiveInHierarchy(); }
};

TEST_F(SoftHintTest, AfterFifteenIdleSecondsTheFingerShowsTwoDishesToMergeUntilTheNextDrag) {
  Start();
  Put(1, 0, 1);
  Put(3, 0, 1);
  Wait(10.0);
  EXPECT_FALSE(SoftFinger().ActiveInHierarchy());
  Wait(6.5);
  ASSERT_TRUE(SoftFinger().ActiveInHierarchy());
  // From the first tile of the pair to the second, at 1.5 units a second: 244 pixels take about 1.6 s.
  const glm::vec2 from = driver->PointOf("tile1");
  const glm::vec2 to = driver->PointOf("tile3");
  // Where the finger is on its trip at this moment is not fixed, so the check just bounds its
  // distance from the first tile by the length of the path, plus a pixel for rounding.
  const float travelled = glm::length(glm::vec2(SoftFinger().WorldPosition()) - from);
  EXPECT_LE(travelled, glm::length(to - from) + 1.0f);
  DragBetween("tile1", "tile2");
  EXPECT_FALSE(SoftFinger().ActiveInHierarchy());
  // The drag starts the idle time afresh, so five seconds later the finger must still be away.
  Wait(5.0);
  EXPECT_FALSE(SoftFinger().ActiveInHierarchy());

  // Past level 2 the finger stays away.
  SetLevel(3);
  // Longer than the fifteen idle seconds, so idleness alone would have brought the finger back.
  Wait(17.0);
  EXPECT_FALSE(SoftFinger().ActiveInHierarchy());
}

TEST_F(SoftHintTest, TheFingerTravelsAtItsSpeedOnXAndYAlone) {
  Start();
  // 300 pixels at 150 a second make a trip of 2 s. After 1 s x is 150; after 2.1 s the second trip
  // is 0.1 s old and x is about 15, below the limit of 30. The differing z values must not count
  // towards the length.
  Overlay().PlaySoftTutorialFingerDragAnimBySpeed({0.0f, 0.0f, 5.0f}, {300.0f, 0.0f, -40.0f}, 150.0f);
  Wait(1.0);
  EXPECT_NEAR(SoftFinger().WorldPosition().x, 150.0f, 6.0f);
  Wait(1.1);
  EXPECT_LT(SoftFinger().WorldPosition().x, 30.0f);  // round again from the start after 2 s
  Overlay().StopSoftTutorialFinger();
  EXPECT_FALSE(SoftFinger().ActiveSelf());
}

TEST_F(SoftHintTest, HarvestAndUnlockBubblesFollowTheBoard) {
  Start();
  GameTutorial& o = Overlay();
  auto dish = Put(1, 0, 1);
  DishDataEventHolder::ON_PRODUCE_FINISH.Raise(dish);
  ASSERT_TRUE(Visible(o.softHarvestTipsTransform));
  EXPECT_EQ(glm::vec2(o.softHarvestTipsTransform->WorldPosition()),
            glm::vec2(HarvestButton::INSTANCE->GetNode().WorldPosition()) + glm::vec2(0.0f, 50.0f));
  TapAt(driver->PointOf("HarvestButton"));
  EXPECT_FALSE(Visible(o.softHarvestTipsTransform));
  DishDataEventHolder::ON_PRODUCE_FINISH.Raise(dish);  // too soon after the last change
  EXPECT_FALSE(Visible(o.softHarvestTipsTransform));

  SetLevel(2);
  // SetLevel merely writes the field, so the event has to be raised by hand for its listeners to
  // learn of the new level.
  UserEventHolder::ON_LEVEL_CHANGE.Raise(2);
  Wait(0.5);
  ConfirmLevelUps();
  ASSERT_TRUE(Visible(o.softUnlockTipsTipsTransform));
  EXPECT_EQ(glm::vec2(o.softUnlockTipsTipsTransform->WorldPosition()), driver->PointOf("tile0") + glm::vec2(0, 50));
  game->userSvr.IncreaseCoin(100000);
  TapAt(driver->PointOf("tile0"));
  TapAt(driver->PointOf("tile0"));
  EXPECT_FALSE(Visible(o.softUnlockTipsTipsTransform));
}

TEST_F(SoftHintTest, TheBottomBubbleShowsOnceHidesOnAnyScrollAndHoldsOneListener) {
  Start();
  GameTutorial& o = Overlay();
  Event<>& scroll = BottomNormalDishScrollList::INSTANCE->onScrollEvent;
  const std::size_t before = scroll.ListenerCount();
  for (int round = 0; round < 3; ++round) {
    // The bubble is shifted by (-40, 100) from the point given, which puts it at (60, -500). Had
    // the second call moved it, it would stand at (-240, 100).
    o.SoftBottomTipsState(true, {100.0f, -600.0f});
    o.SoftBottomTipsState(true, {-200.0f, 0.0f});  // shown already: not moved
    EXPECT_EQ(glm::vec2(o.softBottomTipsTransform->WorldPosition()), glm::vec2(60.0f, -500.0f));
    // Showing twice must add one listener, and hiding twice must remove no more than that one. The
    // three rounds would reveal a count that creeps up or down.
    EXPECT_EQ(scroll.ListenerCount(), before + 1);
    o.SoftBottomTipsState(false, {});
    o.SoftBottomTipsState(false, {});
    EXPECT_FALSE(Visible(o.softBottomTipsTransform));
    EXPECT_EQ(scroll.ListenerCount(), before);
  }
  o.SoftBottomTipsState(true, {100.0f, -600.0f});
  // Moves the bar without a hide call: the scroll event itself has to hide the bubble and drop its
  // listener.
  BottomNormalDishScrollList::INSTANCE->View().SetHorizontalNormalizedPosition(0.5f);
  Wait(0.1);
  EXPECT_FALSE(Visible(o.softBottomTipsTransform));
  EXPECT_EQ(scroll.ListenerCount(), before);
}

TEST_F(SoftHintTest, TheWaitersHintScrollsTheBarToTheLackingDishAndStandsOverItsButton) {
  Start();
  GameTutorial& o = Overlay();
  BottomNormalDishScrollList& list = *BottomNormalDishScrollList::INSTANCE;
  const std::size_t index = list.Count() / 2;
  ASSERT_GT(index, 5u);  // far enough along that the bar has to scroll
  DiningPorts::ShowDishBuildHint(list.At(index).GetData().config->id);
  Wait(0.1);
  // Scrolling hides this bubble, as the test above shows, yet the hint scrolls the bar itself.
  // Being visible after the wait means that its own scroll did not dismiss it.
  ASSERT_TRUE(Visible(o.softBottomTipsTransform));
  ItemRender<BuildDishEntry>* button = list.GetRender(index);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->GetNode().ActiveInHierarchy());
  // The button's position is read after the scroll, so the bubble has to match where the button
  // ended up, not where it was before.
  EXPECT_EQ(glm::vec2(o.softBottomTipsTransform->WorldPosition()),
            glm::vec2(button->GetNode().WorldPosition()) + GameTutorial::SOFT_BOTTOM_TIPS_OFFSET);
  DiningPorts::HideDishBuildHint();
  EXPECT_FALSE(Visible(o.softBottomTipsTransform));
}

TEST_F(SoftHintTest, SoftHintsHideWhileAHardTutorialRunsAndComeBackAfterIt) {
  Start();
  GameTutorial& o = Overlay();
  o.ShowSoftHarvestTips({0.0f, 0.0f, 0.0f});
  EXPECT_FALSE(DiningPorts::IsInHardTutorial());
  auto* tutorial = o.StartTutorial<TutorialLevel3>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(Visible(o.softHarvestTipsTransform));
  // The bubble's own flag stays on and a parent hides it, so it can return without being shown
  // anew. No frame is waited for here: starting and completing the tutorial take effect at once.
  EXPECT_TRUE(o.softHarvestTipsTransform->ActiveSelf());
  // The dining room holds back its offers meanwhile.
  EXPECT_TRUE(DiningPorts::IsInHardTutorial());
  tutorial->TutorialComplete();
  EXPECT_TRUE(Visible(o.softHarvestTipsTransform));
  EXPECT_FALSE(DiningPorts::IsInHardTutorial());
}

}  // namespace
}  // namespace lk::test
