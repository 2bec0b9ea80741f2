#pragma once

namespace lk {

class StandinGameServer;

// What other playtest commands may ask of the running stand-ins.
class StandinControl {
 public:
  // One of eight SDK outcomes: each advertisement outcome but "none", and each payment outcome.
  static void RandomOutcome(int which);
  // The stand-in game server, or null when the game runs against an outside one.
  static StandinGameServer* GameServer();
};

}  // namespace lk
