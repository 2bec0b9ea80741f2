#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/platform/driver_allocations.h"
#include "engine/render/assets.h"
#include "engine/render/frame_fence.h"
#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"

namespace lk {

Renderer::Renderer(SDL_Renderer* renderer, Assets& assets)
    : renderer(renderer), assets(assets), fence(std::make_unique<FrameFence>(renderer)) {
  assets.SetRenderer(renderer);
}

Renderer::~Renderer() { assets.SetRenderer(nullptr); }

void Renderer::Render(World& world, glm::vec2 offset, float scale) {
  const auto start = std::chrono::steady_clock::now();
  order.Collect(world);
  occlusion.Find(order);
  list.Begin(assets, offset, scale);
  const auto& items = order.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (occlusion.Hidden(i)) continue;
    list.SetClip(occlusion.ClipOf(i, order));
    items[i].graphic->Draw(list, items[i].alpha);
  }
  lastBuildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_FRect canvas{offset.x, offset.y, kCanvasSize.x * scale, kCanvasSize.y * scale};
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(background.r * 255), static_cast<Uint8>(background.g * 255),
                         static_cast<Uint8>(background.b * 255), 255);
  if (!occlusion.CanvasCovered()) {
    SDL_RenderFillRectF(renderer, &canvas);
  }
  list.Flush(renderer);
  lastDrawCalls = list.DrawCalls();
  assets.FrameDrawn();
}

void Renderer::Draw(World& world) {
  const DriverAllocations driver;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  if (width <= 0 || height <= 0) {
    return;
  }
  canvasScale = std::min(static_cast<float>(width) / kCanvasSize.x, static_cast<float>(height) / kCanvasSize.y);
  canvasOffset = {(static_cast<float>(width) - kCanvasSize.x * canvasScale) * 0.5f,
                  (static_cast<float>(height) - kCanvasSize.y * canvasScale) * 0.5f};
  Render(world, canvasOffset, canvasScale);
  SDL_RenderPresent(renderer);
  fence->FramePresented();
}

bool Renderer::Shot(World& world, const std::filesystem::path& file) {
  const DriverAllocations driver;
  const int width = static_cast<int>(kCanvasSize.x);
  const int height = static_cast<int>(kCanvasSize.y);
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (target == nullptr) {
    Log::Error("shot: no render target: {0}", SDL_GetError());
    return false;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, target);
  Render(world, {0.0f, 0.0f}, 1.0f);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  bool ok = surface != nullptr &&
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0;
  SDL_SetRenderTarget(renderer, previous);
  SDL_DestroyTexture(target);
  if (ok) {
    ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  }
  if (!ok) {
    Log::Error("shot: {0} cannot be written: {1}", file.string(), SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace lk
