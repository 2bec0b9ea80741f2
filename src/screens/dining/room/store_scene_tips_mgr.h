#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;

// The small buttons at the edges of the room view: a pay hint points toward each other room where a guest shows
// his pay bubble, and a tap scrolls there; the right-room hint shows once, when the right room has become
// affordable. They carry no state of their own and are worked out again every second.
class StoreSceneTipsMgr : public Component {
  LK_COMPONENT(StoreSceneTipsMgr)
 public:
  static constexpr int ROOM_COUNT = 3;
  static constexpr int SEATS_PER_ROOM = 6;
  static constexpr float SECONDS_PER_ROOM = 0.1f;
  static constexpr float ROOM_HINT_SECONDS = 0.2f;

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

  void SettleTipsRefresh(int ms = 0);
  void SettleTipsStateChange(int sceneId, bool state);
  void StoreSubSceneChange(int sceneId);
  void SubSceneChange(bool changeDir, int dis);
  void ShowTableTips();
  Button* Tip(bool right, int number) const;
  Button* TableTipsRight() const { return tableTipsRight.Get(); }

 private:
  void SetTip(bool right, int number, bool shown);

  std::vector<Handle<Button>> leftSettleTips;
  std::vector<Handle<Button>> rightSettleTips;
  Handle<Button> tableTipsRight;
  Handle<Button> tableTipsLeft;
  bool hadShowTableTips = false;
};

}  // namespace lk
