#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace lk {

class MergeTile;
class Node;
class PlayDriver;

// What the bot sees of the screen: the visible nodes, where they stand on the canvas, the open windows and the
// tutorial overlay. It reads; it never changes the game.
class BotEyes {
 public:
  explicit BotEyes(PlayDriver& driver) : driver(driver) {}

  struct OpenWindow {
    std::string type;
    Node* node = nullptr;
  };

  // The first visible node a playtest target names, or null (also for a malformed target).
  Node* Find(std::string_view target) const;
  // Every visible node below `root` (the whole tree when null) named so or carrying a component of that class.
  std::vector<Node*> All(std::string_view name, const Node* root = nullptr) const;
  // The first visible node below `root` with that name or component class, or null.
  Node* Inside(const Node& root, std::string_view name) const;
  // Windows in the order they are drawn, the topmost last; toasts and the network spinner are left out.
  std::vector<OpenWindow> Windows() const;
  // The topmost window when it is of that class, or null.
  Node* Top(std::string_view type) const;
  // The tutorial layer that holds the overlay while a guided step runs, or null.
  Node* HardTutorial() const;

  static glm::vec2 Centre(const Node& node);
  // Whether a world point lies on the canvas, a margin inside its edges.
  static bool OnCanvas(glm::vec2 world, float margin = 8.0f);

 private:
  PlayDriver& driver;
};

// The bot's hands: the pointer alone, through the real hit test.
class BotHands {
 public:
  explicit BotHands(PlayDriver& driver) : driver(driver) {}

  void Tap(glm::vec2 world);
  void Tap(const Node& node);
  void Drag(glm::vec2 from, glm::vec2 to, double seconds = 0.3);
  void Wait(double seconds);
  void Back();

 private:
  PlayDriver& driver;
};

// The dishes that the running main tasks name, to build, merge or harvest; for a task that asks for any dish at
// a level, the highest dish on the board.
std::set<int> DishesTasksAskFor();

// Whether a running main task counts exchanges with the trader, or expeditions.
bool TasksAskForTrades();
bool TasksAskForExpeditions();

struct Bot;
// Drags a dish to the bin and confirms the sale.
bool SellDish(Bot& bot, MergeTile& tile);

// One player's session at the game: eyes, hands, and what the bot remembers between turns.
struct Bot {
  explicit Bot(PlayDriver& driver);

  BotEyes eyes;
  BotHands hands;
  PlayDriver& driver;
  // Game seconds since the bot began: its clock for pacing errands.
  double Seconds() const;
  // When each errand last ran, by name, in bot seconds.
  std::map<std::string, double, std::less<>> lastRun;
  // How often each activity acted, for the answer.
  std::map<std::string, int, std::less<>> acted;
  // How often the bot answered each kind of window it did not open itself.
  std::map<std::string, int, std::less<>> answered;
  // What kept the bot from going on (a window it could not close, a step it could not take), once each.
  std::vector<std::string> notes;

  void Note(const std::string& what);

  // True at most once every `interval` seconds for the named errand, and then remembers the time.
  bool Due(std::string_view errand, double interval);

  // Closes the topmost window by its close button when it is of that class.
  void CloseTop(std::string_view type);

 private:
  std::int64_t startMs = 0;
};

}  // namespace lk
