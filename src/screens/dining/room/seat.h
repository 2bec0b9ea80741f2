#pragma once

#include <memory>

#include <glm/vec2.hpp>

namespace lk {

class Guest;
class Table;

// One of a table's two places. It only records who sits there; the guest decides when to come and go.
class Seat {
 public:
  Seat(Table& owner, int id) : table(&owner), seatId(id) {}

  Table& GetTable() const { return *table; }
  int SeatId() const { return seatId; }
  // 0 to 17 over the whole dining room; the guest record keeps it.
  int SeatIndex() const;
  int SceneId() const;
  int TableId() const;
  glm::vec2 GuestPos() const;
  glm::vec2 WaiterPos() const;
  // The left place faces right, towards its table.
  bool FlipX() const { return seatId == 0; }
  bool IsVacancy() const { return guest.expired(); }
  std::shared_ptr<Guest> GetGuest() const { return guest.lock(); }

  void GuestChoose(const std::shared_ptr<Guest>& who);
  void GuestLeave(const Guest& who);

 private:
  Table* table;
  int seatId;
  std::weak_ptr<Guest> guest;
};

}  // namespace lk
