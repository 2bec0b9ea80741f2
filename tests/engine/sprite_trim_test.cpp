#include <SDL.h>
#include <gtest/gtest.h>

#include <glm/mat3x3.hpp>

#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_drawing.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// A picture whose empty margins were cut from the atlas still sits where the whole picture did: its pivot and
// size are the whole picture's, and only the part with pixels is drawn.
class SpriteTrimTest : public ::testing::Test, public testing::CanvasFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(renderer, nullptr);
  }
  // Whether the output pixel (x, y from the top left) was painted.
  bool Painted(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return row[x * 4] != 0;
  }
};

TEST_F(SpriteTrimTest, ACutPictureIsDrawnWhereItsPixelsWereInTheWholeOne) {
  // The white picture's two page pixels, kept from a whole of 6 x 8 with margins 1 left, 2 top, 3 right and
  // 4 bottom; at 20 canvas pixels a page pixel the whole is 120 x 160, pivoted a quarter in and a quarter down.
  Sprite sprite = engine->GetAssets().White();
  sprite.scale = 0.05f;
  sprite.trim = {1.0f, 2.0f, 3.0f, 4.0f};
  sprite.pivot = {0.25f, 0.75f};
  EXPECT_EQ(sprite.NaturalSize(), glm::vec2(120.0f, 160.0f));
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  DrawList list;
  list.Begin(engine->GetAssets(), {0.0f, 0.0f}, 1.0f);
  SpriteDrawing::Draw(list, sprite, glm::mat3(1.0f), Color::White());
  list.Flush(renderer);
  // The whole spans x -30..90 and y -120..40 around the pivot at the canvas's centre (375, 667); its pixels are
  // x -10..30 and y -40..0, that is output columns 365..404 and rows 667..706.
  for (int x = 355; x < 415; ++x) {
    for (int y = 657; y < 717; ++y) {
      EXPECT_EQ(Painted(x, y), x >= 365 && x < 405 && y >= 667 && y < 707) << x << "," << y;
    }
  }
}

TEST_F(SpriteTrimTest, AnImageOfACutPictureCoversOnlyItsPixels) {
  const Sprite* cut = nullptr;
  for (const Sprite* s : engine->GetAssets().SpritesIn("texture/fx")) {
    if (s->Trimmed() && !s->Sliced()) cut = s;
  }
  ASSERT_NE(cut, nullptr) << "no picture under texture/fx has empty margins";
  Node& node = engine->Templates().InstantiateText(
      "<image name=\"pic\" pos=\"10 20\" sprite=\"" + cut->name + "\" native-size=\"true\"/>", "pic.xml",
      engine->GetWorld().SceneRoot());
  EXPECT_EQ(node.Size(), cut->NaturalSize());
  auto* image = node.GetComponent<Image>();
  DrawList list;
  list.Begin(engine->GetAssets(), {0.0f, 0.0f}, 1.0f);
  image->Draw(list, 1.0f);
  Rect bounds;
  Rect cover;
  ASSERT_TRUE(image->Coverage(1.0f, bounds, cover));
  const glm::vec2 perPixel = node.Size() / cut->WholePixelSize();
  const glm::vec2 min = glm::vec2(10.0f, 20.0f) - node.Size() * 0.5f + glm::vec2(cut->trim[0], cut->trim[3]) * perPixel;
  EXPECT_NEAR(bounds.min.x, min.x, 1e-3f);
  EXPECT_NEAR(bounds.min.y, min.y, 1e-3f);
  EXPECT_NEAR(bounds.size.x, cut->pixelSize.x * perPixel.x, 1e-3f);
  EXPECT_NEAR(bounds.size.y, cut->pixelSize.y * perPixel.y, 1e-3f);
  EXPECT_TRUE(cover.Empty());  // what is left of a cut picture has edges it does not fill
}

// A radial fill of a cut picture is measured on the whole picture and drawn only over the part the page holds.
TEST_F(SpriteTrimTest, ARadialFillOfACutPictureStaysInItsQuarterAndItsPixels) {
  const Sprite* cut = nullptr;
  for (const Sprite* s : engine->GetAssets().SpritesIn("texture/fx")) {
    if (s->Trimmed() && !s->Sliced()) cut = s;
  }
  ASSERT_NE(cut, nullptr);
  Node& node = engine->Templates().InstantiateText("<image name=\"timer\" pos=\"0 0\" size=\"200 200\" sprite=\"" +
                                                       cut->name + "\" type=\"filled\" fill=\"radial\"/>",
                                                   "timer.xml", engine->GetWorld().SceneRoot());
  auto* image = node.GetComponent<Image>();
  const glm::vec2 perPixel = glm::vec2(200.0f) / cut->WholePixelSize();
  // The shown part in output pixels: the node spans 275..475 across and 567..767 down.
  const float left = 275.0f + cut->trim[0] * perPixel.x;
  const float right = 475.0f - cut->trim[2] * perPixel.x;
  const float top = 567.0f + cut->trim[1] * perPixel.y;
  const float bottom = 767.0f - cut->trim[3] * perPixel.y;
  for (float amount : {1.0f, 0.25f}) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    image->SetFillAmount(amount);
    DrawList list;
    list.Begin(engine->GetAssets(), {0.0f, 0.0f}, 1.0f);
    image->Draw(list, 1.0f);
    list.Flush(renderer);
    int painted = 0;
    for (int y = 557; y < 777; ++y) {
      for (int x = 265; x < 485; ++x) {
        if (!Painted(x, y)) continue;
        ++painted;
        EXPECT_TRUE(x + 0.5f > left && x + 0.5f < right && y + 0.5f > top && y + 0.5f < bottom) << x << "," << y;
        if (amount < 1.0f) {
          EXPECT_TRUE(x >= 375 && y < 667) << "outside the first quarter: " << x << "," << y;
        }
      }
    }
    EXPECT_GT(painted, 0) << amount;
  }
}

}  // namespace
}  // namespace lk
