#pragma once

namespace lk {

// The rating prompt. This game never asks its players for a rating, so the level-up window's offer at each
// confirmed level leads nowhere and the common record's praise flag stays false.
class PraiseMgr {
 public:
  static void TryShowPraiseWindow(int level) { static_cast<void>(level); }
};

}  // namespace lk
