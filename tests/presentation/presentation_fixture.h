/*
 * Gives a test a live engine in a temporary directory of its own and takes both away afterwards.
 * The constructor puts the templates and links to the built assets on disk, creates the engine
 * over them and takes the window manager from its template. From then on tests move time through
 * Frames, Seconds and Tap, which drive the manual clock and the engine together. Windows opened
 * through mgr reach the two guest switches by way of a static port that is pointed at this
 * fixture.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "presentation/ports.h"
#include "presentation/ui/window_mgr.h"

namespace lk::testing {

// An engine over a copy of the game's templates plus the small test windows, with a window manager in its scene
// and a stand-in for the dining room's two guest pause switches. Stepped in frames of 1/60 s.
class PresentationFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // The process id keeps test programs that run side by side out of each other's directory.
  // Fixtures within one process share the path and use it one after another.
  PresentationFixture()
      : dir(std::filesystem::temp_directory_path() / ("lk-presentation-" + std::to_string(::getpid()))),
        time(1'700'000'000'000) {
    // A run that ended before its destructor may have left the directory behind. The copy and the
    // links below fail on names that already exist, so they need an empty place to start from.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(LK_SOURCE_DIR) / "assets" / "prefab", dir / "prefab",
                          std::filesystem::copy_options::recursive);
    // The built pictures and sounds, as the game finds them beside its templates.
    for (const char* built : {"atlas", "sound"}) {
      const std::filesystem::path from = std::filesystem::path(LK_ASSET_DIR) / built;
      // A picture or sound directory that does not exist is left out, rather than linked to
      // nothing.
      if (std::filesystem::exists(from)) {
        // A link avoids copying the assets, and remove_all later deletes the link itself without
        // following it into the built files.
        std::filesystem::create_directory_symlink(from, dir / built);
      }
    }
    WriteTestTemplates();
    engine = std::make_unique<Engine>(time, dir, 1);
    // Both switches move by the same delta. From their start at 1, a delta of -1 brings them to 0,
    // where the guests stop, and +1 lets them run again.
    PresentationPorts::moveGuestPauseSwitches = [this](int delta) {
      seatTimeSwitch += delta;
      autoSettleSwitch += delta;
    };
    Node& node = engine->Templates().Instantiate("Prefab/Window/WindowMgr", engine->GetWorld().SceneRoot());
    mgr = node.GetComponent<WindowMgr>();
  }
  ~PresentationFixture() {
    // The engine is torn down while the static state is still in place. Resetting that state
    // afterwards keeps one test's leftovers from the next test in the same process, and the
    // directory goes last, when no engine is left to read it.
    engine.reset();
    StaticState::ResetAll();
    std::filesystem::remove_all(dir);
  }

  // Each round moves the clock first and then runs one frame of the same length, so code that
  // reads the time source and code that counts frame deltas stay in step.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      time.Advance(kFrame);
      engine->RunFrame(kFrame, false);
    }
  }
  // Adding 0.5 rounds to the nearest whole frame: 1.6 s gives 96.5, cut to 96 frames. Without it a
  // product just below a whole number would lose a frame.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Presses and releases the pointer on a node's centre, a few frames apart, as a finger would.
  void Tap(const Node& node) {
    // The centre is taken once, before the press, so the release lands on the same point even if
    // the node moves or goes away in the frames between.
    const glm::vec2 at = node.WorldRect().Center();
    engine->Input().Press(at);
    Frames(2);
    engine->Input().Release(at);
    Frames(1);
  }

  // The path is relative to dir, missing parent directories are made, and an existing file is
  // replaced. The stream is a temporary, so the file is closed and complete when the statement
  // ends. Derived fixtures also call this after the engine exists, before they instantiate the
  // template they wrote.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative) << text;
  }

  // dir and time are declared before engine because the engine is constructed from both; members
  // are built in this order and destroyed in reverse.
  std::filesystem::path dir;
  ManualTimeSource time;
  std::unique_ptr<Engine> engine;
  // Owned by the scene, so it is valid only as long as the engine is.
  WindowMgr* mgr = nullptr;
  // The guests' switches as the dining room keeps them: both start at 1, and the guests run while above 0.
  int seatTimeSwitch = 1;
  int autoSettleSwitch = 1;

 private:
  // The path under the directory, without its extension, is the name used for registering:
  // prefab/Test/BankWindow.xml is registered as "Prefab/Test/BankWindow".
  void WriteTestTemplates() {
    Write("prefab/Test/ConfirmTestWindow.xml",
          "<node name=\"ConfirmTestWindow\" component=\"ConfirmTestWindow\" include=\"Prefab/Style/Dialog\">\n"
          "  <node name=\"body\">\n    <button name=\"yesBtn\" style=\"btnJade\" pos=\"0 -250\">\n"
          "      <label name=\"yesText\" style=\"btnLabel\" text=\"OK\"/>\n    </button>\n  </node>\n"
          "</node>\n");
    Write("prefab/Test/CareTestWindow.xml",
          "<node name=\"CareTestWindow\" component=\"CareTestWindow\" include=\"Prefab/Style/Dialog\"/>\n");
    Write("prefab/Test/FreeTestWindow.xml",
          "<node name=\"FreeTestWindow\" component=\"FreeTestWindow\" include=\"Prefab/Style/Dialog\"/>\n");
    // These windows add nothing to the dialog style, so one pattern serves them all. File, node
    // and component share one name, and tests rely on the node's name to tell which window opened.
    for (const char* name : {"BankWindow", "SubsidyWindow", "UserLevelUpWindow", "NormalDishLevelUpWindow",
                             "SpecialDishLevelUpWindow", "UnlockNewGuestWindow", "NormalDishBuildingWindow",
                             "NormalDishProducingWindow", "SpecialDishProducingWindow", "SpecialDishBuildingWindow"}) {
      Write(std::string("prefab/Test/") + name + ".xml",
            std::string("<node name=\"") + name + "\" component=\"" + name + "\" include=\"Prefab/Style/Dialog\"/>\n");
    }
    Write("prefab/Test/TabsTestWindow.xml",
          "<node name=\"TabsTestWindow\" component=\"TabsTestWindow\" include=\"Prefab/Style/Dialog\" "
          "title-key=\"shop_title\">\n"
          "  <node name=\"body\">\n"
          "    <hbox name=\"tabs\" anchor=\"top\" pos=\"0 -130\" size=\"560 72\" spacing=\"8\">\n"
          "      <button name=\"coinTab\" style=\"tab\"><label style=\"tabLabel\" text=\"金幣\"/></button>\n"
          "      <button name=\"diamondTab\" style=\"tab\"><label style=\"tabLabel\" text=\"鑽石\"/></button>\n"
          "    </hbox>\n"
          "    <node name=\"pages\" anchor=\"stretch\" size=\"-60 -260\" pos=\"0 -60\">\n"
          "      <grid name=\"coinPage\" anchor=\"stretch\" size=\"0 0\" cell=\"120 120\" columns=\"4\" "
          "spacing=\"16\">\n"
          "        <node name=\"reward\" include=\"Prefab/Window/Common/ItemCell\"/>\n"
          "        <node name=\"single\" include=\"Prefab/Window/Common/ItemCell\"/>\n"
          "      </grid>\n"
          "      <node name=\"diamondPage\" anchor=\"stretch\" size=\"0 0\"/>\n"
          "    </node>\n"
          "    <node name=\"buyBtn\" include=\"Prefab/Window/Common/PriceButton\" pos=\"0 -280\"/>\n"
          "  </node>\n</node>\n");
    // The cell's 124 by 124 matches the entry size that the list tests use by default, and the
    // middle pivot makes its local position its centre.
    Write("prefab/Test/TestCell.xml",
          "<image name=\"TestCell\" component=\"DragDirectionHelper,TestCell\" size=\"124 124\" pivot=\"0.5 0.5\"/>\n");
    for (const char* fx : {"HarvestRemoveFx", "LittleDiamondRemoveFx", "SomeDiamondRemoveFx", "ManyDiamondRemoveFx",
                           "HarvestViewRemoveFx"}) {
      Write(std::string("prefab/Test/Fx/") + fx + ".xml",
            std::string("<node name=\"") + fx + "\" component=\"" + fx + "\"/>\n");
    }
    Write("prefab/Test/PlainTestPanel.xml", "<node name=\"PlainTestPanel\" component=\"PlainTestPanel\"/>\n");
  }
};

}  // namespace lk::testing
