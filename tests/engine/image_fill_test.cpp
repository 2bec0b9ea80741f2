#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

class ImageFillTest : public ::testing::Test, public testing::CanvasFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(renderer, nullptr);
  }
  // The quads one image draws at the given fill.
  std::size_t QuadsAt(const std::string& sprite, float fill) {
    Node& node = engine->Templates().InstantiateText(
        "<image name=\"bar\" size=\"548 28\" sprite=\"" + sprite + "\" type=\"filled\" fill=\"horizontal\"/>",
        "bar.xml", engine->GetWorld().SceneRoot());
    auto* image = node.GetComponent<Image>();
    image->SetFillAmount(fill);
    DrawList list;
    list.Begin(engine->GetAssets(), {0.0f, 0.0f}, 1.0f);
    image->Draw(list, 1.0f);
    node.Destroy();
    return list.QuadCount();
  }
};

// A bar's fill has rounded ends: a short fill is the whole pill made short, not a sliver of a stretched one.
TEST_F(ImageFillTest, ALinearFillOfABorderedSpriteKeepsBothEnds) {
  EXPECT_EQ(QuadsAt("texture/ui/bar_fill_gold", 0.1f), 3u);
  EXPECT_EQ(QuadsAt("texture/ui/bar_fill_gold", 0.0f), 0u);
  // A picture without borders is still cut, in one piece.
  EXPECT_EQ(QuadsAt("texture/login/logo", 0.5f), 1u);
}

}  // namespace
}  // namespace lk
