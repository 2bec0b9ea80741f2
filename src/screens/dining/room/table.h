#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "screens/dining/room/seat.h"

namespace lk {

class Image;
class Node;

// A table of the dining room with its two seats. Its picture follows the table's level; guests sit beside it
// and waiters stand in front of it at places measured from the picture's width. An upgrade can be shown with
// a short animation, during which everybody in the room holds still.
class Table : public Component {
  LK_COMPONENT(Table)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void Init(int sceneIndex);
  void LockState(bool locked);
  bool Unlock() const { return unlock; }
  int SceneId() const { return sceneId; }
  int TableIdx() const { return tableIdx; }
  int TableId() const { return tableId; }
  float TableWidth() const { return tableWidth; }

  glm::vec2 GetGuestPos(int seatId) const;
  glm::vec2 GetWaiterPos(int seatId) const;
  std::vector<Seat*> GetVacancySeat();
  std::vector<Seat*> GetUnlockSeatList();
  void IterateSeatList(const std::function<void(Seat&)>& fun);
  Seat& GetSeat(int seatId) { return *seatList.at(static_cast<std::size_t>(seatId)); }

  void ChangeTablePic();
  void ShowGuest(bool isShow);
  void OnUpgradeWithAnim(int id);
  void OnUpgradeWithoutAnim(int id);
  // True while an upgrade animation runs.
  bool Upgrading() const { return upgrading; }

 private:
  void OnUpgrade(int id, bool withAnim);
  void PlayUpgradeAnim();
  void PlayLightAnim();
  void UpgradeEnd();
  void ReleasePause();

  Handle<Image> tableSpriteRenderer;
  Handle<Image> chair0;
  Handle<Image> chair1;
  int sceneId = -1;
  int tableIdx = -1;
  int tableId = -1;
  bool unlock = false;
  float tableWidth = 0.0f;
  glm::vec2 guestOffSet{0.0f};
  glm::vec2 waiterOffSet{0.0f};
  std::vector<std::unique_ptr<Seat>> seatList;
  bool upgrading = false;
  bool hadCancel = true;
  Handle<Node> upgradeAnim;
};

}  // namespace lk
