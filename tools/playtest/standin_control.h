#pragma once

#include <filesystem>

namespace lk {

class StandinGameServer;

// What other playtest commands may ask of the running stand-ins.
class StandinControl {
 public:
  // One of eight SDK outcomes: each advertisement outcome but "none", and each payment outcome.
  static void RandomOutcome(int which);
  // The stand-in game server, or null when the game runs against an outside one.
  static StandinGameServer* GameServer();
  // Where the stand-ins keep their data (accounts, backups, orders, device id), set before the game starts and
  // kept for every restart. Unset, they keep it in `standin` inside the data folder.
  static void UseFolder(std::filesystem::path folder);
};

}  // namespace lk
