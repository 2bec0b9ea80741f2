/*
 * Turns a world into a finished picture, on the window or in a PNG file. Both ways share one pass,
 * which collects the graphics in draw order, lets those not reported hidden fill a draw list, and
 * then hands that list to SDL. The pass reuses the same member objects and overwrites the draw
 * call count and build time, so a shot changes those figures too.
 */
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
namespace {

// The bars beside or above the canvas: one plain colour, darker than anything the canvas shows at its edges.
constexpr SDL_Color kBars{0, 0, 0, 255};

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Assets& assets)
    : renderer(renderer), assets(assets), fence(std::make_unique<FrameFence>(renderer)) {
  assets.SetRenderer(renderer);
}

// Takes back the pointer lent in the constructor; the Assets object must therefore outlive this
// one.
Renderer::~Renderer() { assets.SetRenderer(nullptr); }

void Renderer::Render(World& world, const Letterbox& box) {
  const auto start = std::chrono::steady_clock::now();
  order.Collect(world);
  occlusion.Find(order);
  // The list draws from the canvas's top left: the viewport below puts that at the letterbox's corner.
  list.Begin(assets, {0.0f, 0.0f}, box.scale);
  const auto& items = order.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Occlusion answers by position in the collected order, so i has to index the same list that
    // Find was given.
    if (occlusion.Hidden(i)) continue;
    list.SetClip(occlusion.ClipOf(i, order));
    items[i].graphic->Draw(list, items[i].alpha);
  }
  lastBuildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // SDL keeps viewport and clip between calls, so both are reset before the bars are cleared.
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect viewport{box.x, box.y, box.width, box.height};
  SDL_RenderSetViewport(renderer, &viewport);
  // Channels run from 0 to 1 and the cast truncates: a red of 0.16 gives 40.8, stored as 40.
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(background.r * 255), static_cast<Uint8>(background.g * 255),
                         static_cast<Uint8>(background.b * 255), 255);
  // The fill covers the current viewport only, which leaves the bars in their own colour.
  if (!occlusion.CanvasCovered()) {
    SDL_RenderFillRect(renderer, nullptr);
  }
  list.Flush(renderer);
  SDL_RenderSetViewport(renderer, nullptr);
  lastDrawCalls = list.DrawCalls();
  assets.FrameDrawn();
}

void Renderer::Draw(World& world) {
  const DriverAllocations driver;
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    return;
  }
  canvas = Letterbox::Fit(width, height);
  // The empty canvas is already stored, so Canvas() reports it although nothing is drawn or
  // presented.
  if (canvas.Empty()) {
    return;
  }
  Render(world, canvas);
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
  Render(world, Letterbox::Fit(width, height));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  // SDL reads from the current render target, so the pixels must be fetched before the previous
  // target is restored.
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
  // SDL accepts a null surface here, so a failed creation needs no separate path.
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace lk
