// The commands every game has: time, the pointer, the keys, what is on screen, and the end.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "engine/core/engine.h"
#include "engine/core/problems.h"
#include "engine/core/time_source.h"
#include "engine/events/event.h"
#include "engine/input/pointer_input.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/game.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/testing/play_driver.h"
#include "engine/widgets/input_field.h"
#include "play_command.h"

namespace lk {
namespace {

// Handed to Number as the seconds `until` waits when the line names no limit.
constexpr double kDefaultUntil = 30.0;
constexpr double kDragSeconds = 0.3;

// Reads the process's resident memory by walking the status file word by word until the VmRSS
// label, whose next word is the size in kB. 204800 there becomes 200.0. Gives 0.0 when the file
// cannot be opened or has no such label.
double RssMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0.0;
      status >> kb;
      return kb / 1024.0;
    }
  }
  return 0.0;
}

LK_PLAY_COMMAND("wait", [](PlayContext& c, const PlayArgs& a) {
  c.driver.Wait(a.Number(0, "wait", 0.0));
  return nlohmann::json::object();
});

// Until reports a timeout by returning false. The throw turns that into a failed answer, and the
// script goes on with its next line.
LK_PLAY_COMMAND("until", [](PlayContext& c, const PlayArgs& a) {
  const std::string& name = a.At(0, "a name");
  if (!c.driver.Until(name, a.Number(1, "until", kDefaultUntil))) {
    throw PlayError(name + " did not show");
  }
  return nlohmann::json::object();
});

LK_PLAY_COMMAND("tap", [](PlayContext& c, const PlayArgs& a) {
  c.driver.Tap(c.driver.PointOf(a.At(0, "a target")));
  return nlohmann::json::object();
});

// Both ends are turned into points before the pointer moves, so a node that shifts during the drag
// does not change where it ends.
LK_PLAY_COMMAND("drag", [](PlayContext& c, const PlayArgs& a) {
  const glm::vec2 from = c.driver.PointOf(a.At(0, "where the drag starts"));
  const glm::vec2 to = c.driver.PointOf(a.At(1, "where the drag ends"));
  c.driver.Drag(from, to, a.Number(2, "drag", kDragSeconds));
  return nlohmann::json::object();
});

// A text as a command gives it: the rest of the line, or a JSON string when it starts with a quote, so that it
// may end in a space.
std::string TextOf(const PlayArgs& a) {
  // The script reader strips spaces from the end of a line, so an unquoted text has already lost
  // them here.
  if (!a.rest.starts_with('"')) return a.rest;
  try {
    return nlohmann::json::parse(a.rest).get<std::string>();
  } catch (const nlohmann::json::exception&) {
    // Text after the closing quote fails too: `"a" b` is not one JSON value.
    throw PlayError("a text in quotes must be a JSON string: " + a.rest);
  }
}

LK_PLAY_COMMAND("type", [](PlayContext& c, const PlayArgs& a) {
  if (!c.driver.Type(TextOf(a))) {
    throw PlayError("no field has the focus");
  }
  return nlohmann::json::object();
});

// key NAME [COUNT]: a key that edits the focused field, pressed COUNT times, a frame apart.
LK_PLAY_COMMAND("key", [](PlayContext& c, const PlayArgs& a) {
  using Key = PointerInput::EditKey;
  static constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"backspace", Key::BACKSPACE}, {"delete", Key::DELETE}, {"left", Key::LEFT},   {"right", Key::RIGHT},
      {"home", Key::HOME},           {"end", Key::END},       {"enter", Key::ENTER}, {"ctrl+v", Key::PASTE}};
  const std::string& name = a.At(0, "a key");
  // Names match exactly, capitals included; an unknown one is refused before any key is pressed.
  const auto* found = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const auto& k) { return k.first == name; });
  if (found == std::end(kKeys)) {
    throw PlayError("key takes backspace, delete, left, right, home, end, enter or ctrl+v");
  }
  // The cast drops the fraction, so 2.9 presses twice. Zero or a negative count presses nothing
  // and still succeeds.
  const int count = static_cast<int>(a.Number(1, "key", 1.0));
  for (int i = 0; i < count; ++i) {
    // Checked before each press, since the frame after the last one may have taken the focus away.
    // An error here can therefore follow presses that already took effect.
    if (InputField::FocusedField() == nullptr) throw PlayError("no field has the focus");
    c.driver.GetEngine().Input().PressEditKey(found->second);
    c.driver.Frames(1);
  }
  return nlohmann::json::object();
});

LK_PLAY_COMMAND("clipboard", [](PlayContext&, const PlayArgs& a) {
  Clipboard::SetText(TextOf(a));
  return nlohmann::json::object();
});

LK_PLAY_COMMAND("back", [](PlayContext& c, const PlayArgs&) {
  c.driver.Back();
  return nlohmann::json::object();
});

LK_PLAY_COMMAND("away", [](PlayContext& c, const PlayArgs& a) {
  c.driver.Away(a.Number(0, "away", 0.0));
  return nlohmann::json::object();
});

LK_PLAY_COMMAND("ui", [](PlayContext& c, const PlayArgs&) {
  nlohmann::json nodes = nlohmann::json::array();
  for (const PlayDriver::UiNode& node : c.driver.Ui()) {
    // The rect is written as x, y, width, height: the minimum corner, then the size.
    nlohmann::json entry{{"path", node.path},
                         {"components", node.components},
                         {"rect", {node.rect.min.x, node.rect.min.y, node.rect.size.x, node.rect.size.y}}};
    // The three keys below appear only when they apply, so a reader must test for the key and not
    // expect null or false.
    if (node.text) entry["text"] = *node.text;
    if (node.sprite) entry["sprite"] = *node.sprite;
    if (node.tappable) entry["tappable"] = true;
    nodes.push_back(std::move(entry));
  }
  return nlohmann::json{{"scene", c.game.SceneName()}, {"windows", c.game.OpenWindows()}, {"nodes", nodes}};
});

LK_PLAY_COMMAND("shot", [](PlayContext& c, const PlayArgs& a) {
  const std::string& file = a.At(0, "a file name");
  if (!c.driver.Shot(file)) {
    throw PlayError("the frame could not be drawn to " + file);
  }
  return nlohmann::json{{"file", file}};
});

LK_PLAY_COMMAND("problems", [](PlayContext&, const PlayArgs&) {
  nlohmann::json list = nlohmann::json::array();
  for (const Problems::Entry& entry : Problems::All()) {
    list.push_back({{"kind", std::string(ProblemKindName(entry.kind))}, {"what", entry.what}});
  }
  return nlohmann::json{{"list", list}};
});

// Runs frames itself instead of through the driver, so that it can time each one with the real
// clock while the game sees simulated time. Memory, node and listener figures are read once after
// the last frame; they are not peaks.
LK_PLAY_COMMAND("stats", [](PlayContext& c, const PlayArgs& a) {
  Engine& engine = c.driver.GetEngine();
  // Adding 0.5 before the cast rounds to the nearest frame. If kFrame is 1/60, one second gives
  // 60.5, cut to 60. At least one frame runs, which the percentiles below rely on.
  const int frames = std::max(1, static_cast<int>(a.Number(0, "stats", 1.0) / PlayDriver::kFrame + 0.5));
  std::vector<double> cpu;
  cpu.reserve(static_cast<std::size_t>(frames));
  int drawCalls = 0;
  for (int i = 0; i < frames; ++i) {
    // Simulated time moves before the timer starts, so only RunFrame falls inside the measured
    // span.
    c.driver.Time().Advance(PlayDriver::kFrame);
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(PlayDriver::kFrame, false);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (Renderer* renderer = engine.GetRenderer()) {
      renderer->Draw(engine.GetWorld());
      // The busiest frame counts, not the sum. It stays 0 when the engine has no renderer.
      drawCalls = std::max(drawCalls, renderer->LastDrawCalls());
      // Sorting and batching the frame is the game's own work; only the driver's rasterising is left out.
      ms += renderer->LastBuildSeconds() * 1000.0;
    }
    cpu.push_back(ms);
    // This loop bypasses the driver's own stepping, so it must call the hook itself; the tool uses
    // it to finish open requests. It runs outside the timed span.
    if (c.driver.betweenFrames) c.driver.betweenFrames();
  }
  std::sort(cpu.begin(), cpu.end());
  // Takes the sorted value at p times the count, cut to a whole index and held to the last one.
  // With 60 frames, p50 reads index 30 and p99 reads index 59, the slowest frame. An empty list
  // would make size() - 1 wrap around.
  auto percentile = [&](double p) { return cpu[std::min(cpu.size() - 1, static_cast<std::size_t>(p * cpu.size()))]; };
  return nlohmann::json{{"cpuMsP50", percentile(0.5)},
                        {"cpuMsP99", percentile(0.99)},
                        {"drawCalls", drawCalls},
                        {"nodes", engine.GetWorld().NodeCount()},
                        {"listeners", EventListeners::live},
                        {"rssMiB", RssMiB()}};
});

// Only raises a flag. The main loop reads it after the answer is printed, so a quit still gets its
// line of JSON.
LK_PLAY_COMMAND("quit", [](PlayContext& c, const PlayArgs&) {
  c.quitRequested = true;
  return nlohmann::json::object();
});

// Quits as `quit` does and starts the game again on the same data and stand-ins, with the clock running on.
LK_PLAY_COMMAND("restart", [](PlayContext& c, const PlayArgs&) {
  c.restartRequested = true;
  return nlohmann::json::object();
});

// Unlike `quit`, the main loop then ends the process without calling the game's Quit or running
// destructors, as when the system kills an app.
LK_PLAY_COMMAND("kill", [](PlayContext& c, const PlayArgs&) {
  c.killRequested = true;
  return nlohmann::json::object();
});

}  // namespace
}  // namespace lk
