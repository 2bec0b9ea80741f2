#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace lk {
namespace {

// One shape of a scene: which texture, where (world pixels, centre of the canvas at 0), how it blends.
struct Shape {
  int texture;
  float x, y, w, h;
  BlendMode blend = BlendMode::NORMAL;
};

class DrawListTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 200;

  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    const std::array<SDL_Color, 4> colours{
        {{220, 40, 40, 255}, {40, 200, 60, 255}, {50, 60, 230, 255}, {240, 220, 30, 255}}};
    for (const SDL_Color& c : colours) {
      SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, c.r, c.g, c.b, c.a));
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
      SDL_FreeSurface(pixels);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      textures.push_back(std::make_unique<Texture>(texture, 2, 2));
    }
  }
  void TearDown() override {
    textures.clear();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }

  void Add(DrawList& list, const Shape& s) {
    const glm::vec2 corners[4] = {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}};
    const glm::vec2 uv[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    // Half transparent, so that the picture shows which of two overlapping shapes was drawn last.
    list.Quad(textures[static_cast<std::size_t>(s.texture)].get(), corners, uv, Color{1.0f, 1.0f, 1.0f, 0.5f}, s.blend);
  }

  // The pixels of the scene drawn through one list, and how many draw calls that took.
  std::vector<Uint32> Batched(const std::vector<Shape>& shapes, int* calls) {
    Clear();
    DrawList list;
    list.Begin(assets, Offset(), 1.0f);
    for (const Shape& s : shapes) Add(list, s);
    list.Flush(renderer);
    *calls = list.DrawCalls();
    return Pixels();
  }

  // The pixels of the scene drawn one shape at a time, in order: what batching must not change.
  std::vector<Uint32> OneByOne(const std::vector<Shape>& shapes) {
    Clear();
    DrawList list;
    for (const Shape& s : shapes) {
      list.Begin(assets, Offset(), 1.0f);
      Add(list, s);
      list.Flush(renderer);
    }
    return Pixels();
  }

  // The list works on the game's canvas; this puts the canvas's middle at the surface's middle.
  static glm::vec2 Offset() { return {kSize * 0.5f - 375.0f, kSize * 0.5f - 667.0f}; }

  void Clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  std::vector<Uint32> Pixels() const {
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    return {p, p + static_cast<std::size_t>(kSize) * kSize};
  }

  Assets assets{"no-assets"};
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<std::unique_ptr<Texture>> textures;
};

// A row of cells, each a frame, a picture and a number on top: in order that is three calls a cell.
std::vector<Shape> Cells(int count, bool sameTexture) {
  std::vector<Shape> shapes;
  for (int i = 0; i < count; ++i) {
    const float x = -90.0f + static_cast<float>(i) * 30.0f;
    shapes.push_back({0, x, -10.0f, 26.0f, 26.0f});
    shapes.push_back({sameTexture ? 1 : 1 + i % 2, x + 3.0f, -7.0f, 20.0f, 20.0f});
    shapes.push_back({3, x + 2.0f, 8.0f, 8.0f, 8.0f});
  }
  return shapes;
}

TEST_F(DrawListTest, ShapesJoinEarlierBatchesOnlyWhereNothingBetweenCoversThem) {
  struct Case {
    const char* what;
    std::vector<Shape> shapes;
    int calls;
  };
  const std::vector<Case> cases{
      {"cells of one picture page", Cells(6, true), 3},
      // The picture's page changes from cell to cell: two more batches, then the cells reuse them.
      {"cells of two picture pages", Cells(6, false), 5},
      {"a stack on one spot keeps every change", {{0, 0, 0, 40, 40}, {1, 5, 5, 30, 30}, {0, 10, 10, 20, 20}}, 3},
      // Shapes that only touch still keep their order: their shared edge is one shape's or the other's.
      {"touching shapes", {{0, 0, 0, 20, 20}, {1, 20, 0, 20, 20}, {0, 40, 0, 20, 20}}, 3},
      {"blending is part of the batch",
       {{0, -80, 0, 20, 20},
        {0, -40, 0, 20, 20, BlendMode::ADD},
        {0, 0, 0, 20, 20},
        {0, 40, 0, 20, 20, BlendMode::ADD}},
       2},
  };
  for (const Case& c : cases) {
    int calls = 0;
    const std::vector<Uint32> batched = Batched(c.shapes, &calls);
    EXPECT_EQ(calls, c.calls) << c.what;
    EXPECT_TRUE(batched == OneByOne(c.shapes)) << c.what;
  }
}

// Many shapes of four textures, scattered so that some overlap and most do not: whatever batches they end up
// in, the picture is the one drawn in order.
TEST_F(DrawListTest, AScatteredSceneDrawsAsInOrderWithFewerCalls) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-95.0f, 75.0f);
  std::uniform_real_distribution<float> size(4.0f, 24.0f);
  std::uniform_int_distribution<int> texture(0, 3);
  for (int round = 0; round < 20; ++round) {
    std::vector<Shape> shapes;
    for (int i = 0; i < 120; ++i) {
      shapes.push_back({texture(random), place(random), place(random), size(random), size(random),
                        i % 17 == 0 ? BlendMode::ADD : BlendMode::NORMAL});
    }
    int calls = 0;
    const std::vector<Uint32> batched = Batched(shapes, &calls);
    ASSERT_TRUE(batched == OneByOne(shapes)) << "round " << round;
    EXPECT_LT(calls, 100) << "round " << round;
  }
}

}  // namespace
}  // namespace lk
