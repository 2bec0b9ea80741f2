/*
 * Checks that a tile opens the window that belongs to its state and that the window receives the
 * tile. The small window classes here are registered under the names the window manager looks for,
 * and each keeps what UpdateData hands it. The tests call ShowTileWindow and then look at the
 * first child of layer1 and at what its window kept. The last test covers the two refusals, which
 * open nothing and log an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/model/tile_data.h"
#include "tests/foundation/log_capture.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

// Stand-ins for the board's dish windows.
class NormalDishBuildingWindow : public WindowBase, public IDishDetailWindow {
  LK_COMPONENT(NormalDishBuildingWindow)
 public:
  // Keeps the shared pointer itself, so the test can check that the window got this very tile and
  // not an equal one.
  void UpdateData(const std::shared_ptr<TileData>& tile) override { shown = tile; }
  std::shared_ptr<TileData> shown;
};
// Deriving from the building window means that a lookup for NormalDishBuildingWindow finds this
// class too, and one loop can read shown from three kinds of window.
class NormalDishProducingWindow : public NormalDishBuildingWindow {
  LK_COMPONENT(NormalDishProducingWindow)
};
class SpecialDishProducingWindow : public NormalDishBuildingWindow {
  LK_COMPONENT(SpecialDishProducingWindow)
};
class SpecialDishBuildingWindow : public WindowBase, public ISpecialDishBuildingWindow {
  LK_COMPONENT(SpecialDishBuildingWindow)
 public:
  // This window is given the tile's view instead of its data, and only the address is kept for
  // comparison.
  void UpdateData(Component& tile) override { shown = &tile; }
  Component* shown = nullptr;
};
// The board tile's view, as far as the window needs it.
class MergeTileStandIn : public Component {
  LK_COMPONENT(MergeTileStandIn)
};
LK_REGISTER_COMPONENT(NormalDishBuildingWindow);
LK_REGISTER_COMPONENT(NormalDishProducingWindow);
LK_REGISTER_COMPONENT(SpecialDishProducingWindow);
LK_REGISTER_COMPONENT(SpecialDishBuildingWindow);
LK_REGISTER_WINDOW(NormalDishBuildingWindow, "Prefab/Test/NormalDishBuildingWindow");
LK_REGISTER_WINDOW(NormalDishProducingWindow, "Prefab/Test/NormalDishProducingWindow");
LK_REGISTER_WINDOW(SpecialDishProducingWindow, "Prefab/Test/SpecialDishProducingWindow");
LK_REGISTER_WINDOW(SpecialDishBuildingWindow, "Prefab/Test/SpecialDishBuildingWindow");

class TileWindowTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  // Only the state is set, since it decides which window opens; the other fields keep their
  // defaults.
  std::shared_ptr<TileData> Tile(TileStateEnum state) {
    auto tile = std::make_shared<TileData>();
    tile->state = state;
    return tile;
  }
  // An empty string stands for no window, so a test that compares names also fails cleanly when
  // nothing opened.
  std::string Opened() const { return mgr->layer1->ChildCount() == 0 ? std::string() : mgr->layer1->Child(0).Name(); }
};

TEST_F(TileWindowTest, EachDishStateOpensItsWindowFilledWithTheTile) {
  struct Case {
    TileStateEnum state;
    std::string window;
  };
  for (const Case& c : {Case{TileStateEnum::NORMAL_DISH_BUILDING, "NormalDishBuildingWindow"},
                        Case{TileStateEnum::NORMAL_DISH_PRODUCING, "NormalDishProducingWindow"},
                        Case{TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING, "SpecialDishProducingWindow"}}) {
    auto tile = Tile(c.state);
    // These three states are filled from the tile's data alone, so the view may be null.
    mgr->ShowTileWindow(tile, nullptr);
    ASSERT_EQ(Opened(), c.window);
    EXPECT_EQ(mgr->layer1->Child(0).GetComponent<NormalDishBuildingWindow>()->shown, tile);
    mgr->CloseAllWindow();
    // Lets the closed window leave the layer, because Opened reads the first child and would
    // otherwise name the previous case's window.
    Frames(1);
  }
  // A bare component without a node is enough here, as the window only stores its address.
  MergeTileStandIn view;
  mgr->ShowTileWindow(Tile(TileStateEnum::SPECIAL_DISH_MASTER_BUILDING), &view);
  ASSERT_EQ(Opened(), "SpecialDishBuildingWindow");
  EXPECT_EQ(mgr->layer1->Child(0).GetComponent<SpecialDishBuildingWindow>()->shown, &view);
}

TEST_F(TileWindowTest, AnEmptyTileOrASpecialBuildWithoutItsViewOpensNothing) {
  LogCapture log;
  // An unlocked tile holds no dish and so has no window; the error names the state.
  mgr->ShowTileWindow(Tile(TileStateEnum::UNLOCK), nullptr);
  // The state is one that has a window, but that window needs the view, so a null view is refused
  // with an error of its own.
  mgr->ShowTileWindow(Tile(TileStateEnum::SPECIAL_DISH_MASTER_BUILDING), nullptr);
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "unexpected state:UNLOCK"));
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "mergeTile can't be null!"));
}

}  // namespace
}  // namespace lk
