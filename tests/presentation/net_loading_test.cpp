/*
 * Tests two things that come and go over the scene: the network loading overlay and the one-off
 * scene effects. The overlay is opened through the window manager and ends either by an explicit
 * Hide or by its own timer. Scene effects are built from small prefabs written by the test, so it
 * is known which of them contain particles.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "presentation/media/scene_effect_mgr.h"
#include "presentation/ui/net_loading_window.h"
#include "presentation/ui/window_mgr.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

class OverlayTest : public ::testing::Test, public testing::PresentationFixture {};

TEST_F(OverlayTest, TheLoadingOverlayHoldsTheGuestsUntilHiddenOrItsTimeIsUp) {
  auto* forever = mgr->Show<NetLoadingWindow>();
  ASSERT_NE(forever, nullptr);
  // The callback may be null, and with kForever no timer ends the overlay: it is still there after
  // 5 s and goes only through Hide.
  forever->Show(nullptr, NetLoadingWindow::kForever);
  Seconds(5.0);
  EXPECT_EQ(mgr->layer1->ChildCount(), 1u);
  EXPECT_TRUE(mgr->IsPausing());
  forever->Hide();
  EXPECT_FALSE(mgr->IsPausing());  // at once, no closing animation

  // One frame lets the hidden overlay leave before the next one is shown.
  Frames(1);
  auto* timed = mgr->Show<NetLoadingWindow>();
  int called = 0;
  // The callback runs once when the second is up: not by 0.9 s, but by 1.1 s. The overlay is
  // removed after that, within the further 0.4 s.
  timed->Show([&] { called++; }, 1.0f);
  Seconds(0.9);
  EXPECT_EQ(called, 0);
  Seconds(0.2);
  EXPECT_EQ(called, 1);
  Seconds(0.4);  // then it closes with its animation
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
  EXPECT_FALSE(mgr->IsPausing());
}

TEST_F(OverlayTest, SceneEffectsStopTheirParticlesAndOnlyTheStarGoesAfterThem) {
  // The prefabs have to be written before effects are requested, because the holder's attributes
  // refer to them by path.
  Write("prefab/Test/Fx/Sparkles.xml",
        "<node name=\"Sparkles\"><node name=\"dots\" component=\"ParticleEmitter\"/></node>\n");
  Write("prefab/Test/Fx/Plain.xml", "<node name=\"Plain\"/>\n");
  Node& holder = engine->Templates().InstantiateText(
      "<node name=\"SceneEffectMgr\" component=\"SceneEffectMgr\" store-scene-change=\"Prefab/Test/Fx/Sparkles\" "
      "sub-scene-unlock=\"Prefab/Test/Fx/Plain\" hot-sell-star=\"Prefab/Test/Fx/Sparkles\"/>",
      "effects.xml", engine->GetWorld().SceneRoot());
  auto& effects = *holder.GetComponent<SceneEffectMgr>();

  Node* change = effects.ShowEffectAt(SceneEffectEnum::STORE_SCENE_CHANGE, {10, 20});
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(glm::vec2(change->LocalPosition()), glm::vec2(10, 20));
  Node* star = effects.ShowEffectAt(SceneEffectEnum::HOT_SELL_STAR, {0, 0});
  Node* plain = effects.ShowEffectAt(SceneEffectEnum::SUB_SCENE_UNLOCK, {0, 0});
  // A value with no effect assigned gives null instead of a node, so callers must check the
  // result.
  EXPECT_EQ(effects.ShowEffectAt(static_cast<SceneEffectEnum>(7), {0, 0}), nullptr);

  // Read from the emitter, so that the wait further down follows the particles' real lifetime and
  // not a fixed number.
  const float life = change->FindDeep("dots")->GetComponent<ParticleEmitter>()->MaxLifetime();
  // All three are removed in the same way, but with different outcomes: the change effect only
  // stops emitting, the star waits for its last particles, and the plain one is queued for
  // destruction immediately.
  effects.EffectorRemove(change, true, SceneEffectEnum::STORE_SCENE_CHANGE);
  effects.EffectorRemove(star, false, SceneEffectEnum::HOT_SELL_STAR);
  effects.EffectorRemove(plain, false, SceneEffectEnum::SUB_SCENE_UNLOCK);
  EXPECT_FALSE(change->FindDeep("dots")->GetComponent<ParticleEmitter>()->Emitting());
  EXPECT_TRUE(plain->DestroyQueued());  // no particles: gone at once
  EXPECT_FALSE(star->DestroyQueued());
  Seconds(life + 0.1);
  // Both particle effects come from the same prefab and share a name, so the count is what shows
  // that one of them has gone.
  EXPECT_EQ(holder.ChildCount(), 1u);  // the star went after its particles; the change stays, stopped
  EXPECT_EQ(holder.Child(0).Name(), "Sparkles");
}

}  // namespace
}  // namespace lk
