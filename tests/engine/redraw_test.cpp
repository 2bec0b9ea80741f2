/*
 * Draws one small scene through a software renderer and compares whole frames pixel by pixel. Each
 * listed change is applied to two scenes from the same constructor: one that has not been drawn
 * yet, and one that has already shown two frames. Both must then give the same picture, so
 * anything the engine keeps from an earlier frame and fails to renew shows up as a difference. The
 * two engines do not live at the same time: only the pixels of the first are carried over to the
 * comparison with the second.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time_source.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"

namespace lk {
namespace {

// A small scene drawn with a software renderer: two overlapping pictures and a label over them.
struct Scene {
  Node* red = nullptr;
  Node* green = nullptr;
  Node* text = nullptr;
  Label* label = nullptr;
  Image* greenImage = nullptr;
};

// What is kept between frames (the draw order, a label's glyphs and layout) must never show an old picture:
// a scene changed after it was drawn must look exactly like the same scene built that way from the start.
class RedrawTest : public ::testing::Test {
 protected:
  // Half of a 750 x 1334 canvas each way, which leaves 375 * 667 = 250,125 pixels to copy and
  // compare for a frame.
  static constexpr int kWidth = 375;
  static constexpr int kHeight = 667;
  static constexpr float kFrame = 1.0f / 60.0f;

  // Owns one engine together with the surface and renderer it draws on. The clock is declared
  // before the engine because the engine is constructed from it, and so it is also destroyed after
  // it.
  struct Drawn {
    ManualTimeSource time{1'700'000'000'000};
    std::unique_ptr<Engine> engine;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Scene scene;

    Drawn() {
      surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
      renderer = SDL_CreateSoftwareRenderer(surface);
      engine = std::make_unique<Engine>(time, LK_ASSET_DIR, 1);
      engine->AttachRenderer(std::make_unique<Renderer>(renderer, engine->GetAssets()));
      Node& root = engine->GetWorld().SceneRoot();
      // Both pictures are 200 wide and centred on their positions: red spans x -140..60 and green
      // -60..140. The shared strip of 120 is what makes a change of drawing order visible.
      scene.red = &Picture(root, "red", {-40.0f, 0.0f}, Color{0.9f, 0.1f, 0.1f, 1.0f});
      scene.green = &Picture(root, "green", {40.0f, 0.0f}, Color{0.1f, 0.8f, 0.2f, 1.0f});
      scene.greenImage = scene.green->GetComponent<Image>();
      scene.text = &root.AddChild("text");
      scene.text->SetSize({500.0f, 120.0f});
      scene.text->SetLocalPosition(glm::vec2(0.0f, 250.0f));
      scene.label = &scene.text->AddComponent<Label>();
      scene.label->SetText("燈籠 Lantern");
      scene.label->SetFontSize(48);
      scene.label->SetOutline(Color{0.1f, 0.1f, 0.6f, 1.0f}, 3.0f);
    }
    ~Drawn() {
      // The order matters: the engine owns the Renderer built on this SDL renderer, so it goes
      // first, and the software renderer draws into the surface, so the surface goes last.
      engine.reset();
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    // A copy would destroy the same renderer and surface a second time.
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;

    // Static, so that a case can also hang a new picture under a node of a finished scene, as
    // "child added" does.
    static Node& Picture(Node& root, const std::string& name, glm::vec2 at, Color color) {
      Node& node = root.AddChild(name);
      node.SetSize({200.0f, 200.0f});
      node.SetLocalPosition(at);
      node.AddComponent<Image>().SetColor(color);
      return node;
    }
    std::vector<Uint32> Frame() {
      time.Advance(kFrame);
      engine->RunFrame(kFrame, true);
      std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
      for (int y = 0; y < kHeight; ++y) {
        // Copied row by row because the surface's pitch is in bytes and may be larger than a row's
        // 375 * 4 = 1500 bytes; padding must not get into the comparison.
        std::memcpy(&pixels[static_cast<std::size_t>(y) * kWidth],
                    static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    kWidth * sizeof(Uint32));
      }
      return pixels;
    }
  };
};

TEST_F(RedrawTest, AChangeAfterAFrameShowsAsIfBuiltThatWay) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
  };
  const std::vector<Case> cases{
      {"label text", [](Scene& s) { s.label->SetText("小館 Kitchen"); }},
      {"label colour",
       [](Scene& s) {
         s.label->SetColor(Color{1.0f, 0.8f, 0.1f, 1.0f});
       }},
      {"label font size", [](Scene& s) { s.label->SetFontSize(30); }},
      {"label outline colour",
       [](Scene& s) {
         // The width stays at the 3 set by the constructor, so the colour is all that differs.
         s.label->SetOutline(Color{0.9f, 0.0f, 0.9f, 1.0f}, 3.0f);
       }},
      {"colour tag", [](Scene& s) { s.label->SetText("燈籠 <color=#ff00ff>Lantern</color>"); }},
      {"label moved", [](Scene& s) { s.text->SetLocalPosition(glm::vec2(-60.0f, 200.0f)); }},
      {"label scaled", [](Scene& s) { s.text->SetLocalScale(0.6f); }},
      {"label pivot",
       [](Scene& s) {
         s.text->SetPivot({0.0f, 0.5f});
       }},
      {"label resized",
       [](Scene& s) {
         s.text->SetSize({160.0f, 240.0f});
       }},
      {"label alignment", [](Scene& s) { s.label->SetAlignment(Label::HAlign::LEFT, Label::VAlign::TOP); }},
      {"node hidden", [](Scene& s) { s.green->SetActive(false); }},
      {"node faded", [](Scene& s) { s.green->SetAlpha(0.4f); }},
      {"parent faded", [](Scene& s) { s.green->Parent()->SetAlpha(0.5f); }},
      {"picture disabled", [](Scene& s) { s.greenImage->SetEnabled(false); }},
      {"picture recoloured",
       [](Scene& s) {
         s.greenImage->SetColor(Color{0.1f, 0.2f, 0.9f, 1.0f});
       }},
      {"sorted above", [](Scene& s) { s.red->SetSorting(0, 5); }},
      {"order changed", [](Scene& s) { s.red->SetSiblingIndex(1); }},
      {"moved under another", [](Scene& s) { s.text->SetParent(s.red, false); }},
      {"node destroyed", [](Scene& s) { s.green->Destroy(); }},
      {"child added",
       [](Scene& s) {
         Drawn::Picture(*s.green, "blue", {-60.0f, -60.0f}, Color{0.1f, 0.1f, 1.0f, 1.0f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Uint32> expected;
    {
      Drawn fresh;  // one engine at a time
      c.change(fresh.scene);
      expected = fresh.Frame();
    }

    Drawn kept;
    // Two frames are drawn before the change, so the second has had the chance to reuse what the
    // first one kept.
    const std::vector<Uint32> before = kept.Frame();
    EXPECT_EQ(kept.Frame(), before);  // nothing changed, nothing moves
    c.change(kept.scene);
    EXPECT_NE(expected, before) << "the change shows nothing, so it proves nothing";
    // Compared twice: the first frame has to notice the change, and the second has to go on
    // showing it from whatever the first one kept.
    EXPECT_TRUE(kept.Frame() == expected);
    EXPECT_TRUE(kept.Frame() == expected);
  }
}

}  // namespace
}  // namespace lk
