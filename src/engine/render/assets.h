#pragma once

#include <filesystem>

namespace lk {

// Sprites from the atlases and the fonts, loaded when first used.
class Assets {
 public:
  explicit Assets(std::filesystem::path root) : root(std::move(root)) {}

 private:
  std::filesystem::path root;
};

}  // namespace lk
