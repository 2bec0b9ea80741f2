/*
 * Reads a page's picture into a texture on the first Load that has a renderer, and remembers a
 * failed read so that the file is not tried again.
 */
#include "engine/render/atlas_page.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/core/problems.h"
#include "engine/render/texture.h"

namespace lk {

AtlasPage::AtlasPage(std::filesystem::path file, int width, int height)
    : file(std::move(file)), width(width), height(height) {}

AtlasPage::~AtlasPage() = default;

const Texture* AtlasPage::Load(SDL_Renderer* renderer, std::uint64_t frame) {
  lastDrawn = frame;
  // Having no renderer does not set `failed`, so a later call can still load the page.
  if (texture || failed || renderer == nullptr) {
    return texture.get();
  }
  SDL_Texture* loaded = IMG_LoadTexture(renderer, file.string().c_str());
  if (loaded == nullptr) {
    failed = true;
    Problems::Add(ProblemKind::MISSING_ASSET, file.string());
    Log::Warning("atlas page {0} cannot be read: {1}", file.string(), IMG_GetError());
    return nullptr;
  }
  // DrawList::Flush relies on this mode, changing it only around additive batches.
  SDL_SetTextureBlendMode(loaded, SDL_BLENDMODE_BLEND);
  int w = 0;
  int h = 0;
  SDL_QueryTexture(loaded, nullptr, nullptr, &w, &h);
  texture = std::make_unique<Texture>(loaded, w, h);
  return texture.get();
}

}  // namespace lk
