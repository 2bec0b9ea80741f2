/*
 * Destroys the owned SDL texture, which must happen before its SDL renderer goes.
 */
#include "engine/render/texture.h"

#include <SDL.h>

namespace lk {

Texture::~Texture() {
  if (texture != nullptr) {
    SDL_DestroyTexture(texture);
  }
}

}  // namespace lk
