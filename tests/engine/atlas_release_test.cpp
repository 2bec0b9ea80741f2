#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/assets.h"
#include "engine/render/atlas_page.h"
#include "engine/render/texture.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// Two sprites on different pages, on a software renderer: a page whose sprites are no longer drawn lets go of its
// texture after a while, and loads again when one of them is drawn.
class AtlasReleaseTest : public ::testing::Test, public testing::CanvasFixture {
 protected:
  AtlasReleaseTest() : CanvasFixture(64, 64) {}
  void SetUp() override {
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(renderer, nullptr);
  }
  // Frames in which only `kept` is drawn.
  void DrawOnly(const Sprite& kept, int frames) {
    for (int i = 0; i < frames; ++i) {
      ASSERT_NE(engine->GetAssets().TextureOf(kept), nullptr);
      engine->GetAssets().FrameDrawn();
    }
  }
};

TEST_F(AtlasReleaseTest, APageNotDrawnForTenSecondsIsReleasedAndLoadsAgainWhenDrawn) {
  Assets& assets = engine->GetAssets();
  const Sprite* ui = assets.FindSprite("texture/ui/bar_fill_gold");
  const Sprite* logo = assets.FindSprite("texture/login/logo");
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(ui->page, logo->page);

  ASSERT_NE(assets.TextureOf(*logo), nullptr);
  DrawOnly(*ui, 1);
  EXPECT_EQ(assets.LoadedPages(), 2u);
  // Nine seconds without the logo: both pages stay.
  DrawOnly(*ui, 540);
  EXPECT_EQ(assets.LoadedPages(), 2u);
  // Past ten seconds the logo's page goes; the page drawn every frame stays.
  DrawOnly(*ui, 120);
  EXPECT_EQ(assets.LoadedPages(), 1u);

  const Texture* again = assets.TextureOf(*logo);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Width(), logo->page->Width());
  EXPECT_EQ(assets.LoadedPages(), 2u);
}

}  // namespace
}  // namespace lk
