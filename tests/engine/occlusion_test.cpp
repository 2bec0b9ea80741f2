/*
 * Checks that leaving out covered graphics does not change the picture. Each scene is built from
 * XML, collected into a DrawOrder and drawn in full; then Occlusion decides from the same order
 * what to skip or cut, and the scene is drawn again on the same surface. The names it skipped and
 * cut must match the table, and the two drawings must agree pixel for pixel. Occlusion refers to
 * graphics by their index in the order, so the order must stay as it is between Find and the
 * second drawing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/render/occlusion.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// One row of the table. Graphics are known by their nodes' names, so names within a scene have to
// differ for the sets to tell them apart.
struct Scene {
  const char* what;
  const char* xml;  // children of a full-canvas root, drawn in this order
  // Not drawn at all. A narrow rim that shows keeps a picture out of this set: one 204 wide under
  // a cover 200 wide, both centred at 0, sticks out by 2 on each side.
  std::set<std::string> hidden;
  // True when opaque pictures leave no gap, even several together: two of width 375 centred at
  // -187.5 and 187.5 span -375 to 0 and 0 to 375.
  bool canvasCovered;
  // For example, a room 1134 tall centred at y 100 reaches from -467 to 667, which leaves the sky
  // only the lowest 200 of the canvas.
  std::set<std::string> clipped = {};  // drawn only around the part that shows
};

// Covers are plain pictures: opaque unless their alpha says otherwise. The names say what each one is.
const Scene kScenes[] = {
    {"a full-canvas cover hides everything under it, text too",
     R"(<image name="under" pos="0 0" size="100 100" color="#ff0000"/>
        <label name="words" pos="0 200" size="300 60" text="hidden"/>
        <image name="cover" anchor="stretch" size="0 0" color="#203040"/>
        <image name="over" pos="50 50" size="100 100" color="#00ff00"/>)",
     {"under", "words"},
     true},
    {"a cover that is not quite opaque hides nothing",
     R"(<image name="under" pos="0 0" size="100 100" color="#ff0000"/>
        <image name="cover" anchor="stretch" size="0 0" color="#203040" color-alpha="0.99"/>)",
     {},
     false},
    {"nor does one under a group alpha",
     R"(<image name="under" pos="0 0" size="100 100" color="#ff0000"/>
        <node name="group" anchor="stretch" size="0 0" alpha="0.5"><image name="cover" anchor="stretch" size="0 0" color="#203040"/></node>)",
     {},
     false},
    {"two halves together hide what spans both, and the canvas",
     R"(<image name="wide" pos="0 0" size="600 400" color="#ff0000"/>
        <image name="left" pos="-187.5 0" size="375 1334" color="#203040"/>
        <image name="right" pos="187.5 0" size="375 1334" color="#405060"/>)",
     {"wide"},
     true},
    {"a picture a few pixels beyond its cover is drawn",
     R"(<image name="inside" pos="0 0" size="100 100" color="#ff0000"/>
        <image name="beyond" pos="0 0" size="204 100" color="#ff00ff"/>
        <image name="cover" pos="0 0" size="200 200" color="#203040"/>)",
     {"inside"},
     false},
    {"a picture wholly outside the canvas is never drawn",
     R"(<image name="away" pos="900 0" size="100 100" color="#ff0000"/>
        <image name="edge" pos="400 0" size="100 100" color="#00ff00"/>)",
     {"away"},
     false},
    {"a turned cover hides nothing",
     R"(<image name="under" pos="0 0" size="20 20" color="#ff0000"/>
        <image name="cover" pos="0 0" size="400 400" rot="30" color="#203040"/>)",
     {},
     false},
    {"a cover hides only inside its mask",
     R"(<image name="under" pos="150 0" size="40 40" color="#ff0000"/>
        <image name="kept" pos="0 0" size="40 40" color="#00ff00"/>
        <mask name="clip" pos="0 0" size="100 100"><image name="cover" pos="0 0" size="600 600" color="#203040"/></mask>)",
     {"kept"},
     false},
    {"a large picture mostly under covers is drawn only where it shows",
     R"(<image name="sky" anchor="stretch" size="0 0" color="#58b6e0"/>
        <image name="room" pos="0 100" size="750 1134" color="#203040"/>
        <image name="corner" pos="0 0" size="100 100" color="#00ff00"/>)",
     {},
     true,
     {"sky"}},
    {"a window's panel hides the world under its middle, not under its rounded rim",
     R"(<image name="middle" pos="0 0" size="300 300" color="#ff0000"/>
        <image name="rim" pos="0 318" size="300 20" color="#00ff00"/>
        <image name="panel" pos="0 0" size="640 700" sprite="texture/ui/panel" type="sliced"/>)",
     {"middle"},
     false},
};

class OcclusionTest : public ::testing::TestWithParam<Scene>, public testing::CanvasFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(renderer, nullptr);
  }

  // The canvas drawn from the order: every graphic, or only those the occlusion left, over the canvas fill
  // unless it is covered.
  std::vector<Uint32> Pixels(const DrawOrder& order, const Occlusion* occlusion) {
    // Differs from the canvas fill below, so a canvas wrongly taken as covered shows this colour
    // through the gap and fails the comparison.
    SDL_SetRenderDrawColor(renderer, 1, 2, 3, 255);
    SDL_RenderClear(renderer);
    if (occlusion == nullptr || !occlusion->CanvasCovered()) {
      SDL_SetRenderDrawColor(renderer, 90, 60, 30, 255);
      SDL_RenderFillRect(renderer, nullptr);
    }
    DrawList list;
    list.Begin(engine->GetAssets(), {0.0f, 0.0f}, 1.0f);
    for (std::size_t i = 0; i < order.Items().size(); ++i) {
      if (occlusion != nullptr && occlusion->Hidden(i)) continue;
      const DrawOrder::Item& item = order.Items()[i];
      if (occlusion != nullptr) {
        list.SetClip(occlusion->ClipOf(i, order));
      } else {
        // A negative index means the graphic has no clip.
        list.SetClip(item.clip >= 0 ? &order.Clips()[static_cast<std::size_t>(item.clip)] : nullptr);
      }
      item.graphic->Draw(list, item.alpha);
    }
    list.Flush(renderer);
    const auto* data = static_cast<const Uint32*>(surface->pixels);
    // Reads the rows as one run, so the surface needs 32-bit pixels and no padding between rows.
    // The result is a copy, since the next call draws over the same surface.
    return {data, data + surface->w * surface->h};
  }
};

TEST_P(OcclusionTest, SkipsExactlyWhatCannotShow) {
  const Scene& scene = GetParam();
  // The scene's text holds several elements side by side, so one root wraps them and gives
  // stretched children the canvas's size.
  engine->Templates().InstantiateText(
      std::string("<node name=\"root\" anchor=\"stretch\" size=\"0 0\">") + scene.xml + "</node>", "scene.xml",
      engine->GetWorld().SceneRoot());
  DrawOrder order;
  order.Collect(engine->GetWorld());
  const std::vector<Uint32> everything = Pixels(order, nullptr);  // also looks up each picture's sprite
  Occlusion occlusion;
  occlusion.Find(order);
  std::set<std::string> hidden;
  std::set<std::string> clipped;
  for (std::size_t i = 0; i < order.Items().size(); ++i) {
    const std::string& name = order.Items()[i].graphic->GetNode().Name();
    if (occlusion.Hidden(i)) hidden.insert(name);
    // A graphic under a mask has a clip anyway, so only one without shows a clip that the
    // occlusion added.
    if (!occlusion.Hidden(i) && order.Items()[i].clip < 0 && occlusion.ClipOf(i, order) != nullptr) {
      clipped.insert(name);
    }
  }
  EXPECT_EQ(hidden, scene.hidden) << scene.what;
  EXPECT_EQ(clipped, scene.clipped) << scene.what;
  EXPECT_EQ(occlusion.CanvasCovered(), scene.canvasCovered) << scene.what;
  EXPECT_TRUE(Pixels(order, &occlusion) == everything) << scene.what << ": the picture changed";
}

INSTANTIATE_TEST_SUITE_P(Scenes, OcclusionTest, ::testing::ValuesIn(kScenes));

}  // namespace
}  // namespace lk
