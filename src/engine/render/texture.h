#pragma once

#include <glm/vec2.hpp>

struct SDL_Texture;

namespace lk {

// A picture on the graphics card. It owns its SDL texture and frees it with itself.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height) : texture(texture), width(width), height(height) {}
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* Get() const { return texture; }
  int Width() const { return width; }
  int Height() const { return height; }
  glm::vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

 private:
  SDL_Texture* texture;
  int width;
  int height;
};

}  // namespace lk
