#pragma once

namespace lk {

// A disk that can fill up: every SQLite file under a "Storage3" folder (the game's store and its journal) goes
// through a layer that, while the disk is full, answers each write, truncate and sync with SQLITE_FULL, as a full
// disk does. Reads always work. The stand-ins' own database is never touched.
class FailingDisk {
 public:
  // Puts the layer under SQLite as its default; done once, before the store opens.
  static bool Install();
  static void SetFull(bool full);
  static bool IsFull();
  // Writes refused since the start.
  static long long RefusedWrites();
};

}  // namespace lk
