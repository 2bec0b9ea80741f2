#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// SDL_mixer's own names, declared here so that this header needs none of SDL's.
using Mix_Music = struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier)
struct Mix_Chunk;

namespace lk {

// One music channel and any number of overlapping sound effects, by resource path ("sound/music/home" finds
// sound/music/home.ogg or .wav). The sound device opens on first use; without one the game runs silent.
// A sound that does not exist is counted once as a missing asset.
class AudioPlayer {
 public:
  explicit AudioPlayer(std::filesystem::path root);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Starts a music, looping, in place of the one playing; the same one again goes on undisturbed.
  void PlayMusic(std::string_view path, float volume = 1.0f);
  void StopMusic();
  void SetMusicVolume(float volume);
  const std::string& CurrentMusic() const { return musicPath; }
  // Plays an effect once at a volume from 0 to 1 on a free channel, without cutting off the others.
  void PlayEffect(std::string_view path, float volume = 1.0f);
  int EffectsStarted() const { return effectsStarted; }

 private:
  bool Open();
  std::filesystem::path Find(std::string_view path);

  std::filesystem::path root;
  std::map<std::string, Mix_Chunk*, std::less<>> effects;
  Mix_Music* music = nullptr;
  std::string musicPath;
  bool tried = false;
  bool open = false;
  int effectsStarted = 0;
};

}  // namespace lk
