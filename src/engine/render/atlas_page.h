#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace lk {

class Texture;

// One page of an atlas: a picture file whose pixels are read the first time one of its sprites is drawn, and
// let go again when none of them has been drawn for a while.
class AtlasPage {
 public:
  AtlasPage(std::filesystem::path file, int width, int height);
  ~AtlasPage();

  // The page's texture, loading it now if need be, for drawing in frame `frame`; null when the file cannot be
  // read (logged once).
  const Texture* Load(SDL_Renderer* renderer, std::uint64_t frame);
  // Frees the texture; the next Load reads the file again.
  void Release() { texture.reset(); }
  bool Loaded() const { return static_cast<bool>(texture); }
  // The last frame a sprite of this page was drawn in.
  std::uint64_t LastDrawn() const { return lastDrawn; }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  std::filesystem::path file;
  int width;
  int height;
  std::unique_ptr<Texture> texture;
  std::uint64_t lastDrawn = 0;
  bool failed = false;
};

}  // namespace lk
