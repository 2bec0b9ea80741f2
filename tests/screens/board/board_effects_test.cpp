#include <gtest/gtest.h>

#include <string>

#include "foundation/util/object_pool.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/object_mgr.h"
#include "screens/board/board_effects.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {
namespace {

class BoardEffectsTest : public BoardEnv {};

// Both flames burn on the tile they are put on for their time, go back to their own pool once, and can be ended
// early by the tile.
TEST_F(BoardEffectsTest, AFlameBurnsOnItsTileForItsTimeAndGoesBackToItsPoolOnce) {
  Start();
  using Play = Node* (EffectMgr::*)(Node&, float);
  struct Case {
    std::string typeName;
    Play play;
  };
  for (const Case& c : {Case{"BuildingFlameRemoveFx", &EffectMgr::PlayBuildingFlameRemoveFx},
                        Case{"SpecialDishBuildFlameRemoveFx", &EffectMgr::PlaySpecialDishBuildFlameRemoveFx}}) {
    SCOPED_TRACE(c.typeName);
    Node& tile = *driver->Find("tile7");
    Node* flame = (EffectMgr::INSTANCE->*c.play)(tile, 1.0f);
    ASSERT_NE(flame, nullptr);
    auto* fx = dynamic_cast<BuildingFlameRemoveFx*>(flame->FindComponentByName(c.typeName));
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(flame->Parent(), &tile);
    EXPECT_TRUE(fx->IsPlaying());
    Wait(0.2);
    Shot(c.typeName + ".png");
    const ObjectPool* pool = ObjectMgr::INSTANCE->FindPool(c.typeName);
    ASSERT_NE(pool, nullptr);
    const std::size_t used = pool->UsedCount();
    Wait(0.7);
    EXPECT_TRUE(flame->ActiveInHierarchy());
    Wait(0.2);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_EQ(pool->UsedCount(), used - 1);

    // Ended early, twice: back once, and its own timer no longer fires.
    Node* again = (EffectMgr::INSTANCE->*c.play)(tile, 1.0f);
    ASSERT_EQ(again, flame);  // the same object, from the pool
    fx->Remove();
    fx->Remove();
    EXPECT_EQ(pool->UsedCount(), used - 1);
    EXPECT_EQ(pool->FreeCount(), 1u);
    Wait(1.2);
    EXPECT_EQ(pool->FreeCount(), 1u);
  }
}

}  // namespace
}  // namespace lk::test
