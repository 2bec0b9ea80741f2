/*
 * Plays music and effects through SDL_mixer, opening the device only when a sound file has been
 * found to play. Music is held one piece at a time, while effects are loaded once and kept by path
 * until the player is destroyed. Both go through Find and Open, and a device that fails to open
 * leaves the calls harmless and silent.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/problems.h"

namespace lk {
namespace {

constexpr int kChannels = 24;
constexpr int kRate = 44100;
constexpr int kBuffer = 1024;

// Maps 0 to 1 onto the mixer's whole-number scale, whose maximum is 128, so 0.5 becomes 64. Values
// outside the range are clamped.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

AudioPlayer::AudioPlayer(std::filesystem::path root) : root(std::move(root)) {}

AudioPlayer::~AudioPlayer() {
  // Music and chunks are loaded only after a successful Open, so there is nothing to free
  // otherwise.
  if (!open) {
    return;
  }
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music != nullptr) Mix_FreeMusic(music);
  for (auto& [path, chunk] : effects) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioPlayer::Open() {
  // The device is tried once; later calls get the first result, so a machine without sound logs
  // one warning.
  if (tried) {
    return open;
  }
  tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("no sound: {0}", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBuffer) != 0) {
    Log::Warning("no sound device, playing silent: {0}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open = true;
  return true;
}

std::filesystem::path AudioPlayer::Find(std::string_view path) {
  // The empty extension comes last and finds paths that already carry their own.
  for (const char* extension : {".ogg", ".wav", ""}) {
    std::filesystem::path file = root / (std::string(path) + extension);
    if (std::filesystem::is_regular_file(file)) {
      return file;
    }
  }
  return {};
}

void AudioPlayer::PlayMusic(std::string_view path, float volume) {
  if (path == musicPath && music != nullptr) {
    SetMusicVolume(volume);
    return;
  }
  const std::filesystem::path file = Find(path);
  if (file.empty()) {
    Problems::Add(ProblemKind::MISSING_ASSET, std::string(path));
    return;
  }
  // Set before the device is opened, so CurrentMusic names the wanted piece even when the game is
  // silent. A missing file returned earlier and leaves the old piece playing.
  musicPath = std::string(path);
  if (!Open()) {
    return;
  }
  Mix_HaltMusic();
  if (music != nullptr) Mix_FreeMusic(music);
  music = Mix_LoadMUS(file.c_str());
  if (music == nullptr) {
    Log::Error("music {0} cannot be read: {1}", file.string(), Mix_GetError());
    return;
  }
  Mix_VolumeMusic(MixVolume(volume));
  Mix_PlayMusic(music, -1);
}

void AudioPlayer::StopMusic() {
  // Clearing the path lets the same piece start again later. The loaded music is kept until the
  // next one replaces it or the player goes.
  musicPath.clear();
  if (open) {
    Mix_HaltMusic();
  }
}

void AudioPlayer::SetMusicVolume(float volume) {
  if (open) {
    Mix_VolumeMusic(MixVolume(volume));
  }
}

void AudioPlayer::PlayEffect(std::string_view path, float volume) {
  auto it = effects.find(path);
  if (it == effects.end()) {
    const std::filesystem::path file = Find(path);
    Mix_Chunk* chunk = nullptr;
    if (file.empty()) {
      Problems::Add(ProblemKind::MISSING_ASSET, std::string(path));
    } else if (Open()) {
      chunk = Mix_LoadWAV(file.c_str());
      if (chunk == nullptr) Log::Error("sound {0} cannot be read: {1}", file.string(), Mix_GetError());
    }
    // A failed load is stored as null too, so a missing or unreadable sound is looked up and
    // reported only once.
    it = effects.emplace(std::string(path), chunk).first;
  }
  ++effectsStarted;
  if (it->second == nullptr || !open) {
    return;
  }
  // Takes the first free channel, or returns -1 when all are busy, and then this effect is
  // skipped.
  const int channel = Mix_PlayChannel(-1, it->second, 0);
  if (channel >= 0) {
    // A channel keeps its volume from the last sound, so it has to be set for each one.
    Mix_Volume(channel, MixVolume(volume));
  }
}

}  // namespace lk
