#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lk {

// The few calls that the foundation makes into the layers above it. The application's wiring connects them; left
// unconnected (as in tests) they do nothing.
class FoundationPorts {
 public:
  using ReportParams = std::vector<std::pair<std::string, std::string>>;
  // Sends an exception report to the report server: where it happened ("fileUtil/readFile") and its parameters.
  static inline std::function<void(const std::string& position, const ReportParams& params)> reportException;

  // Whether "Home" is the current scene: the clock's ticks act only there.
  static inline std::function<bool()> isHomeScene;
  // What the main tick advances before it tells anyone (the tiles), and what the count-down tick advances (play
  // time, the trader's shop, the timed boosts, exploration), each by the milliseconds passed.
  static inline std::function<void(int ms)> advanceMainTick;
  static inline std::function<void(int ms)> advanceCountDownTick;
  // Uploads a backup of the whole game state; called when the application pauses or quits.
  static inline std::function<void()> backupAllDataToServer;
  // Tells the player that the store takes no writes, so that the game is held in memory; called once a run.
  static inline std::function<void()> storeHeldInMemory;
  // Writes every document marked for saving now (the development tools read the store after it).
  static inline std::function<void()> saveMarkedDocuments;

  static void ReportException(const std::string& position, const ReportParams& params);
  static bool IsHomeScene();
};

}  // namespace lk
