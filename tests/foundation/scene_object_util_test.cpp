/*
 * Checks scene helpers against a running engine: finding or making the one component of a type,
 * putting a camera on a sorting layer, and passing back-key presses to a hook. Each test destroys
 * its engine in an inner block before it resets the static state.
 */
#include "foundation/util/scene_object_util.h"

#include "foundation/util/exit_detection_util.h"

#include <gtest/gtest.h>

#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/input/pointer_input.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/component.h"

namespace lk {
namespace {

// Adds nothing to Component; its type name becomes the name of the node made for it.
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
    // The second call finds the existing component and makes no new one.
    EXPECT_EQ(SceneObjectUtil::GetInstanceOrCreate<Probe>(), made);
    SceneObjectUtil::ResetCamera(made->GetNode(), SortingLayerEnum::WINDOW);
    EXPECT_EQ(SortingLayers::Name(made->GetNode().SortingLayer()), "Window");
  }
  StaticState::ResetAll();
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

TEST(ExitDetectionUtilTest, EachBackKeyPressReachesTheHookOnce) {
  ManualTimeSource time(1'700'000'000'000);
  {
    Engine engine(time, LK_ASSET_DIR, 1);
    auto& exit = engine.GetWorld().PersistentRoot().AddChild("ExitDetectionUtil").AddComponent<ExitDetectionUtil>();
    EXPECT_EQ(ExitDetectionUtil::instance, &exit);
    int asked = 0;
    engine.Input().Back();
    // The press is used up by this frame although nobody listens, so asked ends at 1 and not at 2.
    engine.RunFrame(0.02f, false);  // no hook yet
    exit.onExistDetectAction = [&] { ++asked; };
    engine.Input().Back();
    engine.RunFrame(0.02f, false);
    // A further frame without a press shows that one press is not reported again.
    engine.RunFrame(0.02f, false);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(SceneObjectUtil::IsPointerOverUIObject());
  }
  // Destroying the engine destroys the component, and the static pointer must be cleared with it
  // or it would dangle.
  EXPECT_EQ(ExitDetectionUtil::instance, nullptr);
  StaticState::ResetAll();
}

}  // namespace
}  // namespace lk
