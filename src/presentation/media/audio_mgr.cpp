/*
 * Maps sound names to clips and plays them through the engine's audio player, subject to one
 * switch for music and one for effects. Init fills the clip table from a JSON index, then PostInit
 * takes over the stored switches and may start the music. Init has to run first: until then the
 * music path is empty and PlayBgm does nothing.
 */
#include "presentation/media/audio_mgr.h"

#include <exception>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_player.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "engine/scene/component_registry.h"
#include "foundation/util/log.h"

namespace lk {

LK_REGISTER_COMPONENT(AudioMgr);

namespace {

// The order must follow the EffectSoundEnum values, because EffectSoundName uses the value as the
// index: CollectDiamond is 6 and reads the seventh entry. Too many names fail to compile, but too
// few leave empty ones at the end.
constexpr std::string_view kNames[kEffectSoundCount] = {"Buy",
                                                        "Settle",
                                                        "Harvest",
                                                        "Cooking",
                                                        "NewLevel",
                                                        "Synthesis",
                                                        "CollectDiamond",
                                                        "QRScan",
                                                        "TableBuyAndUpgrade",
                                                        "MoraSuccess",
                                                        "MoraFailed",
                                                        "MoraDraw",
                                                        "MoraCountDown1",
                                                        "MoraCountDown2",
                                                        "MoraSelected",
                                                        "ExploreOpenBox"};

// "buy.ogg" -> "sound/buy": the player finds the file by its stem.
std::string ClipPath(const std::string& file) {
  return "sound/" + std::filesystem::path(file).replace_extension().generic_string();
}

// Waits before each sound, so num 3 with spaceTime 0.1 plays at about 0.1, 0.2 and 0.3 s. Each
// step goes through PlayEffectSound, so switching effects off midway silences the rest.
Routine RepeatDiamond(AudioMgr& audio, int num, float spaceTime) {
  for (int i = 0; i < num; ++i) {
    co_await Wait(spaceTime);
    audio.PlayEffectSound(EffectSoundEnum::CollectDiamond, 1.0f);
  }
}

}  // namespace

std::string_view EffectSoundName(EffectSoundEnum sound) {
  const auto index = static_cast<int>(sound);
  return index >= 0 && index < kEffectSoundCount ? kNames[index] : std::string_view();
}

AudioMgr::AudioMgr() = default;
AudioMgr::~AudioMgr() = default;

void AudioMgr::Init() {
  effectSoundMap.clear();
  const std::filesystem::path file = Engine::Get().AssetRoot() / SOUND_INDEX;
  try {
    std::ifstream in(file);
    if (!in) {
      Log::Error("no sound index at {0}", file.string());
      return;
    }
    const nlohmann::json index = nlohmann::json::parse(in);
    // at() throws when a key is missing and control goes to the catch below, so an index without
    // its music entry loads no effects either. A single missing effect is just skipped here and
    // warned about when it is played.
    bgmPath = ClipPath(index.at("music").at("file").get<std::string>());
    const nlohmann::json& effects = index.at("effects");
    for (int i = 0; i < kEffectSoundCount; ++i) {
      const auto sound = static_cast<EffectSoundEnum>(i);
      const std::string name(EffectSoundName(sound));
      if (effects.contains(name)) {
        effectSoundMap[sound] = ClipPath(effects.at(name).get<std::string>());
      }
    }
  } catch (const std::exception& error) {
    Log::Error("sound index {0} unreadable: {1}", file.string(), error.what());
  }
}

// The store is kept as a plain pointer for later toggles, so it must outlive its use here. With
// null, both switches keep their current values and toggles flip them locally.
void AudioMgr::PostInit(SoundSwitchStore* store) {
  switches = store;
  if (switches != nullptr) {
    isBgmOn = switches->GetIsBgmOn();
    isEffectSoundOn = switches->GetIsEffectSoundOn();
  }
  if (isBgmOn) {
    PlayBgm();
  }
}

void AudioMgr::PlayBgm() {
  if (!bgmPath.empty()) {
    Engine::Get().Audio().PlayMusic(bgmPath, 1.0f);
  }
}

bool AudioMgr::SwitchBgm() {
  isBgmOn = switches != nullptr ? switches->SwitchBgm() : !isBgmOn;
  AudioPlayer& player = Engine::Get().Audio();
  player.StopMusic();
  if (isBgmOn) {
    PlayBgm();
  }
  return isBgmOn;
}

bool AudioMgr::SwitchEffectSound() {
  isEffectSoundOn = switches != nullptr ? switches->SwitchEffectSound() : !isEffectSoundOn;
  return isEffectSoundOn;
}

void AudioMgr::PlayEffectSound(EffectSoundEnum effectSoundEnum, float volum) {
  if (!isEffectSoundOn) {
    return;
  }
  // find, unlike operator[], does not insert an entry; an inserted empty path would pass the next
  // check and reach the player.
  auto it = effectSoundMap.find(effectSoundEnum);
  if (it == effectSoundMap.end()) {
    Log::Warning("not found audio: {0}", EffectSoundName(effectSoundEnum));
    return;
  }
  Engine::Get().Audio().PlayEffect(it->second, volum);
}

void AudioMgr::PlayContinuityDiamondSound(int num, float spaceTime) {
  if (num <= 0) {
    return;
  }
  Engine::Get().GetScheduler().Start(*this, RepeatDiamond(*this, num, spaceTime));
}

std::string AudioMgr::ClipOf(EffectSoundEnum sound) const {
  auto it = effectSoundMap.find(sound);
  return it == effectSoundMap.end() ? std::string() : it->second;
}

}  // namespace lk
