/*
 * Measures opening a window and moving a list, with frames updated but not drawn. A stage copies
 * the shared templates to a temporary folder, writes three of its own beside them, and starts an
 * engine there with a window manager. The benchmarks then instantiate those templates and step the
 * frames by hand. Component names and template paths appear both in the registrations and in the
 * generated XML, so they have to change together.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/log.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/scroll_list.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"

namespace lk {

// A window of about two hundred nodes: the shared dialog frame and a grid of cells with a picture and two texts.
class BenchWindow : public WindowBase {
  LK_COMPONENT(BenchWindow)
};
LK_REGISTER_COMPONENT(BenchWindow);
LK_REGISTER_WINDOW(BenchWindow, "Prefab/Bench/BenchWindow");

class BenchCell : public ItemRender<int> {
  LK_COMPONENT(BenchCell)
};
LK_REGISTER_COMPONENT(BenchCell);
LK_REGISTER_POOLED(BenchCell, "Prefab/Bench/BenchCell");

class BenchScrollList : public ScrollListHorizontal<int> {
  LK_COMPONENT(BenchScrollList)
};
LK_REGISTER_COMPONENT(BenchScrollList);

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Stage {
 public:
  // The process id keeps runs at the same time out of each other's folder.
  Stage() : dir(std::filesystem::temp_directory_path() / ("lk-bench-presentation-" + std::to_string(::getpid()))) {
    Log::SetEnabled(false);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "prefab" / "Bench");
    // The generated window includes Prefab/Style/Dialog, and the stage needs
    // Prefab/Window/WindowMgr, so the shared templates are copied in. With skip_existing, a file
    // already there is kept instead of making copy throw.
    std::filesystem::copy(std::filesystem::path(LK_SOURCE_DIR) / "assets" / "prefab", dir / "prefab",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    std::string cells;
    // A cell is an image with a label inside, so 96 of them make 192 nodes; the dialog frame adds
    // the rest.
    for (int i = 0; i < 96; ++i) {
      cells += "      <image name=\"cell" + std::to_string(i) + "\" style=\"cardCream\" size=\"80 80\">\n" +
               "        <label name=\"count\" style=\"count\" text=\"x" + std::to_string(i) + "\"/>\n" +
               "      </image>\n";
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // engine starts.
    std::ofstream(dir / "prefab/Bench/BenchWindow.xml")
        << "<node name=\"BenchWindow\" component=\"BenchWindow\" include=\"Prefab/Style/Dialog\">\n"
        << "  <node name=\"body\">\n    <grid name=\"grid\" size=\"560 560\" cell=\"80 80\" columns=\"8\">\n"
        << cells << "    </grid>\n  </node>\n</node>\n";
    std::ofstream(dir / "prefab/Bench/BenchCell.xml")
        << "<image name=\"BenchCell\" component=\"BenchCell\" style=\"cardCream\" size=\"124 124\">\n"
        << "  <label name=\"count\" style=\"count\" text=\"1\"/>\n</image>\n";
    std::ofstream(dir / "prefab/Bench/BenchList.xml")
        << "<scroll name=\"BenchList\" component=\"BenchScrollList\" horizontal=\"true\" vertical=\"false\" "
           "size=\"750 130\">\n  <node name=\"content\"/>\n</scroll>\n";
    engine = std::make_unique<Engine>(time, dir, 1);
    Node& root = engine->GetWorld().SceneRoot();
    mgr = engine->Templates().Instantiate("Prefab/Window/WindowMgr", root).GetComponent<WindowMgr>();
    root.AddChild("ObjectMgr").AddComponent<ObjectMgr>();
  }
  ~Stage() {
    // The engine goes first, while the static state and the folder it was started on are still
    // there.
    engine.reset();
    StaticState::ResetAll();
    std::filesystem::remove_all(dir);
  }
  void Frame() {
    time.Advance(kFrame);
    engine->RunFrame(kFrame, false);
  }

  std::filesystem::path dir;
  // Declared before engine, which is constructed with it, so that the clock is destroyed later.
  ManualTimeSource time{1'700'000'000'000};
  std::unique_ptr<Engine> engine;
  WindowMgr* mgr = nullptr;
};

// Counts the node itself and all its descendants: a cell with its label gives 2.
std::size_t CountNodes(const Node& node) {
  std::size_t n = 1;
  for (const auto& child : node.Children()) n += CountNodes(*child);
  return n;
}

// Opening a window once its template is read: built from the parsed template, bound, woken and counted.
void BM_OpenWindow(benchmark::State& state) {
  Stage stage;
  // This untimed opening gets the template read and supplies the node count. The window is then
  // removed and a frame run, so the loop starts as its later passes do.
  WindowBase* first = stage.mgr->Show<BenchWindow>();
  state.counters["nodes"] = static_cast<double>(CountNodes(first->GetNode()));
  first->Remove();
  stage.Frame();
  for (auto _ : state) {
    WindowBase* window = stage.mgr->Show<BenchWindow>();
    benchmark::DoNotOptimize(window);
    // Removal and the frame after it are kept out of the timing, and they stop windows from piling
    // up between passes.
    state.PauseTiming();
    window->Remove();
    stage.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMicrosecond);

// The same window with its template read from disk every time, to show what reading it once saves.
void BM_OpenWindowFromFreshTemplates(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) {
    // A new library holds no parsed templates, so each pass reads the files again. It is destroyed
    // at the end of the pass, after ResumeTiming, so freeing it is timed too.
    TemplateLibrary fresh(stage.dir);
    // Goes straight to the layer without the manager's Show, so the figure leaves out what Show
    // adds, and the node is destroyed directly instead of through Remove.
    Node& node = fresh.Instantiate("Prefab/Bench/BenchWindow", *stage.mgr->layer1);
    state.PauseTiming();
    node.Destroy();
    stage.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWindowFromFreshTemplates)->Unit(benchmark::kMicrosecond);

// One frame of a horizontal list that moves at a steady speed, by the number of entries.
void BM_ScrollListFrame(benchmark::State& state) {
  Stage stage;
  auto* list = stage.engine->Templates()
                   .Instantiate("Prefab/Bench/BenchList", stage.engine->GetWorld().SceneRoot())
                   .GetComponent<BenchScrollList>();
  const auto entries = static_cast<int>(state.range(0));
  // The 124 by 124 given here matches the size in BenchCell.xml, and the type name tells the list
  // which cell to use.
  for (int i = 0; i < entries; ++i) list->Add(i, 124, 124, std::string(BenchCell::kTypeName));
  // Two frames run before ContentSize() is read, since the step is worked out from it.
  stage.Frame();
  stage.Frame();
  // The same speed in pixels for every length: four pixels a frame, back to the start at the end.
  const float step = 4.0f / (list->ContentSize().x - 750.0f);
  // A normalized position from 0 to 1. Content 2,750 wide leaves 2,000 to scroll past the 750
  // view, so a step is 0.002 and a sweep takes about 500 frames.
  float x = 0.0f;
  for (auto _ : state) {
    x += step;
    // Jumps back to the start instead of turning round, and the frame of the jump is timed like
    // the others.
    if (x > 1.0f) x = 0.0f;
    list->View().SetHorizontalNormalizedPosition(x);
    stage.Frame();
  }
  state.counters["entries"] = entries;
}
// The two lengths show how far the cost of a frame depends on the number of entries, as the speed
// in pixels is the same.
BENCHMARK(BM_ScrollListFrame)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lk
