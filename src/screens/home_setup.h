#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lk {

class Node;

// The home scene's set-up, one step per screen, run in this fixed order each time "Home" starts. A screen
// registers its own step from its own file with LK_HOME_SETUP, usually building its part of the scene from its
// template under the scene root and then initialising its manager, so no shared list names them all.
class HomeSetup {
 public:
  enum Step {
    MEDIA = 10,
    MALL = 20,
    TOP_BAR = 30,
    ENTRY_BAR = 40,
    CONVEYOR = 50,
    BOARD = 60,
    BOTTOM_BAR = 70,
    HARVEST = 80,
    DINING_ROOM = 90,
    ORDERS = 100,
    GUESTS = 110,
    WAITERS = 120,
    BUFFS = 130,
    TUTORIAL = 140,
  };
  using SetUp = std::function<void(Node& sceneRoot)>;
  struct Entry {
    int step;
    std::string name;
    SetUp setUp;
  };

  static bool Register(int step, std::string name, SetUp setUp);
  // Every step in order; each is a fault boundary, so one broken screen does not stop the rest.
  static void RunAll(Node& sceneRoot);
  static std::vector<Entry> Steps();

  // What the first and the returning paths ask of the screens that own it; empty while those screens are absent.
  static inline std::function<void()> showTutorialBeginner;
  static inline std::function<void(int coins)> showOfflineEarning;
};

}  // namespace lk

#define LK_HOME_SETUP_CONCAT2(a, b) a##b
#define LK_HOME_SETUP_CONCAT(a, b) LK_HOME_SETUP_CONCAT2(a, b)
#define LK_HOME_SETUP(step, name, ...) \
  static const bool LK_HOME_SETUP_CONCAT(lkHomeSetup, __LINE__) = ::lk::HomeSetup::Register(step, name, __VA_ARGS__)
