/*
 * Plays clips of a small armature written to disk for the test and checks clip names, play counts,
 * events, pausing and fading, then loads some of the game's real skeletons. The constructor writes
 * a base file and a file that builds on it, Make loads the second one into a scene node and
 * records its signals in completed and events, and Seconds moves the engine on. The files have to
 * be in place before Make and are removed again by the destructor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/anim/skeleton_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// A small armature with a base, a prefix, a loop and a one-shot clip with an event.
class ArmatureTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  ArmatureTest() : dir(std::filesystem::path(LK_ASSET_DIR) / "skeleton") {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before an armature reads it.
    std::ofstream(dir / "test_base.json") << R"({
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
      "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}, {"name": "hat", "bone": "root", "attachment": null}],
      "clips": {
        "wave": {"duration": 1.0, "loop": true, "bones": {"arm": {"rotate": [[0, 0], [0.5, 90], [1, 0]]}}},
        "jump": {"duration": 0.5, "bones": {"root": {"translate": [[0, 0, 0], [0.5, 0, 20, "step"]]}},
                 "slots": {"hat": {"attachment": [[0, "hat"]]}}, "events": [[0.25, "top"]]}
      }})";
    // Has no bones or clips of its own: those come from test_base, and the prefix turns "wave"
    // into "9_wave". Its skin supplies the sprite for the arm.
    std::ofstream(dir / "test_kid.json") << R"({"base": "test_base", "clipPrefix": "9_",
      "skins": {"default": {"arm": {"arm": {"sprite": "texture/common/coin"}}}}})";
  }
  ~ArmatureTest() override {
    std::filesystem::remove(dir / "test_base.json");
    std::filesystem::remove(dir / "test_kid.json");
  }
  // Meant to be called once per test: completed and events belong to the fixture, so two armatures
  // would write into the same lists.
  Armature& Make() {
    auto& armature = engine->GetWorld().SceneRoot().AddChild("kid").AddComponent<Armature>();
    EXPECT_TRUE(armature.SetArmature("test_kid"));
    armature.onComplete.Add(this, [this](const std::string& clip) { completed.push_back(clip); });
    armature.onFrameEvent.Add(this, [this](const std::string& name) { events.push_back(name); });
    return armature;
  }

  std::filesystem::path dir;
  std::vector<std::string> completed;
  std::vector<std::string> events;
};

TEST_F(ArmatureTest, InheritsTheBaseAndPrefixesItsClips) {
  Armature& armature = Make();
  // The names come out sorted, jump before wave, although the file has wave first.
  EXPECT_EQ(armature.ClipNames(), (std::vector<std::string>{"9_jump", "9_wave"}));
  EXPECT_FLOAT_EQ(armature.ClipLength("9_wave"), 1.0f);
  // The bare name is unknown once prefixed. An unknown clip has length 0, and Play answers false
  // for it.
  EXPECT_FLOAT_EQ(armature.ClipLength("wave"), 0.0f);
  EXPECT_FALSE(armature.Play("nope"));
}

TEST_F(ArmatureTest, CompletesOnceAfterTheLastPlayAndNeverForAnEndlessLoop) {
  Armature& armature = Make();
  // Three plays of 0.5 s end at 1.5 s, so 1.4 s is just before the end and the further 0.2 s just
  // past it.
  ASSERT_TRUE(armature.Play("9_jump", 3));
  Seconds(1.4);
  EXPECT_TRUE(completed.empty());
  EXPECT_EQ(events.size(), 3u);  // at 0.25, 0.75 and 1.25
  Seconds(0.2);
  EXPECT_EQ(completed, (std::vector<std::string>{"9_jump"}));
  EXPECT_EQ(events.size(), 3u);
  Seconds(2);
  EXPECT_EQ(completed.size(), 1u);
  armature.Play("9_wave");  // -1: the clip's own, which loops
  // Five rounds of a 1 s loop, without a completion for any of them.
  Seconds(5);
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(ArmatureTest, StopHoldsThePoseAndResumeGoesOnAtHalfSpeed) {
  Armature& armature = Make();
  armature.Play("9_wave", 0);
  Seconds(0.25);
  armature.Stop();
  const float held = armature.ClipTime();
  Seconds(1);
  EXPECT_FLOAT_EQ(armature.ClipTime(), held);
  armature.SetSpeed(0.5f);
  armature.Resume();
  Seconds(0.5);
  // Half a second at half speed adds 0.25 s to the held time, so the clip goes on from where it
  // stopped. The tolerance takes up rounding from adding many frame steps.
  EXPECT_NEAR(armature.ClipTime(), held + 0.25f, 1e-3);
}

TEST_F(ArmatureTest, ReplayingTheSameClipRestartsItAndAFadeEndsInTheNewClip) {
  Armature& armature = Make();
  armature.Play("9_wave", 0);
  Seconds(0.5);
  armature.Play("9_jump", 1, Armature::kDefaultFade);
  // The new clip is current, at time 0, as soon as Play returns; the fade does not delay the
  // switch.
  EXPECT_EQ(armature.CurrentClip(), "9_jump");
  EXPECT_FLOAT_EQ(armature.ClipTime(), 0.0f);
  Seconds(1);
  // The second covers the 0.5 s jump with room to spare. The wave it replaced reports no
  // completion.
  EXPECT_EQ(completed, (std::vector<std::string>{"9_jump"}));
  EXPECT_FALSE(armature.Playing());
}

TEST(SkeletonDataTest, RealArmaturesOfThePeopleLoad) {
  for (const char* name : {"2000_boy", "1000_waiter", "open_scene"}) {
    auto data = SkeletonData::Load(std::filesystem::path(LK_ASSET_DIR) / "skeleton", name);
    // Has to be an assertion that leaves the test, since the next line reads through data.
    ASSERT_NE(data, nullptr) << name;
    EXPECT_FALSE(data->clips.empty()) << name;
  }
}

}  // namespace
}  // namespace lk
