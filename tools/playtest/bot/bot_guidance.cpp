// The parts of the game that take the input away from the player: the opening story and the guided steps.

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "app/open_scene_animation.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/node.h"
#include "engine/testing/play_driver.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"

namespace lk {
namespace {

constexpr double kIdleSeconds = 0.3;
// A finger that travels farther than this while it is watched shows a drag, not a tap.
constexpr float kDragDistance = 30.0f;
constexpr int kWatchFrames = 150;

// The story cannot be skipped: a tap ends each page once its hint is up.
class StoryActivity : public BotActivity {
 public:
  const char* Name() const override { return "story"; }
  bool Act(Bot& bot) override {
    Node* story = bot.eyes.Find("OpenSceneAnimation");
    if (story == nullptr) return false;
    auto* animation = story->GetComponent<OpenSceneAnimation>();
    if (animation != nullptr && animation->CanClick()) {
      bot.hands.Tap(BotEyes::Centre(*story));
    }
    bot.hands.Wait(kIdleSeconds);
    return true;
  }
};

// While a guided step runs, the overlay lets only what its finger points at through. The bot watches the finger:
// one that rests asks for a tap where it stands, one that travels for a drag along its way; a step with no finger
// but a tap-anywhere layer waits for a tap.
class TutorialActivity : public BotActivity {
 public:
  const char* Name() const override { return "tutorial"; }
  bool Act(Bot& bot) override {
    Node* overlay = bot.eyes.HardTutorial();
    if (overlay == nullptr) return false;
    // A guide on the interface's layer waits beneath any window that opened over it: those go first.
    Node* root = bot.eyes.Find("GameTutorial");
    if (root != nullptr && root->SortingLayer() == SortingLayers::Find("UI") && !bot.eyes.Windows().empty()) {
      return false;
    }
    if (Node* finger = bot.eyes.Inside(*overlay, "hardTutorialFingerAnimator")) {
      Follow(bot, *finger);
    } else if (Node* anywhere = bot.eyes.Inside(*overlay, "clickEveryWhereLayer")) {
      bot.hands.Tap(BotEyes::Centre(*anywhere));
    } else if (Node* hole = bot.eyes.Inside(*overlay, "focusAreaCenterRt")) {
      // No finger: what the step asks for lies in its hole.
      bot.hands.Tap(glm::vec2(hole->WorldPosition()));
    }
    bot.hands.Wait(kIdleSeconds);
    return true;
  }

 private:
  static void Follow(Bot& bot, Node& finger) {
    std::vector<glm::vec2> seen{glm::vec2(finger.WorldPosition())};
    for (int frame = 0; frame < kWatchFrames && finger.ActiveInHierarchy(); ++frame) {
      bot.driver.Frames(1);
      seen.push_back(glm::vec2(finger.WorldPosition()));
      if (frame == 20 && glm::distance(seen.front(), seen.back()) < 1.0f) break;  // it rests: a tap
    }
    if (!finger.ActiveInHierarchy()) return;
    // The finger slides from the start to the end and jumps back: the way it slides points to the end.
    glm::vec2 way{0.0f};
    for (std::size_t i = 1; i < seen.size(); ++i) {
      const glm::vec2 step = seen[i] - seen[i - 1];
      if (glm::length(step) > 0.1f && glm::length(step) < kDragDistance) {
        way = glm::normalize(step);
        break;
      }
    }
    const auto [low, high] = std::minmax_element(
        seen.begin(), seen.end(), [way](glm::vec2 a, glm::vec2 b) { return glm::dot(a, way) < glm::dot(b, way); });
    if (glm::length(way) == 0.0f || glm::distance(*low, *high) < kDragDistance) {
      bot.hands.Tap(seen.back());
    } else {
      bot.hands.Drag(*low, *high, 0.5);
    }
  }
};

}  // namespace

std::unique_ptr<BotActivity> MakeStoryActivity() { return std::make_unique<StoryActivity>(); }
std::unique_ptr<BotActivity> MakeTutorialActivity() { return std::make_unique<TutorialActivity>(); }

}  // namespace lk
