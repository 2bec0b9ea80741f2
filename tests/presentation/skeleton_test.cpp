/*
 * Checks the helper functions for skeleton animation: finding clips, measuring them, playing them
 * and changing skins. The fixture writes one shared skeleton and two armatures that put their own
 * prefix before its clip names, and Person places an armature on a new node. Time-dependent tests
 * run frames and compare the clip's time or count calls to the end listener.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/armature.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "presentation/media/skeleton_anim_util.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

// Two small people on one skeleton: a few clips whose names share parts, as the guests' do.
constexpr const char* kPerson = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 40}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"sprite": "texture/common/coin"}}}},
  "clips": {
    "walk": {"duration": 0.8, "loop": true, "bones": {"body": {"rotate": [[0, 0], [0.4, 4], [0.8, 0]]}}},
    "angry_walk": {"duration": 0.8, "loop": true},
    "walk_stop": {"duration": 0.4},
    "happy": {"duration": 0.5}
  }
})";

class SkeletonTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  SkeletonTest() {
    Write("skeleton/person.json", kPerson);
    // The prefix turns the base's "walk" into "2000_walk" here and "2001_walk" below, so both
    // people share the clips but not the names.
    Write("skeleton/2000_boy.json", R"({"base": "person", "clipPrefix": "2000_"})");
    Write("skeleton/2001_girl.json", R"({"base": "person", "clipPrefix": "2001_"})");
  }
  // Each call adds a new node, which the scene owns. The check is an EXPECT because gtest's ASSERT
  // macros return without a value and cannot be used in a function that returns one.
  Armature& Person(const std::string& name) {
    Node& node = engine->GetWorld().SceneRoot().AddChild("guest");
    auto& armature = node.AddComponent<Armature>();
    EXPECT_TRUE(armature.SetArmature(name));
    return armature;
  }
};

TEST_F(SkeletonTest, FindsAClipByItsNameOrTheLastThatContainsTheKey) {
  Armature& boy = Person("2000_boy");
  // The exact name wins, although "2000_walk_stop" contains it as well.
  EXPECT_EQ(SkeletonAnimUtil::GetAniByKey(&boy, "2000_walk"), "2000_walk");
  // No clip is called just "walk". It is contained in "2000_walk", "2000_angry_walk" and
  // "2000_walk_stop", and the last of them is taken.
  EXPECT_EQ(SkeletonAnimUtil::GetAniByKey(&boy, "walk"), "2000_walk_stop");
  // An unknown key and a null armature both give an empty name, and an unknown clip has length 0,
  // so callers get no error to handle.
  EXPECT_EQ(SkeletonAnimUtil::GetAniByKey(&boy, "fly"), "");
  EXPECT_EQ(SkeletonAnimUtil::GetAniByKey(nullptr, "walk"), "");
  EXPECT_GT(SkeletonAnimUtil::GetAniLength(&boy, "2000_walk"), 0.0f);
  EXPECT_EQ(SkeletonAnimUtil::GetAniLength(&boy, "fly"), 0.0f);
}

TEST_F(SkeletonTest, WithNoNameTheLengthIsThatOfTheTemplatesOwnClip) {
  Node& node = engine->Templates().InstantiateText(
      R"(<node name="guest" component="Armature" armature="2000_boy" clip="2000_walk_stop"/>)", "guest.xml",
      engine->GetWorld().SceneRoot());
  auto& boy = *node.GetComponent<Armature>();
  // Another clip is set going first, to show that an empty name does not mean the current clip:
  // the result is 0.4 from "walk_stop", not 0.5 from "happy".
  ASSERT_TRUE(boy.Play("2000_happy"));
  EXPECT_FLOAT_EQ(SkeletonAnimUtil::GetAniLength(&boy, ""), 0.4f);
  EXPECT_EQ(SkeletonAnimUtil::GetAniLength(&Person("2001_girl"), ""), 0.0f);  // a template that names no clip
}

TEST_F(SkeletonTest, PlaysAgainOnlyWhenAskedAndCallsTheEndOnce) {
  Armature& boy = Person("2000_boy");
  SkeletonAnimUtil::PlayBoneAni(&boy, "2000_walk", 0, false, false);
  // 0.3 s lies well inside the clip's 0.8 s, so its time has not wrapped round and can be
  // compared.
  Seconds(0.3);
  const float into = boy.ClipTime();
  ASSERT_GT(into, 0.0f);
  SkeletonAnimUtil::PlayBoneAni(&boy, "2000_walk", 0, false, false);  // already playing: goes on
  EXPECT_FLOAT_EQ(boy.ClipTime(), into);
  SkeletonAnimUtil::PlayBoneAni(&boy, "2000_walk", 0, true, false);  // starts again
  EXPECT_LT(boy.ClipTime(), into);

  int ends = 0;
  const float length = SkeletonAnimUtil::GetAniLength(&boy, "2000_happy");
  // Two plays of 0.5 s take 1 s, and the wait adds 0.3 s to spare. The listener is called after
  // the last play, not after each.
  SkeletonAnimUtil::PlayAnim(&boy, "2000_happy", 2, [&] { ends++; });
  Seconds(length * 2.0f + 0.3f);
  EXPECT_EQ(ends, 1);
  SkeletonAnimUtil::PlayBoneAni(&boy, "2000_happy", 1, true, false);
  Seconds(length + 0.3f);
  EXPECT_EQ(ends, 1);  // the listener went with its one call
}

TEST_F(SkeletonTest, ChangingSkinKeepsScaleAndDrawingOrderAndAnUnknownOneKeepsTheOld) {
  Armature& boy = Person("2000_boy");
  boy.GetNode().SetLocalScale(0.8f);
  SkeletonAnimUtil::SetLayerName(&boy, "Room");
  SkeletonAnimUtil::SetLayerOrder(&boy, 7);
  // An unknown name and the name already worn both return the armature that was passed in,
  // untouched.
  EXPECT_EQ(SkeletonAnimUtil::ChangeSkin(&boy, "no_such_armature", nullptr, false), &boy);
  EXPECT_EQ(SkeletonAnimUtil::ChangeSkin(&boy, "2000_boy", nullptr, false), &boy);
  // A real change returns a different armature, and the old one's node is queued for destruction,
  // so callers must go on with the returned pointer.
  Armature* girl = SkeletonAnimUtil::ChangeSkin(&boy, "2001_girl", nullptr, false);
  ASSERT_NE(girl, &boy);
  EXPECT_EQ(girl->ArmatureName(), "2001_girl");
  EXPECT_EQ(girl->GetNode().LocalScale(), glm::vec2(0.8f));
  EXPECT_EQ(girl->GetNode().SortingOrder(), 7);
  EXPECT_TRUE(boy.GetNode().DestroyQueued());
}

}  // namespace
}  // namespace lk
