/*
 * Takes an object pool through its life inside a running engine: it is filled with three inactive
 * copies of a prefab, loses one to destruction, hands the others out, grows when empty and takes
 * an object back.
 */
#include "foundation/util/object_pool.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tests/foundation/log_capture.h"
#include "tests/foundation/temp_dir.h"

namespace lk {
namespace {

TEST(ObjectPoolTest, HandsOutFreeObjectsSkipsDestroyedOnesAndTakesBackOnlyItsOwn) {
  TempDir dir;
  TempDir::Write(dir.path / "prefab" / "Effect" / "Star.xml", R"(<node name="Star"/>)");
  ManualTimeSource time(1'700'000'000'000);
  {
    // The engine lives in an inner block so that it is gone before the static state is reset.
    Engine engine(time, dir.path, 1);
    Node& root = engine.GetWorld().SceneRoot();
    Node& waiting = root.AddChild("pool");
    Node& shown = root.AddChild("shown");
    ObjectPool pool("Prefab/Effect/Star", waiting, 3);
    EXPECT_EQ(pool.FreeCount(), 3u);
    EXPECT_EQ(waiting.ChildCount(), 3u);
    EXPECT_FALSE(waiting.Child(0).ActiveSelf());

    waiting.Child(2).Destroy();  // the last free one
    engine.RunFrame(0.02f, false);
    LogCapture log;
    Node& first = pool.Get(shown);
    EXPECT_TRUE(log.Has(LogLevel::WARNING, "has benn destroy!"));
    EXPECT_EQ(first.Parent(), &shown);
    EXPECT_TRUE(first.ActiveSelf());
    // Three copies, less the destroyed one that Get skipped and the one it handed out, leave one.
    EXPECT_EQ(pool.FreeCount(), 1u);

    Node& second = pool.Get(shown);
    Node& third = pool.Get(shown);  // none left: a new one
    EXPECT_EQ(pool.UsedCount(), 3u);
    EXPECT_EQ(shown.ChildCount(), 3u);
    pool.Free(second);
    EXPECT_EQ(second.Parent(), &waiting);
    EXPECT_FALSE(second.ActiveSelf());
    // The node is no longer among the used ones, so a second return is refused and it cannot be
    // handed out twice.
    pool.Free(second);
    EXPECT_TRUE(log.Has(LogLevel::WARNING, "not in list!"));
    EXPECT_EQ(&pool.Get(root), &second);
    (void)third;
  }
  StaticState::ResetAll();
}

}  // namespace
}  // namespace lk
