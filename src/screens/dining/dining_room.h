#pragma once

namespace lk {

// The dining room's set-up in the home scene, in its fixed order: the rooms and the view over them, the order
// manager, the guest manager, the waiters. The home scene runs these as four of its set-up steps; Init runs
// them at once over a room already built from its template.
class DiningRoom {
 public:
  static void Init();
  static void InitRoomAndView();
};

}  // namespace lk
