#pragma once

namespace lk {

// The dining room's set-up in the home scene, in its fixed order: the rooms and the view over them, the order
// manager, the guest manager, the waiters. The components must exist (the DiningRoom template is built).
class DiningRoom {
 public:
  static void Init();
};

}  // namespace lk
