#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/collider.h"
#include "engine/input/pointer_input.h"
#include "engine/render/image.h"
#include "engine/render/rect_mask.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

std::vector<std::string> gEvents;
glm::vec2 gLastAt{0.0f};  // where the latest event was

// Notes every pointer event it gets under its node's name.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
  LK_COMPONENT(Listener)
 public:
  void OnPointerDown(PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(PointerEvent& e) override { Note("up", e); }
  void OnPointerClick(PointerEvent& e) override {
    Note("click", e);
    if (destroyOnClick) GetNode().Destroy();
  }
  void OnBeginDrag(PointerEvent& e) override { Note("begin", e); }
  void OnDrag(PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(PointerEvent& e) override { Note("end", e); }
  void OnScroll(PointerEvent& e) override { Note("scroll", e); }
  bool destroyOnClick = false;

 private:
  void Note(const char* what, const PointerEvent& e) {
    gEvents.push_back(GetNode().Name() + ":" + what);
    gLastAt = e.position;
  }
};

class InputTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  InputTest() { gEvents.clear(); }
  Node& Box(Node& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetLocalPosition(pos);
    node.SetSize(size);
    node.AddComponent<Image>();
    return node;
  }
  PointerInput& Input() { return engine->Input(); }
  Node& Root() { return engine->GetWorld().SceneRoot(); }
};

TEST_F(InputTest, PressAndClickBubbleUpToTheFirstNodeThatTakesThem) {
  Node& panel = Box(Root(), "panel", {0, 0}, {400, 400});
  panel.AddComponent<Listener>();
  Box(panel, "icon", {0, 0}, {100, 100});  // hit first, takes nothing itself
  Input().Press({10, 10});
  Frames(1);
  Input().Release({12, 10});
  Frames(1);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"panel:down", "panel:up", "panel:click"}));
}

TEST_F(InputTest, APastTheThresholdBecomesADragAndGivesNoClick) {
  Box(Root(), "tile", {0, 0}, {200, 200}).AddComponent<Listener>();
  Input().Press({0, 0});
  Frames(1);
  Input().Move({5, 0});  // under the threshold: nothing
  Frames(1);
  Input().Move({30, 0});
  Input().Move({40, 0});  // merged with the move before: one report this frame
  Frames(1);
  Frames(3);  // resting: no reports
  Input().Release({40, 0});
  Frames(1);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"tile:down", "tile:begin", "tile:drag", "tile:up", "tile:end"}));
}

TEST_F(InputTest, HitTestListsAllHitsTopmostFirstAndHonoursSortingOrder) {
  Node& low = Box(Root(), "low", {0, 0}, {300, 300});
  Node& high = Box(Root(), "high", {0, 0}, {100, 100});
  Box(Root(), "elsewhere", {500, 0}, {50, 50});
  std::vector<Node*> hits = Input().HitTestAll({0, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], &high);
  low.SetSortingLayer("Window");  // a later layer draws, and so hits, above
  hits = Input().HitTestAll({0, 0});
  EXPECT_EQ(hits[0], &low);
  high.GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(Input().HitTestAll({0, 0}).size(), 1u);
}

TEST_F(InputTest, CollidersTakePressesBySmallestZOnlyWhereNoInterfaceIsHit) {
  for (auto [name, z] : {std::pair{"far", 5.0f}, std::pair{"near", -2.0f}, std::pair{"mid", 1.0f}}) {
    Node& node = Root().AddChild(name);
    node.SetSize({100, 100});
    node.SetLocalPosition(glm::vec3(0, 0, z));
    node.AddComponent<Collider>();
    node.AddComponent<Listener>();
  }
  const std::vector<Collider*> all = Input().HitColliders({0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->GetNode().Name(), "near");
  EXPECT_EQ(all[2]->GetNode().Name(), "far");
  Input().Press({0, 0});
  Input().Release({0, 0});
  Frames(1);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"near:down", "near:up", "near:click"}));
  gEvents.clear();
  Box(Root(), "overlay", {0, 0}, {300, 300});  // an interface picture covers the room
  Input().Press({0, 0});
  Input().Release({0, 0});
  Frames(1);
  EXPECT_TRUE(gEvents.empty());
}

TEST_F(InputTest, MasksClipTheHitTestAndOneOfNegativeSizeCoversNothing) {
  Node& mask = Root().AddChild("mask");
  mask.SetSize({100, 100});
  mask.AddComponent<RectMask>();
  Box(mask, "inside", {0, 0}, {400, 400});
  EXPECT_EQ(Input().HitTestAll({30, 0}).size(), 1u);
  EXPECT_TRUE(Input().HitTestAll({150, 0}).empty());  // outside the mask, though inside the picture
  Box(Root(), "blocker", {0, 0}, {-50, -50});         // on top, but of negative size
  EXPECT_EQ(Input().HitTop({0, 0}), Root().Find("mask/inside"));
  mask.SetSize({-100, -100});
  EXPECT_TRUE(Input().HitTestAll({0, 0}).empty());
}

TEST_F(InputTest, AListenerThatDestroysItsOwnNodeIsHarmless) {
  Node& node = Box(Root(), "self", {0, 0}, {100, 100});
  node.AddComponent<Listener>().destroyOnClick = true;
  Input().Press({0, 0});
  Input().Release({0, 0});
  Frames(2);
  EXPECT_EQ(Root().Find("self"), nullptr);
  EXPECT_EQ(gEvents.back(), "self:click");
}

TEST_F(InputTest, AStoredEventCanBeForwardedToAnotherNode) {
  Node& list = Root().AddChild("list");
  list.AddComponent<Listener>();
  PointerEvent stored;
  stored.position = {3, 4};
  EXPECT_TRUE(PointerInput::SendBeginDrag(list, stored));
  EXPECT_TRUE(PointerInput::SendDrag(list, stored));
  EXPECT_FALSE(PointerInput::SendDrag(Root(), stored));
  EXPECT_EQ(gEvents, (std::vector<std::string>{"list:begin", "list:drag"}));
}

// Only the canvas takes the pointer. The tile below reaches past the canvas on every side, so that anything that
// still reached it from off the canvas would show.
TEST_F(InputTest, OffTheCanvasAPressAMoveAndTheWheelReachNothing) {
  Box(Root(), "tile", {0, 0}, {2000, 2000}).AddComponent<Listener>();
  const glm::vec2 off{-376, 0};
  Input().Scroll(off, {0, 1});
  Input().Press(off);
  Frames(1);
  EXPECT_FALSE(Input().PrimaryHeld());
  Input().Move({0, 0});  // the button still down, now over the canvas: not a press
  Input().Release({0, 0});
  Frames(2);
  Input().Move({500, 800});
  Frames(1);
  EXPECT_TRUE(gEvents.empty());
  // The canvas's very edges and corners are the canvas's own.
  for (const glm::vec2 edge : {glm::vec2{-375, 667}, glm::vec2{375, -667}, glm::vec2{-375, 0}, glm::vec2{0, -667}}) {
    gEvents.clear();
    Input().Press(edge);
    Input().Release(edge);
    Input().Scroll(edge, {0, 1});
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"tile:down", "tile:up", "tile:click", "tile:scroll"}))
        << edge.x << "," << edge.y;
  }
}

// A press whose pointer leaves the canvas ends at the edge it crossed, as a finger sliding off a screen, and the
// pointer's return, or the button's release off the canvas, does nothing more.
TEST_F(InputTest, ADragThatLeavesTheCanvasEndsAtItsEdge) {
  struct Case {
    glm::vec2 from, out, edge;
  };
  for (const Case& c : {Case{{300, 0}, {500, 100}, {375, 37.5f}}, Case{{0, 600}, {0, 700}, {0, 667}},
                        Case{{-300, -600}, {-400, -700}, {-367, -667}}}) {
    gEvents.clear();
    Node& tile = Box(Root(), "tile", {0, 0}, {2000, 2000});
    tile.AddComponent<Listener>();
    Input().Press(c.from);
    Frames(1);
    Input().Move(c.out);
    EXPECT_FALSE(Input().PrimaryHeld());
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"tile:down", "tile:begin", "tile:drag", "tile:up", "tile:end"}));
    EXPECT_NEAR(gLastAt.x, c.edge.x, 0.01f);
    EXPECT_NEAR(gLastAt.y, c.edge.y, 0.01f);
    Input().Move(c.from);
    Input().Release(c.out);
    Frames(2);
    EXPECT_EQ(gEvents.size(), 5u);
    tile.Destroy();
    Frames(1);
  }
}

// When the window may never see the release (it lost the focus), the press ends where the pointer last was.
TEST_F(InputTest, LettingGoEndsAHeldPressWhereThePointerWas) {
  Box(Root(), "tile", {0, 0}, {400, 400}).AddComponent<Listener>();
  Input().LetGo();  // nothing held: nothing happens
  Input().Press({0, 0});
  Input().Move({50, 0});
  Frames(1);
  Input().LetGo();
  EXPECT_FALSE(Input().PrimaryHeld());
  Frames(1);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"tile:down", "tile:begin", "tile:drag", "tile:up", "tile:end"}));
  EXPECT_EQ(gLastAt, glm::vec2(50, 0));
}

}  // namespace
}  // namespace lk
