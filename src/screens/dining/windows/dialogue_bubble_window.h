#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Guest;
class Label;
class Node;

// The cook's chat with the guests: about every two minutes, when the next guest walks in and the room is calm,
// a bubble over the counter shows a few lines picked for that guest, one every five seconds.
class DialogueBubbleWindow : public Component {
  LK_COMPONENT(DialogueBubbleWindow)
 public:
  static constexpr int REFRESH_INTERVAL_MS = 120000;
  static constexpr float LINE_SECONDS = 5.0f;
  static constexpr int QUIET_LEVEL = 5;
  static constexpr int MAIN_ROOM = 1;
  static constexpr int MAX_ANGRY = 1;

  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

  void Refresh(int ms);
  void ShowBossBubble(int id);
  bool BubbleShowing() const { return bubbleShowing; }
  int RefreshInterval() const { return bubbleRefreshInterval; }

 private:
  void OnGuestCreat(Guest& guest);
  void ShowLine(std::vector<std::string> lines, std::size_t index);

  Handle<Label> tipsText;
  Handle<Node> dialogueBubbleBg;
  bool bubbleShowing = false;
  bool waitingForGuest = false;
  int bubbleRefreshInterval = REFRESH_INTERVAL_MS;
};

}  // namespace lk
