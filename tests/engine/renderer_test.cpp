#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/render/rect_mask.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// The renderer on a software surface of any size, with pictures that reach far past the canvas on every side:
// one plain, one under a mask that is larger than the canvas too.
class RendererTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  void SetUp() override {
    Node& root = engine->GetWorld().SceneRoot();
    Node& plain = root.AddChild("plain");
    plain.SetSize({3000, 600});
    plain.SetLocalPosition(glm::vec2(0, 400));
    plain.AddComponent<Image>();
    Node& mask = root.AddChild("mask");
    mask.SetSize({2800, 2800});
    mask.AddComponent<RectMask>();
    Node& masked = mask.AddChild("masked");
    masked.SetSize({3000, 600});
    masked.SetLocalPosition(glm::vec2(0, -400));
    masked.AddComponent<Image>();
  }
  void TearDown() override {
    engine->AttachRenderer(nullptr);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  // Draws one frame to a new surface of the size given.
  void DrawAt(int width, int height) {
    TearDown();
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    engine->AttachRenderer(std::make_unique<Renderer>(renderer, engine->GetAssets()));
    time.Advance(kFrame);
    engine->RunFrame(kFrame, true);
  }
  Uint32 Pixel(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[static_cast<std::size_t>(y) * surface->w + x];
  }
  Uint32 Bars() const { return SDL_MapRGBA(surface->format, 0, 0, 0, 255); }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(RendererTest, NothingIsDrawnInTheBarsAndTheCanvasIsDrawnToItsEdges) {
  for (const glm::ivec2 size : {glm::ivec2{1200, 1334}, glm::ivec2{750, 2000}, glm::ivec2{1920, 1080}}) {
    DrawAt(size.x, size.y);
    const Letterbox box = engine->GetRenderer()->Canvas();
    int inBars = 0;
    int barsOnCanvas = 0;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const bool onCanvas = x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
        if (!onCanvas && Pixel(x, y) != Bars()) ++inBars;
        // The canvas's first and last rows and columns are drawn, by its background at least.
        const bool edge = x == box.x || x == box.x + box.width - 1 || y == box.y || y == box.y + box.height - 1;
        if (onCanvas && edge && Pixel(x, y) == Bars()) ++barsOnCanvas;
      }
    }
    EXPECT_EQ(inBars, 0) << "pixels drawn in the bars at " << size.x << "x" << size.y;
    EXPECT_EQ(barsOnCanvas, 0) << "edge pixels of the canvas left undrawn at " << size.x << "x" << size.y;
  }
}

TEST_F(RendererTest, ATinyOrEmptyOutputDrawsWithoutFault) {
  DrawAt(1, 1);
  EXPECT_NE(Pixel(0, 0), Bars());
  DrawAt(1, 1000);
  EXPECT_EQ(engine->GetRenderer()->Canvas().width, 1);
  DrawAt(1200, 1334);
  EXPECT_EQ(engine->GetRenderer()->Canvas().x, 225);
}

}  // namespace
}  // namespace lk
