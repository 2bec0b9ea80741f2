#include "foundation/util/scene_object_util.h"

#include <gtest/gtest.h>

#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/scene/component.h"

namespace lk {
namespace {

class Probe : public Component {
  LK_COMPONENT(Probe)
};

TEST(SceneObjectUtilTest, FindsTheOneComponentOrMakesItOnANodeThatSurvivesSceneLoads) {
  ManualTimeSource time(1'700'000'000'000);
  {
    Engine engine(time, LK_ASSET_DIR, 1);
    Probe* made = SceneObjectUtil::GetInstanceOrCreate<Probe>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "Probe");
    EXPECT_EQ(made->GetNode().Parent(), &engine.GetWorld().PersistentRoot());
    EXPECT_EQ(SceneObjectUtil::GetInstanceOrCreate<Probe>(), made);
  }
  StaticState::ResetAll();
}

}  // namespace
}  // namespace lk
