/*
 * Covers how a drag gets its direction, when it ends, and how two special buttons treat quick
 * taps. DragRecorder sits on the same node as DragDirectionHelper and logs the calls it receives,
 * so a test can compare whole sequences. The direction rules are tested by calling the helper
 * directly, while the release and button tests send input through the engine. Nodes are built from
 * inline markup under the scene root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "presentation/ui/click_once_button.h"
#include "presentation/ui/drag_direction_helper.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {

// Writes down every drag step it hears, plain and directional.
class DragRecorder : public Component,
                     public IBeginDrag,
                     public IDrag,
                     public IEndDrag,
                     public IHorizontalBeginDrag,
                     public IHorizontalDrag,
                     public IHorizontalEndDrag,
                     public IVerticalBeginDrag,
                     public IVerticalDrag,
                     public IVerticalEndDrag {
  // One component implements both the plain and the directional interfaces, so a single list keeps
  // the order in which the two kinds arrive.
  LK_COMPONENT(DragRecorder)
 public:
  void OnBeginDrag(DragPos&) override { steps.push_back("begin"); }
  void OnDrag(DragPos&) override { steps.push_back("drag"); }
  void OnEndDrag(DragPos&) override { steps.push_back("end"); }
  void OnHorizontalBeginDrag(DragPos&) override { steps.push_back("hbegin"); }
  void OnHorizontalDrag(DragPos&) override { steps.push_back("hdrag"); }
  void OnHorizontalEndDrag(DragPos&) override { steps.push_back("hend"); }
  void OnVerticalBeginDrag(DragPos&) override { steps.push_back("vbegin"); }
  void OnVerticalDrag(DragPos&) override { steps.push_back("vdrag"); }
  void OnVerticalEndDrag(DragPos&) override { steps.push_back("vend"); }
  std::vector<std::string> steps;
};
LK_REGISTER_COMPONENT(DragRecorder);

namespace {

class DragTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  // Components are given as a comma-separated list that is pasted into the markup. A test that
  // needs the helper and the recorder on one node names both.
  Node& Make(const std::string& components) {
    return engine->Templates().InstantiateText(
        "<image name=\"dragged\" component=\"" + components + "\" size=\"120 120\" layer=\"UI\"/>", "drag.xml",
        engine->GetWorld().SceneRoot());
  }
};

// The direction is decided from steps of a drag that began at the origin; each step moves to (x, y).
TEST_F(DragTest, DirectionIsDecidedByTheSummedDistanceFromTheStart) {
  struct Case {
    std::vector<glm::vec2> steps;
    std::vector<std::string> heard;
  };
  // Horizontal needs a sum above 25 and vertical a sum above 15, with horizontal tested first. In
  // the last case the first step already gives 16 on y, so it yields vbegin and the second step
  // yields vdrag.
  const std::vector<Case> cases{
      // 20 px, then 40 in all: undecided, then horizontal on the second step, which brings no drag call.
      {{{20, 0}, {20, 0}, {20, 0}}, {"hbegin", "hdrag"}},
      // Exactly 25 and 15 decide nothing: both tests are strict.
      {{{25, 15}}, {}},
      // 26 sideways wins even though the vertical threshold is also passed.
      {{{26, 16}}, {"hbegin"}},
      {{{10, 16}, {10, 16}}, {"vbegin", "vdrag"}},
  };
  for (const Case& c : cases) {
    auto& helper = *Make("DragDirectionHelper,DragRecorder").GetComponent<DragDirectionHelper>();
    auto& recorder = *helper.GetNode().GetComponent<DragRecorder>();
    DragPos pos;
    // Calling the helper directly bypasses the engine's own dispatch, which is why no plain begin
    // or drag entries appear in the expected lists.
    helper.OnBeginDrag(pos);
    for (glm::vec2 step : c.steps) {
      // The same value may come twice in a row, and each one adds to the sum: 20 and 20 make 40,
      // which passes 25.
      pos.screenPos = step;
      helper.OnDrag(pos);
    }
    EXPECT_EQ(recorder.steps, c.heard);
    // Each case gets its own node, so no sum or direction carries over from the case before.
    helper.GetNode().Destroy();
  }
}

TEST_F(DragTest, ADragEndsOnTheFixedStepAfterReleaseAndAnUndecidedOneTellsNoDirection) {
  Node& node = Make("DragDirectionHelper,DragRecorder");
  auto& helper = *node.GetComponent<DragDirectionHelper>();
  auto& recorder = *node.GetComponent<DragRecorder>();
  const glm::vec2 at = node.WorldRect().Center();
  PointerInput& input = engine->Input();
  input.Press(at);
  Frames(1);
  // 12 px sideways stays below the 25 needed for horizontal, so the recorder hears only the plain
  // calls.
  input.Move(at + glm::vec2(12, 0));  // past the engine's drag threshold, short of a direction
  Frames(1);
  EXPECT_TRUE(helper.IsDragging());
  input.Release(at + glm::vec2(12, 0));
  // The end is delivered on a later fixed step and not inside Release, so frames must run before
  // IsDragging is checked.
  Frames(2);
  EXPECT_FALSE(helper.IsDragging());
  EXPECT_EQ(recorder.steps, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(DragTest, AClickOnceButtonTakesNoSecondClickWithinItsLock) {
  Node& node = engine->Templates().InstantiateText(
      "<button name=\"buy\" component=\"ClickOnceButton\" size=\"200 90\" layer=\"UI\"/>", "button.xml",
      engine->GetWorld().SceneRoot());
  auto& button = *node.GetComponent<Button>();
  int clicks = 0;
  // The handler captures the local counter by reference; both the counter and the node stay alive
  // through the taps below.
  button.onClick.Add(this, [&] { clicks++; });
  Tap(node);
  // This tap falls inside the lock started by the first and is dropped, not queued: the count is
  // still 1 and rises to 2 only with the tap made after the 0.25 s wait.
  Tap(node);
  EXPECT_EQ(clicks, 1);
  Seconds(0.25);
  Tap(node);
  EXPECT_EQ(clicks, 2);
}

TEST_F(DragTest, AScaleButtonsPunchLeavesTheButtonsOtherTweensRunning) {
  Node& node = engine->Templates().InstantiateText(
      "<button name=\"open\" component=\"ScaleButton\" size=\"200 90\" layer=\"UI\"/>", "button.xml",
      engine->GetWorld().SceneRoot());
  // Lasts 2 s, longer than the 0.1 s and 1.0 s waits below together, so it should still be playing
  // at the end unless a punch stopped it.
  TweenHandle slide = Tweens::Move(node, glm::vec2(0, 300), 2.0f);
  Tap(node);
  Seconds(0.1);
  Tap(node);  // the second punch completes the first, and only that one
  EXPECT_TRUE(slide.Playing());
  Seconds(1.0);
  // A punch has to return to the scale it started from. Two overlapping punches that did not
  // complete each other could leave the button at a scale other than 1.
  EXPECT_NEAR(node.LocalScale().x, 1.0f, 1e-3);
  EXPECT_TRUE(slide.Playing());
}

}  // namespace
}  // namespace lk
