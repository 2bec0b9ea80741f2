/*
 * Checks how the 750 by 1334 canvas is placed in an output of another size, and how points travel
 * between the two. Fit makes the box; ToWorld takes a window point and the output pixels per point
 * to canvas coordinates, which start at the centre with y upwards; ToOutput goes the other way, to
 * output pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/letterbox.h"
#include "engine/scene/canvas.h"

namespace lk {
namespace {

TEST(LetterboxTest, TheCanvasFitsWholeAndCentredOnWholePixels) {
  struct Case {
    int w, h;
    Letterbox box;
  };
  // The smaller of the two ratios sets the scale: 1920x1080 gives 1080 / 1334 = 0.81, so a width
  // of 607 and (1920 - 607) / 2 = 656 to the left. Sizes of zero or less give the default box.
  const Case cases[] = {
      {750, 1334, {0, 0, 750, 1334, 1.0f}},
      {1920, 1080, {656, 0, 607, 1080, 1080.0f / 1334.0f}},
      {2560, 720, {1077, 0, 405, 720, 720.0f / 1334.0f}},
      {400, 1400, {0, 344, 400, 711, 400.0f / 750.0f}},
      {1, 1, {0, 0, 1, 1, 1.0f / 1334.0f}},
      {0, 0, {}},
      {-5, 300, {}},
  };
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::Fit(c.w, c.h);
    EXPECT_EQ(box.x, c.box.x) << c.w << "x" << c.h;
    EXPECT_EQ(box.y, c.box.y) << c.w << "x" << c.h;
    EXPECT_EQ(box.width, c.box.width) << c.w << "x" << c.h;
    EXPECT_EQ(box.height, c.box.height) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(box.scale, c.box.scale) << c.w << "x" << c.h;
    EXPECT_GT(box.scale, 0.0f);
  }
}

// Along a whole row and a whole column of the window, a point is on the canvas exactly when it covers one of the
// canvas's output pixels, edge pixels included, at one and at two output pixels a point.
TEST(LetterboxTest, APointIsOnTheCanvasExactlyWhenItCoversOneOfItsPixels) {
  for (const float density : {1.0f, 2.0f, 1.5f}) {
    const glm::ivec2 window{1280, 700};
    const Letterbox box = Letterbox::Fit(static_cast<int>(static_cast<float>(window.x) * density),
                                         static_cast<int>(static_cast<float>(window.y) * density));
    for (int x = 0; x < window.x; ++x) {
      const float first = static_cast<float>(x) * density;
      // At density 1.5 the output is 1920x1050 and the box starts at 665: point 443 spans 664.5 to
      // 666 and counts, point 442 ends at 664.5 and does not.
      const bool covers = first + density > static_cast<float>(box.x) && first < static_cast<float>(box.x + box.width);
      EXPECT_EQ(kCanvasRect.Contains(box.ToWorld({x, window.y / 2}, {density, density})), covers)
          << "x " << x << " at density " << density;
    }
    for (int y = 0; y < window.y; ++y) {
      EXPECT_TRUE(kCanvasRect.Contains(box.ToWorld({window.x / 2, y}, {density, density}))) << "y " << y;
    }
  }
  // Above and below a tall canvas.
  const Letterbox tall = Letterbox::Fit(400, 1400);
  EXPECT_FALSE(kCanvasRect.Contains(tall.ToWorld({200, tall.y - 1}, {1, 1})));
  EXPECT_TRUE(kCanvasRect.Contains(tall.ToWorld({200, tall.y}, {1, 1})));
  EXPECT_TRUE(kCanvasRect.Contains(tall.ToWorld({200, tall.y + tall.height - 1}, {1, 1})));
  EXPECT_FALSE(kCanvasRect.Contains(tall.ToWorld({200, tall.y + tall.height}, {1, 1})));
}

TEST(LetterboxTest, ToOutputPutsTheCanvasCornersOnTheBoxCorners) {
  const Letterbox box = Letterbox::Fit(1920, 1080);
  const glm::vec2 topLeft = box.ToOutput({-375, 667});
  const glm::vec2 bottomRight = box.ToOutput({375, -667});
  EXPECT_FLOAT_EQ(topLeft.x, 656.0f);
  EXPECT_FLOAT_EQ(topLeft.y, 0.0f);
  // 750 units at the unrounded scale come to 607.2 pixels against a box of 607, hence the wider
  // tolerance.
  EXPECT_NEAR(bottomRight.x, 656.0f + 607.0f, 0.5f);
  EXPECT_NEAR(bottomRight.y, 1080.0f, 0.01f);
}

}  // namespace
}  // namespace lk
