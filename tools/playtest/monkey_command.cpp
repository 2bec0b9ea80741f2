// monkey: random taps, drags, waits, pauses and SDK outcomes, weighted towards what can be tapped. It never
// presses what resets the data or quits, and it leaves the back key alone, since that offers to quit. It fails as
// soon as the game throws, a balance goes below zero, or the screen offers nothing to tap for a minute.

#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/core/problems.h"
#include "engine/platform/game.h"
#include "engine/testing/play_driver.h"
#include "play_command.h"
#include "rules/records/profile/user_svr.h"
#include "standin_control.h"

namespace lk {
namespace {

bool Forbidden(const std::string& path) {
  for (const char* word : {"eset", "uit", "heat", "Delete", "delete"}) {
    if (path.find(word) != std::string::npos) return true;
  }
  return false;
}

// A minute of frames with nothing to tap is a screen the player cannot leave.
constexpr double kLockedSeconds = 60.0;

std::string CanvasPoint(float x, float y) {
  return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

LK_PLAY_COMMAND("monkey", [](PlayContext& c, const PlayArgs& a) -> nlohmann::json {
  const int steps = static_cast<int>(a.Number(0, "monkey", 100));
  const auto seed = static_cast<unsigned>(a.Number(1, "monkey", 0));
  std::mt19937 random(static_cast<unsigned>(steps) * 7919u + 1u + seed * 104729u);
  std::set<std::string> windows;
  const Clocks& clocks = c.game.GetEngine().GetClocks();
  const std::size_t exceptionsBefore = Problems::Count(ProblemKind::EXCEPTION);
  std::uint64_t lastTappableFrame = clocks.FrameCount();
  int step = 0;
  auto fail = [&](const std::string& what) {
    throw PlayError("monkey step " + std::to_string(step) + " in " + c.game.SceneName() + ": " + what);
  };
  auto check = [&](bool anyTappable) {
    if (Problems::Count(ProblemKind::EXCEPTION) > exceptionsBefore) {
      for (const Problems::Entry& entry : Problems::All()) {
        if (entry.kind == ProblemKind::EXCEPTION) fail("exception: " + entry.what);
      }
    }
    if (UserSvr::INSTANCE != nullptr && (UserSvr::INSTANCE->GetCoin() < 0 || UserSvr::INSTANCE->GetDiamond() < 0)) {
      fail("negative balance: " + std::to_string(UserSvr::INSTANCE->GetCoin()) + " coins, " +
           std::to_string(UserSvr::INSTANCE->GetDiamond()) + " diamonds");
    }
    if (anyTappable) lastTappableFrame = clocks.FrameCount();
    if (static_cast<double>(clocks.FrameCount() - lastTappableFrame) * PlayDriver::kFrame > kLockedSeconds) {
      fail("locked screen: nothing to tap for a minute");
    }
  };
  auto note = [&](const std::vector<PlayDriver::UiNode>& ui) {
    for (const PlayDriver::UiNode& node : ui) {
      // A window is a direct child of a layer: ".../WindowMgr/layer1/MallWindow".
      static constexpr std::string_view kLayer = "/WindowMgr/layer";
      const std::size_t at = node.path.find(kLayer);
      if (at == std::string::npos) continue;
      const std::size_t slash = node.path.find('/', at + kLayer.size());
      if (slash == std::string::npos || node.path.find('/', slash + 1) != std::string::npos) continue;
      if (!node.components.empty()) windows.insert(node.components.front());
    }
  };
  for (; step < steps; ++step) {
    const int roll = static_cast<int>(random() % 100);
    const std::vector<PlayDriver::UiNode> ui = c.driver.Ui();
    note(ui);
    std::vector<const PlayDriver::UiNode*> tappable;
    std::vector<const PlayDriver::UiNode*> forbidden;
    for (const PlayDriver::UiNode& node : ui) {
      if (node.tappable) (Forbidden(node.path) ? forbidden : tappable).push_back(&node);
    }
    check(!tappable.empty());
    // A point on a forbidden button is left alone, whatever the monkey meant to hit there.
    auto tapUnlessForbidden = [&](float x, float y) {
      for (const PlayDriver::UiNode* node : forbidden) {
        if (x >= node->rect.min.x && y >= node->rect.min.y && x <= node->rect.min.x + node->rect.size.x &&
            y <= node->rect.min.y + node->rect.size.y)
          return;
      }
      c.driver.Tap(c.driver.PointOf(CanvasPoint(x, y)));
    };
    if (roll < 60) {
      if (!tappable.empty()) {
        const PlayDriver::UiNode& node = *tappable[random() % tappable.size()];
        tapUnlessForbidden(node.rect.Center().x, node.rect.Center().y);
      }
    } else if (roll < 72) {
      const auto x = static_cast<float>(random() % 740 + 5);
      const auto y = static_cast<float>(random() % 1320 + 7);
      tapUnlessForbidden(x, y);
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
  }
  note(c.driver.Ui());
  check(true);
  return {{"windows", std::vector<std::string>(windows.begin(), windows.end())},
          {"scene", c.game.SceneName()},
          {"errors", Problems::Count(ProblemKind::ERROR)}};
});

}  // namespace
}  // namespace lk
