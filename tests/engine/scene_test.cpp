/*
 * Steps an engine frame by frame and checks when nodes and components wake, start, update and die,
 * and how rectangles and positions are worked out. Several tests attach a component that writes
 * its callbacks to one shared log, then compare that log with the expected order. The log lives
 * outside the nodes, so it can still be read once they are destroyed, and the fixture empties it
 * before each test. Two further components destroy their own node in the middle of an update, one
 * of them throwing straight afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/problems.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

std::vector<std::string> gLog;

// Writes each of its steps to the log under its node's name.
class Recorder : public Component {
  LK_COMPONENT(Recorder)
 public:
  Recorder() { WantUpdates(UPDATE | LATE_UPDATE | FIXED_UPDATE); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update(float) override {
    if (logUpdates) Note("update");
  }
  void LateUpdate(float) override {
    if (logUpdates) Note("late");
  }
  void FixedUpdate(float) override { ++fixedSteps; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // Off by default, so that the log holds only the life-cycle steps and does not grow with the
  // number of frames a test runs.
  bool logUpdates = false;
  int fixedSteps = 0;

 private:
  // Gives entries such as "a:awake". The name is read at the time of the call, so the node must
  // still be readable during OnDestroy.
  void Note(const char* step) { gLog.push_back(GetNode().Name() + ":" + step); }
};

class SceneTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  SceneTest() { gLog.clear(); }
  Node& Root() { return engine->GetWorld().SceneRoot(); }
};

TEST_F(SceneTest, ComponentWakesInsideTheCallAndStartsBeforeItsFirstUpdate) {
  Node& node = Root().AddChild("a");
  auto& recorder = node.AddComponent<Recorder>();
  // Set after Awake and OnEnable have already run inside AddComponent, yet early enough, since
  // updates come only with the next frame.
  recorder.logUpdates = true;
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:awake", "a:enable"}));
  Frames(1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(SceneTest, InactiveNodeWakesAndStartsOnFirstActivationOnly) {
  Node& parent = Root().AddChild("p");
  parent.SetActive(false);
  Node& child = parent.AddChild("c");
  child.AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(gLog.empty());
  // Activating the parent wakes the child's component for the first time. The second off and on
  // gives only a disable and an enable: the last frame must not add another "c:start".
  parent.SetActive(true);
  Frames(1);
  parent.SetActive(false);
  parent.SetActive(true);
  Frames(1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:disable", "c:enable"}));
}

TEST_F(SceneTest, DestructionWaitsForFrameEndAndHandlesTurnNull) {
  Node& node = Root().AddChild("gone");
  Handle<Recorder> recorder = &node.AddComponent<Recorder>();
  Handle<Node> handle = &node;
  node.Destroy();
  EXPECT_TRUE(handle);  // still readable until the frame ends
  EXPECT_EQ(handle->Name(), "gone");
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(recorder);
  // Using a handle whose node is gone throws; it does not reach into freed memory.
  EXPECT_THROW(handle->Name(), std::logic_error);
  EXPECT_EQ(gLog.back(), "gone:destroy");
}

// Destroys its own node from inside an update, as a listener may.
class SelfDestroyer : public Component {
  LK_COMPONENT(SelfDestroyer)
 public:
  SelfDestroyer() { WantUpdates(UPDATE); }
  void Update(float) override {
    GetNode().Destroy();
    // The destroyed node stays in the tree until the frame ends, so its parent can still be asked
    // for. This adds a sibling while updates are being run.
    GetNode().Parent()->AddChild("born").AddComponent<Recorder>();
  }
};

TEST_F(SceneTest, ComponentMayDestroyItsNodeAndAddOthersMidUpdate) {
  Node& node = Root().AddChild("self");
  node.AddComponent<SelfDestroyer>();
  node.AddComponent<Recorder>();
  Frames(2);
  EXPECT_EQ(Root().Find("self"), nullptr);
  EXPECT_NE(Root().Find("born"), nullptr);
}

// Throws from its update after destroying its own node, the hardest moment to say where a fault came from.
class Thrower : public Component {
  LK_COMPONENT(Thrower)
 public:
  Thrower() { WantUpdates(UPDATE); }
  void Update(float) override {
    // The node is marked for destruction before the throw, so the report must still be able to
    // build the path "room/table" for it.
    GetNode().Destroy();
    throw std::runtime_error("broken");
  }
};

TEST_F(SceneTest, AnExceptionInAnUpdateIsCountedWithItsPlaceAndTheFrameGoesOn) {
  Node& deep = Root().AddChild("room").AddChild("table");
  deep.AddComponent<Thrower>();
  auto& after = Root().AddChild("after").AddComponent<Recorder>();
  after.logUpdates = true;
  // The problem counter is not reset for each test, so the check is on the difference.
  const std::size_t before = Problems::Count(ProblemKind::EXCEPTION);
  Frames(2);
  ASSERT_EQ(Problems::Count(ProblemKind::EXCEPTION), before + 1);  // once: the node is gone after the first frame
  EXPECT_EQ(Problems::All().back().what, "Update of Thrower on room/table: broken");
  // One update for each of the two frames: the exception does not cost the other node its update
  // in the frame where it is thrown.
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "after:update"), 2);
}

TEST_F(SceneTest, FixedStepsRunEveryTwentyMilliseconds) {
  auto& recorder = Root().AddChild("f").AddComponent<Recorder>();
  // 60 frames of 1/60 s make one second, and 1 / 0.02 = 50 steps.
  Frames(60);
  EXPECT_EQ(recorder.fixedSteps, 50);
}

TEST_F(SceneTest, PersistentNodesSurviveASceneLoadAndTheNewSceneWakesBeforeAnyStart) {
  Root().AddChild("old").AddComponent<Recorder>();
  Node& kept = Root().AddChild("kept");
  kept.AddComponent<Recorder>();
  kept.KeepOnSceneLoad();
  Frames(1);
  // From here on the log holds only what the scene load causes. The kept node must add nothing to
  // it, as it is neither disabled nor destroyed.
  gLog.clear();
  engine->GetWorld().LoadScene([](Node& root) {
    root.AddChild("n1").AddComponent<Recorder>();
    root.AddChild("n2").AddComponent<Recorder>();
  });
  EXPECT_NE(Root().Find("old"), nullptr);  // deferred past the calling code
  Frames(1);
  // The old scene is taken down completely before the new one is built, and no "start" appears
  // yet: both new nodes are awake before either starts, which happens in the next frame.
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"old:disable", "old:destroy", "n1:awake", "n1:enable", "n2:awake", "n2:enable"}));
  Frames(1);
  EXPECT_EQ(gLog.back(), "n2:start");
  EXPECT_NE(engine->GetWorld().PersistentRoot().Find("kept"), nullptr);
}

TEST_F(SceneTest, AnchorsStretchAndPositionsFollowTheParentRectangle) {
  Node& panel = Root().AddChild("panel");
  panel.SetSize({200, 100});
  panel.SetLocalPosition(glm::vec2(50, 0));
  Node& corner = panel.AddChild("corner");
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetLocalPosition(glm::vec2(-10, -10));
  Node& fill = panel.AddChild("fill");
  fill.SetAnchors({0, 0}, {1, 1});
  fill.SetSize({-20, -20});
  // The panel is centred on (50, 0), so its top right corner is at (150, 50), and 10 inwards from
  // there is (140, 40).
  EXPECT_EQ(glm::vec2(corner.WorldPosition()), glm::vec2(50 + 100 - 10, 50 - 10));
  // With anchors on opposite corners the size is added to the parent's: 200 - 20 by 100 - 20.
  // Widening the panel to 300 then gives 280 without touching the child.
  EXPECT_EQ(fill.Size(), glm::vec2(180, 80));
  panel.SetSize({300, 100});
  EXPECT_EQ(fill.Size(), glm::vec2(280, 80));
  EXPECT_EQ(glm::vec2(corner.WorldPosition()), glm::vec2(50 + 150 - 10, 40));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPosition) {
  Node& a = Root().AddChild("a");
  a.SetLocalPosition(glm::vec2(100, 100));
  a.SetLocalScale(2.0f);
  Node& b = Root().AddChild("b");
  b.SetLocalPosition(glm::vec2(-50, 20));
  Node& moved = b.AddChild("m");
  moved.SetLocalPosition(glm::vec2(10, 10));
  // Before the move the node is at (-50 + 10, 20 + 10) = (-40, 30) in the world. Under a parent at
  // (100, 100) with scale 2 that takes a local position of (-70, -35) and a local scale of 0.5.
  moved.SetParent(&a);
  EXPECT_EQ(moved.Parent(), &a);
  const glm::vec3 world = moved.WorldPosition();
  EXPECT_NEAR(world.x, -40, 1e-4);
  EXPECT_NEAR(world.y, 30, 1e-4);
  EXPECT_NEAR(moved.WorldScale().x, 1.0f, 1e-5);
}

}  // namespace
}  // namespace lk
