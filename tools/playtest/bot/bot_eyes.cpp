/*
 * Gives the bot its sight, its touch and its sense of time. Lookups walk the live node tree and
 * pass over hidden nodes, while taps, drags and waits go through the play driver. Window lookups
 * build on the tree search, and closing a window joins both halves: find it, press its button,
 * wait. The nodes returned belong to the tree, so look them up again after input or a wait, which
 * run frames.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/time_source.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/testing/play_driver.h"
#include "playtest/bot/bot.h"
#include "presentation/ui/window_base.h"

namespace lk {
namespace {

bool Visible(const Node& node) { return node.ActiveInHierarchy() && !node.DestroyQueued(); }

bool Matches(const Node& node, std::string_view name) { return node.Name() == name || node.HasComponentNamed(name); }

// Lists matches depth first, parents before children. The root itself is not tested, a hidden
// child cuts off its whole subtree, and a match is still searched for further matches inside it.
void Collect(const Node& root, std::string_view name, std::vector<Node*>& out) {
  for (const auto& child : root.Children()) {
    if (!Visible(*child)) continue;
    if (Matches(*child, name)) out.push_back(child.get());
    Collect(*child, name, out);
  }
}

// Same walk as Collect, stopped at the first match: one deep under an earlier sibling wins over a
// later sibling.
Node* FirstIn(const Node& root, std::string_view name) {
  for (const auto& child : root.Children()) {
    if (!Visible(*child)) continue;
    if (Matches(*child, name)) return child.get();
    if (Node* found = FirstIn(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Node* BotEyes::Find(std::string_view target) const {
  try {
    return driver.Find(target);
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
}

std::vector<Node*> BotEyes::All(std::string_view name, const Node* root) const {
  std::vector<Node*> found;
  if (root != nullptr) {
    Collect(*root, name, found);
    return found;
  }
  World& world = driver.GetEngine().GetWorld();
  Collect(world.SceneRoot(), name, found);
  Collect(world.PersistentRoot(), name, found);
  return found;
}

Node* BotEyes::Inside(const Node& root, std::string_view name) const { return FirstIn(root, name); }

std::vector<BotEyes::OpenWindow> BotEyes::Windows() const {
  std::vector<OpenWindow> open;
  Node* manager = Find("WindowMgr");
  if (manager == nullptr) return open;
  // The order matters: Top takes the last entry as the front window, so layer2 must follow layer1.
  for (const char* layer : {"layer1", "layer2"}) {
    Node* holder = manager->Find(layer);
    if (holder == nullptr || !Visible(*holder)) continue;
    for (const auto& child : holder->Children()) {
      if (!Visible(*child)) continue;
      auto* window = child->GetComponent<WindowBase>();
      if (window == nullptr || window->IsClosing() || window->IsRemoved()) continue;
      const std::string type(window->TypeName());
      if (type == "GameToast" || type == "NetLoadingWindow") continue;
      open.push_back({type, child.get()});
    }
  }
  return open;
}

// A window of this type that lies beneath another one also gives null.
Node* BotEyes::Top(std::string_view type) const {
  const auto windows = Windows();
  return !windows.empty() && windows.back().type == type ? windows.back().node : nullptr;
}

Node* BotEyes::HardTutorial() const { return Find("GameTutorial/hardTutorial"); }

glm::vec2 BotEyes::Centre(const Node& node) { return node.LocalToWorld(node.LocalRect().Center()); }

// The canvas is centred on the world origin. With a width of 720 and a margin of 40, x must lie
// strictly between -320 and 320.
bool BotEyes::OnCanvas(glm::vec2 world, float margin) {
  return world.x > -kCanvasSize.x * 0.5f + margin && world.x < kCanvasSize.x * 0.5f - margin &&
         world.y > -kCanvasSize.y * 0.5f + margin && world.y < kCanvasSize.y * 0.5f - margin;
}

void BotHands::Tap(glm::vec2 world) { driver.Tap(world); }

void BotHands::Tap(const Node& node) { driver.Tap(BotEyes::Centre(node)); }

void BotHands::Drag(glm::vec2 from, glm::vec2 to, double seconds) { driver.Drag(from, to, seconds); }

void BotHands::Wait(double seconds) { driver.Wait(seconds); }

void BotHands::Back() { driver.Back(); }

Bot::Bot(PlayDriver& driver) : eyes(driver), hands(driver), driver(driver), startMs(driver.Time().WallMs()) {}

double Bot::Seconds() const { return static_cast<double>(driver.Time().WallMs() - startMs) / 1000.0; }

void Bot::Note(const std::string& what) {
  if (std::find(notes.begin(), notes.end(), what) == notes.end()) notes.push_back(what);
}

// A true answer also records the run, so ask this last, after every other condition holds. With an
// interval of 8 and a run at second 100, second 107 is refused without moving the record, and
// second 108 passes and restarts the count.
bool Bot::Due(std::string_view errand, double interval) {
  auto it = lastRun.find(errand);
  if (it != lastRun.end() && Seconds() - it->second < interval) return false;
  lastRun[std::string(errand)] = Seconds();
  return true;
}

void Bot::CloseTop(std::string_view type) {
  Node* window = eyes.Top(type);
  if (window == nullptr) return;
  if (Node* close = eyes.Inside(*window, "closeBtn")) {
    hands.Tap(*close);
  } else {
    hands.Back();
  }
  hands.Wait(0.8);
}

}  // namespace lk
