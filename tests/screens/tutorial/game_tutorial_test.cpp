/*
 * Drives the tutorial overlay by hand through its focus masks, input layers, tips and finger, and
 * reads the outcome from the board, the coins and the node positions. A probe tutorial puts the
 * overlay into its hard state and then does nothing more, so what happens afterwards comes from
 * the test's own calls. Most checks are indirect: a press that got through spends coins or calls a
 * window's callback, and a drag that got through changes a dish's level or a tile's state.
 * Animations are sampled after fixed waits, so their tolerances are in pixels.
 */
#include <gtest/gtest.h>

#include "engine/scene/canvas.h"
#include "engine/text/label.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/ui/window_mgr.h"
#include "screens/board/sell_dish_confirm_window.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/tutorial/tutorial_base.h"
#include "tests/screens/tutorial/tutorial_env.h"

namespace lk::test {

// A tutorial that only puts up the overlay, so that a test can drive the overlay by hand.
class ProbeTutorial : public TutorialBase {
  LK_COMPONENT(ProbeTutorial)
 public:
  static inline int started = 0;

 protected:
  // Never completes by itself, so the overlay stays in its hard state until the test calls
  // TutorialComplete or ends.
  void SelfStartTutorial() override {
    ++started;
    gameTutorial->StartHardTutorial();
  }
};

namespace {

class GameTutorialTest : public TutorialEnv {
 protected:
  // Brings up the home screen too, so a test calls this in place of Start. The short wait lets the
  // next frame run; the font size test below relies on part of the setup not being done yet when
  // StartTutorial returns.
  ProbeTutorial* Probe() {
    Start();
    ProbeTutorial::started = 0;
    ProbeTutorial* probe = Overlay().StartTutorial<ProbeTutorial>();
    Wait(0.05);
    return probe;
  }
  // Asks for the state in the hierarchy, so a node under a hidden parent counts as hidden even if
  // its own flag is on.
  bool Shown(const Handle<Node>& node) { return node->ActiveInHierarchy(); }
  int Coins() const { return game->userSvr.GetCoin(); }
};

TEST_F(GameTutorialTest, FocusLeavesOneHoleWhoseMasksMayRunPastTheEdgeAndShowsOnlyItsOwnShape) {
  Probe();
  GameTutorial& o = Overlay();
  struct Case {
    glm::vec2 pos, size;
    FocusShape shape;
    float upH, downH, leftW, rightW;
    bool circle, round, round1;
  };
  // Each expected extent runs from a canvas edge to the near edge of the hole, with 375 as half
  // the canvas width. In the second case the hole spans x 200 to 400 and y 500 to 700: up is h -
  // 700, down h + 500, left 375 + 200 = 575, and right 375 - 400 = -25, because the hole sticks
  // out past the edge. The last case passes a value that matches no shape used above it, so the
  // masks are placed as usual but no shape image may show.
  const float h = kCanvasSize.y / 2.0f;
  const Case cases[] = {
      {{0, 0}, {100, 60}, FocusShape::CIRCLE, h - 30, h - 30, 325, 325, true, false, false},
      {{300, 600}, {200, 200}, FocusShape::BOX, h - 700, 500 + h, 575, -25, false, false, false},
      {{-100, -200}, {50, 80}, FocusShape::ROUND_BOX, h + 160, h - 240, 250, 450, false, true, false},
      {{0, 0}, {10, 10}, FocusShape::ROUND_BOX1, h - 5, h - 5, 370, 370, false, false, true},
      {{0, 0}, {10, 10}, static_cast<FocusShape>(7), h - 5, h - 5, 370, 370, false, false, false},
  };
  for (const Case& c : cases) {
    o.FocusByAnchoredPosition(c.pos, c.size, c.shape);
    // LastMasks keeps the computed extents, negative ones included, while the mask node itself is
    // held at zero or more. That is why the right side is checked both here and on its node.
    const auto& m = o.LastMasks();
    EXPECT_FLOAT_EQ(m.up.y, c.upH);
    EXPECT_FLOAT_EQ(m.down.y, c.downH);
    EXPECT_FLOAT_EQ(m.left.x, c.leftW);
    EXPECT_FLOAT_EQ(m.right.x, c.rightW);
    // The upper mask, the hole and the lower mask fill the full height, (h - 30) + 60 + (h - 30) =
    // 2h in the first case, so the left mask is just as high as the hole.
    EXPECT_FLOAT_EQ(m.left.y, c.size.y);
    EXPECT_EQ(Shown(o.focusAreaCircularImgRt), c.circle);
    EXPECT_EQ(Shown(o.focusAreaRoundBoxImgRt), c.round);
    EXPECT_EQ(Shown(o.focusAreaRoundBox1ImgRt), c.round1);
    // A mask whose extent is negative covers nothing.
    EXPECT_GE(o.rightMaskRt->Size().x, 0.0f);
    EXPECT_EQ(glm::vec2(o.focusAreaCenterRt->WorldPosition()), c.pos);
  }
  // A world point at the middle of the view is the middle of the canvas.
  EXPECT_EQ(o.WorldPosToAnchoredPos({0.0f, 0.0f}), glm::vec2(0.0f));
  o.HideFocus();
  EXPECT_FALSE(Shown(o.upMaskRt));
  EXPECT_FALSE(Shown(o.focusAreaCenterRt));
  // Focusing after HideFocus has to switch all four masks on again, not merely resize them.
  o.FocusByWorldPos({0.0f, 0.0f}, {10.0f, 10.0f}, FocusShape::BOX);
  for (const auto* mask : {&o.upMaskRt, &o.downMaskRt, &o.leftMaskRt, &o.rightMaskRt}) {
    EXPECT_TRUE(Shown(*mask));
  }
}

TEST_F(GameTutorialTest, MasksTakeEveryPressOutsideTheHoleAndLetThoseInsideThrough) {
  Probe();
  int maskPresses = 0;
  Overlay().onMaskClickEvent.Add(this, [&] { ++maskPresses; });
  const glm::vec2 build = driver->PointOf("build0");
  // The hole is 120 pixels square around the first build button. The three presses below land
  // outside it and count one mask press each; the fourth goes through to the button, which spends
  // coins and leaves the count at three.
  Overlay().FocusByWorldPos(build, {120.0f, 120.0f}, FocusShape::CIRCLE);
  const int coins = Coins();
  // The board, the top bar and a guest's place in the room all lie under masks.
  TapAt(driver->PointOf("build1"));
  TapAt(driver->PointOf("avatarBtn"));
  TapAt({-200.0f, 300.0f});
  EXPECT_EQ(maskPresses, 3);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(OpenWindows(), 0u);
  TapAt(build);
  EXPECT_EQ(maskPresses, 3);
  EXPECT_LT(Coins(), coins);
}

// Peels the layers off from the top: the full block, then the tap-anywhere layer, then the drag
// layer. Each step repeats the same tap or drag to see which layer takes it now.
TEST_F(GameTutorialTest, InputLayersStackMasksDragTapAnywhereAndBlock) {
  Probe();
  GameTutorial& o = Overlay();
  int taps = 0;
  int maskPresses = 0;
  o.onEveryWhereClickEvent.Add(this, [&] { ++taps; });
  o.onMaskClickEvent.Add(this, [&] { ++maskPresses; });
  o.FocusByWorldPos({0.0f, 0.0f}, {2.0f, 2.0f}, FocusShape::BOX);
  // Two equal level-1 dishes merge to level 2 when a drag gets through, so a level that is still 1
  // means that the drag was stopped.
  Put(1, 0, 1);
  Put(2, 0, 1);
  o.ShowDrawInputLayer({&MergeTileMgr::INSTANCE->FindTileById(1)->GetNode()});
  o.ShowEveryWhereClickLayer();
  o.BlockAllInput();
  TapAt({0.0f, 0.0f});
  DragBetween("tile1", "tile2");
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(maskPresses, 0);
  EXPECT_EQ(Tile(1).dishData->level, 1);

  o.ResumeAllInput();
  TapAt({0.0f, 0.0f});
  EXPECT_EQ(taps, 1);
  DragBetween("tile1", "tile2");  // the tap-anywhere layer lies over the drag layer
  EXPECT_EQ(Tile(2).dishData->level, 1);

  o.HideEveryWhereClickLayer();
  TapAt({0.0f, 0.0f});
  EXPECT_EQ(maskPresses, 0);  // the drag layer lies over the masks
  // Only a listed tile starts a drag; its drop on an unlisted tile is given back at its start.
  DragBetween("tile2", "tile1");
  EXPECT_EQ(Tile(1).dishData->level, 1);
  DragBetween("tile1", "tile2");
  EXPECT_EQ(Tile(1).dishData->level, 1);
  EXPECT_EQ(Tile(2).dishData->level, 1);
  o.HideDrawInputLayer();
  EXPECT_TRUE(o.gameTutorialDragProcessLayer->TargetTransformList().empty());
  // With both tiles listed, the same drag that was given back above now merges, which leaves tile
  // 1 empty and a level-2 dish on tile 2.
  o.ShowDrawInputLayer(
      {&MergeTileMgr::INSTANCE->FindTileById(1)->GetNode(), &MergeTileMgr::INSTANCE->FindTileById(2)->GetNode()});
  DragBetween("tile1", "tile2");
  EXPECT_EQ(Tile(2).dishData->level, 2);
  // The drop limit holds even where the drag layer would let the dish go: no move onto an unlimited empty tile.
  o.HideDrawInputLayer();
  Node& t1 = MergeTileMgr::INSTANCE->FindTileById(1)->GetNode();
  Node& t2 = MergeTileMgr::INSTANCE->FindTileById(2)->GetNode();
  Node& t4 = MergeTileMgr::INSTANCE->FindTileById(4)->GetNode();
  game->userSvr.Get().level = 9;
  Put(4, 0, 1, TileStateEnum::UNLOCK);
  Tile(4).dishData = nullptr;
  o.ShowDrawInputLayer({&t1, &t2, &t4});
  // The drop limit is separate from the drag list: tile 4 is in the list just shown but not in the
  // limit, so the drag may start and the drop is still refused.
  o.SetDropLimit({MergeTileMgr::INSTANCE->FindTileById(1), MergeTileMgr::INSTANCE->FindTileById(2)});
  DragBetween("tile2", "tile4");
  EXPECT_EQ(Tile(2).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_EQ(Tile(4).state, TileStateEnum::UNLOCK);
  DragBetween("tile2", "tile1");  // a listed empty tile takes it
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  o.HideDrawInputLayer();
  o.ShowDrawInputLayer({});
  Put(3, 0, 2);
  DragBetween("tile2", "tile3");  // an empty list lets no drag start
  EXPECT_EQ(Tile(3).dishData->level, 2);
}

TEST_F(GameTutorialTest, OnTheWindowLayerTheOverlayCoversOpenWindows) {
  Probe();
  auto* window = WindowMgr::INSTANCE->Show<SellDishConfirmWindow>();
  ASSERT_NE(window, nullptr);
  int no = 0;
  window->UpdateData(
      nullptr, nullptr, [] {}, [&] { ++no; });
  Wait(0.5);
  // The button tapped below lies outside this small hole, so a mask covers it. The same tap is
  // made twice, and the canvas layer alone decides whether the mask or the window gets it.
  Overlay().FocusByWorldPos({0.0f, 600.0f}, {10.0f, 10.0f}, FocusShape::BOX);
  Overlay().SetCanvasLayerToWindow();
  TapAt(driver->PointOf("noBtn"));
  EXPECT_EQ(no, 0);
  Overlay().SetCanvasLayerToUI();
  TapAt(driver->PointOf("noBtn"));
  EXPECT_EQ(no, 1);
}

TEST_F(GameTutorialTest, TipsStayWhollyOnTheCanvasAndAskForATapOnlyWhenTold) {
  Probe();
  GameTutorialTips1& tips = *Overlay().gameTutorialTips1;
  const glm::vec2 half = kCanvasSize * 0.5f;
  // Apart from the centre, these points lie towards or at the canvas edges, where a bubble placed
  // as asked could stick out. The 0.01 in the checks allows for float rounding.
  const glm::vec2 points[] = {{0, 0}, {0, -700}, {0, 640}, {300, 0}, {-360, -200}, {0, -667}};
  for (glm::vec2 p : points) {
    Overlay().ShowTips1(glm::vec3(p, 0.0f), "tip", false);
    const Rect r = tips.GetNode().WorldRect();
    EXPECT_GE(r.min.x, -half.x - 0.01f) << p.x << "," << p.y;
    EXPECT_LE(r.Max().x, half.x + 0.01f) << p.x << "," << p.y;
    EXPECT_GE(r.min.y, -half.y - 0.01f) << p.x << "," << p.y;
    EXPECT_LE(r.Max().y, half.y + 0.01f) << p.x << "," << p.y;
  }
  // A tip that fits stays exactly where it was put.
  Overlay().ShowTips1({0.0f, -100.0f, 0.0f}, "tip", false);
  EXPECT_EQ(glm::vec2(tips.GetNode().WorldPosition()), glm::vec2(0.0f, -100.0f));
  EXPECT_FALSE(tips.arrowTransform->ActiveSelf());
  EXPECT_FALSE(tips.arrowLine->ActiveSelf());

  Overlay().ShowTips1({0.0f, -100.0f, 0.0f}, "tip", true);
  // Read before any frame has passed, so this is the arrow's upper position. One cycle takes a
  // second: down by ARROW_SINK after half of it, back up after the whole.
  const float rest = tips.arrowTransform->WorldPosition().y;
  EXPECT_TRUE(tips.arrowTransform->ActiveInHierarchy());
  Wait(0.5);
  EXPECT_NEAR(tips.arrowTransform->WorldPosition().y, rest - GameTutorialTips1::ARROW_SINK, 0.5f);
  Wait(0.5);
  EXPECT_NEAR(tips.arrowTransform->WorldPosition().y, rest, 0.5f);
  Overlay().HideTips1();
  EXPECT_FALSE(tips.GetNode().ActiveSelf());
}

TEST_F(GameTutorialTest, TheTipTextShrinksToThirtyOrInJapaneseAndKoreanToTwentyFive) {
  Start();
  for (auto [language, size] : {std::pair{LanguageEnum::CHINESE_TRADITIONAL, 30}, std::pair{LanguageEnum::ENGLISH, 30},
                                std::pair{LanguageEnum::JAPANESE, 25}, std::pair{LanguageEnum::KOREAN, 25}}) {
    LocalizationMgr::INSTANCE.Init(language);
    // Reset in each round, or the 30 left by Chinese would let English pass without the size being
    // set again.
    Overlay().gameTutorialTips1->SetMinFontSize(1);
    auto* probe = Overlay().StartTutorial<ProbeTutorial>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(Overlay().gameTutorialTips1->MinFontSize(), 1);  // not before the next frame
    Wait(0.05);
    EXPECT_EQ(Overlay().gameTutorialTips1->MinFontSize(), size);
    // The running tutorial has to end first, because StartTutorial queues a second one and returns
    // null, which would fail the assertion in the next round.
    probe->TutorialComplete();
    Wait(0.05);
  }
}

TEST_F(GameTutorialTest, FingerTapsInPlaceOrTravelsAgainAndAgain) {
  Probe();
  GameTutorial& o = Overlay();
  // 300 pixels in one second: x is 150 after 0.5 s. At 1.25 s the second trip is 0.25 s old, so x
  // is 75. The tolerance of 10 pixels is a thirtieth of a second of travel.
  o.ShowDragFinger({0.0f, 0.0f, 0.0f}, {300.0f, 0.0f, 0.0f}, 1.0f);
  Wait(0.5);
  EXPECT_NEAR(Finger().x, 150.0f, 10.0f);
  Wait(0.75);
  EXPECT_NEAR(Finger().x, 75.0f, 10.0f);  // started again from the first point
  o.HideFinger();
  EXPECT_FALSE(FingerShown());
  o.ShowClickFinger({40.0f, 50.0f, 0.0f});
  Wait(0.5);
  // A click finger stays exactly on its point while its animator plays, hence the exact
  // comparison.
  EXPECT_EQ(Finger(), glm::vec2(40.0f, 50.0f));
  EXPECT_TRUE(o.hardTutorialFingerAnimator->Playing());
}

}  // namespace
}  // namespace lk::test
