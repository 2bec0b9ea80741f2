#pragma once

#include <map>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "presentation/media/effect_sound_enum.h"

namespace lk {

// Where the player's music and sound switches are kept (the player record); toggling writes them there first.
class SoundSwitchStore {
 public:
  virtual ~SoundSwitchStore() = default;
  virtual bool GetIsBgmOn() const = 0;
  virtual bool GetIsEffectSoundOn() const = 0;
  // Each toggles its switch in the record and returns the new state.
  virtual bool SwitchBgm() = 0;
  virtual bool SwitchEffectSound() = 0;
};

// The background music and the sound effects, each effect named by an EffectSoundEnum value through the sound
// index the asset build writes. Effects overlap without cutting each other off; the music loops. The two
// switches follow the player record: read once the game data is loaded, and changed only through it.
class AudioMgr : public Component, public SingleInstance<AudioMgr> {
  LK_COMPONENT(AudioMgr)
 public:
  static constexpr const char* SOUND_INDEX = "sound/index.json";

  AudioMgr();
  ~AudioMgr() override;

  // Reads the sound index: the music and the clip of every effect.
  void Init();
  // Takes the switches from the store (when one is given) and starts the music when it is on.
  void PostInit(SoundSwitchStore* store);
  void PlayBgm();
  bool GetBgmState() const { return isBgmOn; }
  bool GetEffectSoundState() const { return isEffectSoundOn; }
  // Toggles the music in the record, then restarts it from its beginning or stops it; returns the new state.
  bool SwitchBgm();
  bool SwitchEffectSound();
  void PlayEffectSound(EffectSoundEnum effectSoundEnum, float volum = 1.0f);
  // Plays CollectDiamond `num` times, `spaceTime` seconds apart, the first after `spaceTime`.
  void PlayContinuityDiamondSound(int num, float spaceTime);

  // The clip an effect plays, empty when it has none.
  std::string ClipOf(EffectSoundEnum sound) const;

 private:
  std::string bgmPath;
  std::map<EffectSoundEnum, std::string> effectSoundMap;
  SoundSwitchStore* switches = nullptr;
  bool isBgmOn = true;
  bool isEffectSoundOn = true;
};

}  // namespace lk
