/*
 * Answers a seat's questions through its table and tracks its guest without owning him.
 */
#include "screens/dining/room/seat.h"

#include "screens/dining/room/table.h"

namespace lk {

// Tables count from 1: table 1, seat 0 gives 0, and table 9, seat 1 gives 17.
int Seat::SeatIndex() const { return seatId + 2 * table->TableId() - 2; }
int Seat::SceneId() const { return table->SceneId(); }
int Seat::TableId() const { return table->TableId(); }
glm::vec2 Seat::GuestPos() const { return table->GetGuestPos(seatId); }
glm::vec2 Seat::WaiterPos() const { return table->GetWaiterPos(seatId); }

void Seat::GuestChoose(const std::shared_ptr<Guest>& who) {
  if (who != nullptr) {
    guest = who;
  }
}

void Seat::GuestLeave(const Guest& who) {
  // Only the guest recorded here can free the seat; a late leave by an earlier one changes
  // nothing.
  if (guest.lock().get() == &who) {
    guest.reset();
  }
}

}  // namespace lk
