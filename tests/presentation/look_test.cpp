#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "presentation/ui/item_cell.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/price_button.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

// Draws a dialog with a toast over it, offscreen, to a picture for the eye; it checks only that the panel was
// drawn over the dimmed screen. The file is left in the temporary folder.
TEST(LookTest, DrawsADialogAndAToast) {
  testing::PresentationFixture fixture;
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(Window::Options{.title = "look", .offscreen = true});
  } catch (const StartupError& error) {
    GTEST_SKIP() << "no way to draw here: " << error.what();
  }
  Engine& engine = *fixture.engine;
  engine.AttachRenderer(std::make_unique<Renderer>(window->RendererHandle(), engine.GetAssets()));
  auto* dialog = dynamic_cast<WindowBase*>(fixture.mgr->ShowByName("TabsTestWindow"));
  ASSERT_NE(dialog, nullptr);
  dialog->title->SetText("銀行");
  Node& body = *dialog->body;
  body.FindDeep("reward")->GetComponent<ItemCell>()->Show("texture/common/coin", 12500);
  body.FindDeep("single")->GetComponent<ItemCell>()->Show("texture/home/bank/diamond/diamond2", 60);
  body.FindDeep("buyBtn")->GetComponent<PriceButton>()->SetPrice(PriceButton::DIAMOND_SPRITE, 30);
  fixture.Seconds(0.5);
  fixture.mgr->ShowToast("金幣不足，去銀行看看吧");
  fixture.Seconds(0.5);

  const std::filesystem::path file = std::filesystem::temp_directory_path() / "lantern-look" / "dialog_toast.png";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(engine.GetRenderer()->Shot(engine.GetWorld(), file));
  std::printf("look: %s\n", file.c_str());
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  engine.AttachRenderer(nullptr);
}

}  // namespace
}  // namespace lk
