#pragma once

#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace lk {

class Texture;

// One page of an atlas: a picture file whose pixels are read the first time one of its sprites is drawn.
class AtlasPage {
 public:
  AtlasPage(std::filesystem::path file, int width, int height);
  ~AtlasPage();

  // The page's texture, loading it now if need be; null when the file cannot be read (logged once).
  const Texture* Load(SDL_Renderer* renderer);
  bool Loaded() const { return static_cast<bool>(texture); }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  std::filesystem::path file;
  int width;
  int height;
  std::unique_ptr<Texture> texture;
  bool failed = false;
};

}  // namespace lk
