/*
 * Checks that AudioMgr obeys the player's sound switches, across restarts too, and that it spaces
 * out repeated chimes. Each Run builds a fresh engine and audio manager and hands the manager the
 * address of a switch store that belongs to the test. Two Runs in one test therefore behave like
 * two launches that share one save. Results are read from the engine's count of started effects
 * and its current music name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_player.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/media/audio_mgr.h"
#include "tests/foundation/log_capture.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

// The player record's two switches, kept across restarts as the saved game keeps them.
class SavedSwitches : public SoundSwitchStore {
 public:
  bool GetIsBgmOn() const override { return bgm; }
  bool GetIsEffectSoundOn() const override { return effects; }
  // The assignment is also the return value, so callers get the new state, not the old one: the
  // first call on a fresh store returns false.
  bool SwitchBgm() override { return bgm = !bgm; }
  bool SwitchEffectSound() override { return effects = !effects; }
  bool bgm = true;
  bool effects = true;
};

class AudioTest : public ::testing::Test {
 protected:
  // A game start: a new engine over the built sounds, its audio manager set up from the record.
  struct Run : testing::PresentationFixture {
    explicit Run(SavedSwitches& saved) {
      // Init comes before PostInit, which hands over the switch store.
      audio = &engine->GetWorld().SceneRoot().AddChild("AudioMgr").AddComponent<AudioMgr>();
      audio->Init();
      audio->PostInit(&saved);
    }
    int Played() const { return engine->Audio().EffectsStarted(); }
    AudioMgr* audio = nullptr;
  };

  // Belongs to the test and not to a Run, so it outlives the managers that are given its address
  // and carries the switches from one Run to the next.
  SavedSwitches saved;
};

TEST_F(AudioTest, SoundsSwitchedOffStayOffAfterARestart) {
  {
    // The inner block destroys the first engine before the second is built, which makes the next
    // Run a restart.
    Run run(saved);
    run.audio->PlayEffectSound(EffectSoundEnum::Buy);
    EXPECT_EQ(run.Played(), 1);
    EXPECT_FALSE(run.audio->SwitchEffectSound());
    // Capturing starts after the switch is turned off, so only messages from the muted call can be
    // found.
    LogCapture log;
    run.audio->PlayEffectSound(EffectSoundEnum::Synthesis);
    EXPECT_EQ(run.Played(), 1);
    EXPECT_FALSE(log.Has(LogLevel::WARNING, "not found audio"));  // nothing played and nothing logged
  }
  Run again(saved);
  EXPECT_FALSE(again.audio->GetEffectSoundState());
  again.audio->PlayEffectSound(EffectSoundEnum::Harvest);
  EXPECT_EQ(again.Played(), 0);
}

TEST_F(AudioTest, MusicFollowsItsSwitchAndTheBoxSoundsLikeATable) {
  Run run(saved);
  // The name is kept so that switching back on can be compared with the music that played before.
  const std::string music = run.engine->Audio().CurrentMusic();
  EXPECT_EQ(music, "sound/bgm");
  EXPECT_FALSE(run.audio->SwitchBgm());
  EXPECT_TRUE(run.engine->Audio().CurrentMusic().empty());
  EXPECT_TRUE(run.audio->SwitchBgm());
  EXPECT_EQ(run.engine->Audio().CurrentMusic(), music);
  EXPECT_TRUE(saved.bgm);
  EXPECT_EQ(run.audio->ClipOf(EffectSoundEnum::ExploreOpenBox), run.audio->ClipOf(EffectSoundEnum::TableBuyAndUpgrade));
  EXPECT_FALSE(run.audio->ClipOf(EffectSoundEnum::MoraSelected).empty());
}

TEST_F(AudioTest, DiamondsChimeOnceEverySpaceTime) {
  Run run(saved);
  // Three chimes 0.1 s apart, the first after one interval and not at once: none at 0 s, one by
  // 0.12 s, and all three by 0.42 s.
  run.audio->PlayContinuityDiamondSound(3, 0.1f);
  EXPECT_EQ(run.Played(), 0);
  run.Seconds(0.12);
  EXPECT_EQ(run.Played(), 1);
  run.Seconds(0.3);
  EXPECT_EQ(run.Played(), 3);
  // A count of zero adds no chime, so the total stays at 3.
  run.audio->PlayContinuityDiamondSound(0, 0.1f);
  run.Seconds(0.3);
  EXPECT_EQ(run.Played(), 3);
}

}  // namespace
}  // namespace lk
