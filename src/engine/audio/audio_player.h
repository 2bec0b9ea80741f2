#pragma once

#include <filesystem>

namespace lk {

// One music channel and any number of overlapping effects; silent without an audio device.
class AudioPlayer {
 public:
  explicit AudioPlayer(std::filesystem::path root) : root(std::move(root)) {}

 private:
  std::filesystem::path root;
};

}  // namespace lk
