// monkey: random taps, drags, waits, pauses and SDK outcomes, weighted towards what can be tapped. It never
// presses what resets the data or quits, and it leaves the back key alone, since that offers to quit.

#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/play_driver.h"
#include "play_command.h"
#include "standin_control.h"

namespace lk {
namespace {

bool Forbidden(const std::string& path) {
  for (const char* word : {"eset", "uit", "heat", "Delete", "delete"}) {
    if (path.find(word) != std::string::npos) return true;
  }
  return false;
}

std::string CanvasPoint(float x, float y) {
  return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

LK_PLAY_COMMAND("monkey", [](PlayContext& c, const PlayArgs& a) -> nlohmann::json {
  const int steps = static_cast<int>(a.Number(0, "monkey", 100));
  std::mt19937 random(static_cast<unsigned>(steps) * 7919u + 1u);
  std::set<std::string> windows;
  auto note = [&] {
    for (const PlayDriver::UiNode& node : c.driver.Ui()) {
      const std::size_t at = node.path.find("/WindowMgr/layer");
      if (at == std::string::npos) continue;
      const std::string rest = node.path.substr(at + 17);
      if (rest.find('/') == std::string::npos && !node.components.empty()) windows.insert(node.components.front());
    }
  };
  for (int step = 0; step < steps; ++step) {
    const int roll = static_cast<int>(random() % 100);
    if (roll < 60) {
      std::vector<PlayDriver::UiNode> tappable;
      for (const PlayDriver::UiNode& node : c.driver.Ui()) {
        if (node.tappable && !Forbidden(node.path)) tappable.push_back(node);
      }
      if (!tappable.empty()) {
        const PlayDriver::UiNode& node = tappable[random() % tappable.size()];
        c.driver.Tap(c.driver.PointOf(CanvasPoint(node.rect.Center().x, node.rect.Center().y)));
      }
    } else if (roll < 72) {
      const auto x = [&] { return static_cast<float>(random() % 740 + 5); };
      const auto y = [&] { return static_cast<float>(random() % 1320 + 7); };
      c.driver.Tap(c.driver.PointOf(CanvasPoint(x(), y())));
    } else if (roll < 82) {
      const auto x = [&] { return static_cast<float>(random() % 700 + 25); };
      const auto y = [&] { return static_cast<float>(random() % 500 + 700); };
      const glm::vec2 from = c.driver.PointOf(CanvasPoint(x(), y()));
      const glm::vec2 to = c.driver.PointOf(CanvasPoint(x(), y()));
      c.driver.Drag(from, to, 0.3);
    } else if (roll < 94) {
      c.driver.Wait(0.2 + static_cast<double>(random() % 30) / 10.0);
    } else if (roll < 97) {
      c.driver.Away(static_cast<double>(random() % 600));
    } else {
      StandinControl::RandomOutcome(static_cast<int>(random() % 8));
    }
    note();
  }
  return {{"windows", std::vector<std::string>(windows.begin(), windows.end())}};
});

}  // namespace
}  // namespace lk
