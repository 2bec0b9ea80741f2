/*
 * Counts down between chats, then waits for a guest to appear and shows that guest's lines one
 * after another. Refresh listens for new guests only once the interval has run out; OnGuestCreat
 * ends that listening and tries ShowBossBubble, and ShowLine steps through the list. While
 * bubbleShowing is set, the count-down stands still and no second chat can start.
 */
#include "screens/dining/windows/dialogue_bubble_window.h"

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/log.h"
#include "rules/events/person_event.h"
#include "rules/records/config/dialogue_config_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/guest_svr.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/home_camera_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(DialogueBubbleWindow);

void DialogueBubbleWindow::Bind(Binder& bind) {
  bind("tipsText", tipsText);
  bind("dialogueBubbleBg", dialogueBubbleBg);
}

void DialogueBubbleWindow::Start() {
  dialogueBubbleBg->SetActive(false);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &DialogueBubbleWindow::Refresh);
}

void DialogueBubbleWindow::OnDestroy() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  PersonEvent::ON_GUEST_CREAT.RemoveOwner(this);
}

// The count-down holds while lines run; when it runs out the next guest to walk in may start them.
void DialogueBubbleWindow::Refresh(int ms) {
  if (bubbleShowing) {
    return;
  }
  bubbleRefreshInterval -= ms;
  if (bubbleRefreshInterval > 0) {
    return;
  }
  // Restarts from the full interval and drops any overshoot: 400 ms left and a 1000 ms tick give
  // -600, then 120000.
  bubbleRefreshInterval = REFRESH_INTERVAL_MS;
  // The count-down keeps running while no guest comes, so the flag stops a second expiry from
  // adding the listener twice.
  if (!waitingForGuest) {
    waitingForGuest = true;
    PersonEvent::ON_GUEST_CREAT.Add(this, &DialogueBubbleWindow::OnGuestCreat);
  }
}

void DialogueBubbleWindow::OnGuestCreat(Guest& guest) {
  // This guest uses up the turn even if ShowBossBubble refuses; another try needs a new expiry.
  waitingForGuest = false;
  PersonEvent::ON_GUEST_CREAT.RemoveOwner(this);
  ShowBossBubble(guest.guestData.id);
}

void DialogueBubbleWindow::ShowBossBubble(int id) {
  // A missing UserSvr blocks the chat, while the other missing services just lift their own
  // condition. Level 6 is the first that talks, and one angry guest is tolerated but two are not.
  if ((DemandMgr::INSTANCE != nullptr && DemandMgr::INSTANCE->GuestFree()) || UserSvr::INSTANCE == nullptr ||
      UserSvr::INSTANCE->GetLevel() <= QUIET_LEVEL || bubbleShowing ||
      (HomeCameraMgr::INSTANCE != nullptr && HomeCameraMgr::INSTANCE->CurSceneStay() != MAIN_ROOM) ||
      (GuestSvr::INSTANCE != nullptr && GuestSvr::INSTANCE->GetAngryGuestCnt() > MAX_ANGRY)) {
    return;
  }
  std::optional<std::vector<std::string>> lines;
  if (DialogueConfigMgr::INSTANCE != nullptr) {
    lines = DialogueConfigMgr::INSTANCE->GetRandomDialogueConfigAtGuestId(id);
  }
  if (!lines || lines->empty()) {
    Log::Info("获取的老板语言数据错误");
    return;
  }
  bubbleShowing = true;
  dialogueBubbleBg->SetActive(true);
  ShowLine(std::move(*lines), 0);
}

void DialogueBubbleWindow::ShowLine(std::vector<std::string> lines, std::size_t index) {
  if (index >= lines.size()) {
    dialogueBubbleBg->SetActive(false);
    bubbleShowing = false;
    return;
  }
  tipsText->SetText(lines[index]);
  // The list moves into the delayed step, so the text has to be set before this call. Three lines
  // take calls with index 0 to 3, the last hiding the bubble after about 15 seconds.
  Tweens::DelayedCall(*this, LINE_SECONDS,
                      [this, lines = std::move(lines), index]() mutable { ShowLine(std::move(lines), index + 1); });
}

}  // namespace lk
