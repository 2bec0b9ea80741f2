/*
 * Checks the easing curves by themselves, then tweens run by a live engine. The fixture tests
 * start a tween on a fresh node, step time with Seconds or Frames, and read back the node's
 * transform, a flag set by a callback or the engine's count of running tweens. Waits end well
 * inside or well past a tween's length, so one frame more or less does not change a result.
 */
#include <gtest/gtest.h>

#include "engine/anim/ease.h"
#include "engine/anim/sequence.h"
#include "engine/anim/tween_runner.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

class TweenTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  Node& Make() { return engine->GetWorld().SceneRoot().AddChild("n"); }
};

TEST(EaseTest, EndsAreExactAndBackCurvesOvershoot) {
  for (Ease ease : {Ease::LINEAR, Ease::OUT_QUAD, Ease::IN_OUT_CUBIC, Ease::OUT_BACK, Ease::IN_BACK, Ease::OUT_BOUNCE,
                    Ease::OUT_ELASTIC}) {
    EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseValue(ease, 1.0f), 1.0f);
  }
  EXPECT_GT(EaseValue(Ease::OUT_BACK, 0.7f), 1.0f);
  EXPECT_LT(EaseValue(Ease::IN_BACK, 0.3f), 0.0f);
}

TEST_F(TweenTest, MoveReachesItsTargetAndCompletesOnce) {
  Node& node = Make();
  int completions = 0;
  Tweens::Move(node, {100, 0}, 0.5f).SetEase(Ease::LINEAR).OnComplete([&] { ++completions; });
  Seconds(0.25);
  // At 200 units a second, 100/60 is half of a 1/60 s step, so the tolerance of 2 accepts a tween
  // whose first frame counts and one whose first frame does not.
  EXPECT_NEAR(node.LocalPosition().x, 50.0f - 100.0f / 60.0f, 2.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 100.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine->Tweens().Count(), 0u);
}

TEST_F(TweenTest, ZeroLengthCompletesAndPunchEndsWhereItBegan) {
  Node& node = Make();
  bool done = false;
  Tweens::Scale(node, 2.0f, 0.0f).OnComplete([&] { done = true; });
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(node.LocalScale(), glm::vec2(2.0f));
  TweenHandle punch = Tweens::PunchScale(node, glm::vec2(0.2f), 0.3f, 1, 1.0f);
  Seconds(0.1);
  EXPECT_NE(node.LocalScale(), glm::vec2(2.0f));
  punch.Complete();  // at once, back to the start
  EXPECT_EQ(node.LocalScale(), glm::vec2(2.0f));
  EXPECT_FALSE(punch.Active());
}

TEST_F(TweenTest, PauseKillAndATweenOnADestroyedNodeAreHarmless) {
  Node& node = Make();
  TweenHandle move = Tweens::Move(node, {100, 0}, 1.0f);
  Seconds(0.2);
  move.Pause();
  const float held = node.LocalPosition().x;
  Seconds(0.5);
  // Compared exactly: a paused tween must not write the position at all.
  EXPECT_EQ(node.LocalPosition().x, held);
  move.Kill();
  // Longer than the 0.8 s the move had left, so a killed tween that still ran, or jumped to its
  // end, would show.
  Seconds(2);
  EXPECT_EQ(node.LocalPosition().x, held);
  bool called = false;
  Tweens::Move(node, {0, 50}, 1.0f).OnComplete([&] { called = true; });
  node.Destroy();
  Seconds(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(engine->Tweens().Count(), 0u);
}

TEST_F(TweenTest, SequencePartsChainFromWhereTheLastOneEnded) {
  Node& node = Make();
  std::vector<float> at;
  Sequence seq(node);
  // The second part keeps x at 100 only if it reads its start when its turn comes. Read at
  // building time, its start would be x = 0, and x would be about 50 half way through it, at 0.3
  // s.
  seq.Append(Tweens::Make::Move(node, {100, 0}, 0.2f))
      .Append(Tweens::Make::Move(node, {100, 100}, 0.2f))
      .AppendInterval(0.1f)
      .AppendCallback([&] { at.push_back(node.LocalPosition().y); });
  seq.Play();
  Seconds(0.3);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 100.0f);
  // Now at 0.6 s, past the 0.2 + 0.2 + 0.1 = 0.5 s of the parts, so the callback has had its one
  // run.
  Seconds(0.3);
  EXPECT_EQ(glm::vec2(node.LocalPosition()), glm::vec2(100, 100));
  ASSERT_EQ(at.size(), 1u);
  EXPECT_FLOAT_EQ(at[0], 100.0f);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndJumpLands) {
  Node& node = Make();
  Tweens::Value(node, 0.0f, 10.0f, 0.5f, [&](float v) { node.SetAlpha(v); }).SetEase(Ease::LINEAR).SetLoops(2, true);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(node.Alpha(), 0.0f);
  Tweens::Jump(node, {200, 0}, 80.0f, 2, 0.6f);
  // Two hops in 0.6 s take 0.3 s each, so this is about the top of the first.
  Seconds(0.15);
  EXPECT_GT(node.LocalPosition().y, 40.0f);
  Seconds(0.6);
  EXPECT_EQ(glm::vec2(node.LocalPosition()), glm::vec2(200, 0));
}

}  // namespace
}  // namespace lk
