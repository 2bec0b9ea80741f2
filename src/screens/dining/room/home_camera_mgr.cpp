/*
 * Slides the container of the rooms along x. Drag and release events arrive at ScreenDragCommand
 * and ScreenEndDragCommand, and both lead to MoveTo, which keeps a single tween running.
 * curSceneStay holds the room last chosen and does not change during a drag. Init subscribes to
 * the events and OnDestroy undoes it.
 */
#include "screens/dining/room/home_camera_mgr.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/events/store_scene_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/profile/user_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(HomeCameraMgr);

namespace {
// Seconds per pixel of travel: 0.02 s a room unit.
constexpr float SECONDS_PER_PIXEL = 0.0002f;
constexpr float DRAG_FACTOR = 1.0f;  // one canvas pixel of drag moves the rooms one pixel
constexpr float MAIN_THRESHOLD = 0.15f;
constexpr float SIDE_THRESHOLD = 0.85f;
constexpr int SCROLL_LEVEL = 3;

// The container moves against the view: room 0 lies to the left, so showing it pushes the
// container right to 750; room 2 needs -750.
float TargetX(int room) {
  return room == 0 ? HomeCameraMgr::SCENE_BG_WIDTH : (room == 1 ? 0.0f : -HomeCameraMgr::SCENE_BG_WIDTH);
}
}  // namespace

void HomeCameraMgr::Bind(Binder& bind) {
  bind("sceneTran", sceneTran);
  int lock = 0;
  if (bind.Field("lock", lock)) {
    lockType = static_cast<SubSceneChangeLockEnum>(lock);
  }
}

void HomeCameraMgr::OnDestroy() {
  StoreSceneEventHolder::ON_SCENE_DO_DRAG.RemoveOwner(this);
  StoreSceneEventHolder::ON_SCENE_END_DRAG.RemoveOwner(this);
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  camMoveTweener.Kill();
}

void HomeCameraMgr::Init() {
  const int level = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  lastLockType = lockType;
  lockType = SubSceneChangeLockEnum::UNLOCK;
  // Without a user service the level counts as 1, so scrolling is held. The hold stops drags only;
  // GoToSubScene still works.
  levelLocked = level < SCROLL_LEVEL;
  GoToSubScene(curSceneStay, 0.0f);
  StoreSceneEventHolder::ON_SCENE_DO_DRAG.Add(this, &HomeCameraMgr::ScreenDragCommand);
  StoreSceneEventHolder::ON_SCENE_END_DRAG.Add(this, &HomeCameraMgr::ScreenEndDragCommand);
  if (levelLocked) {
    UserEventHolder::ON_LEVEL_CHANGE.Add(this, &HomeCameraMgr::OnLevelChange);
  }
}

void HomeCameraMgr::OnLevelChange(int level) {
  if (level < SCROLL_LEVEL) {
    return;
  }
  levelLocked = false;
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
}

float HomeCameraMgr::SceneX() const { return sceneTran->LocalPosition().x; }

// A raiseRoom below 0 makes a silent move, as drags do; otherwise the room change is announced
// when the tween completes. A move that replaces this one first also replaces its announcement.
void HomeCameraMgr::MoveTo(float x, float time, int raiseRoom) {
  camMoveTweener.Kill();
  Node& tran = *sceneTran;
  const glm::vec2 to(x, tran.LocalPosition().y);
  camMoveTweener = Tweens::Move(tran, to, time);
  if (raiseRoom >= 0) {
    camMoveTweener.OnComplete([raiseRoom] { StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.Raise(raiseRoom); });
  }
}

void HomeCameraMgr::GoToSubScene(int sceneIdx, float time) {
  // Out-of-range rooms go to the nearest one: -1 becomes 0 and 7 becomes 2. curSceneStay changes
  // at once, before the move has ended.
  sceneIdx = std::clamp(sceneIdx, 0, 2);
  curSceneStay = sceneIdx;
  MoveTo(TargetX(sceneIdx), std::max(time, 0.0f), sceneIdx);
}

void HomeCameraMgr::ChangeLockType(SubSceneChangeLockEnum type) {
  // One step of memory: a second change overwrites the lock remembered by the first.
  lastLockType = lockType;
  lockType = type;
}

void HomeCameraMgr::ScreenDragCommand(glm::vec2 disPos) {
  const float dx = disPos.x;
  const SubSceneChangeLockEnum lock = LockType();
  if (dx == 0.0f || lock == SubSceneChangeLockEnum::LOCK_ALL) {
    return;
  }
  // The side locks count only in the middle room. A negative dx pulls the container left and would
  // bring in the right room, hence LOCK_RIGHT.
  if (curSceneStay == 1 && ((lock == SubSceneChangeLockEnum::LOCK_RIGHT && dx < 0.0f) ||
                            (lock == SubSceneChangeLockEnum::LOCK_LEFT && dx > 0.0f))) {
    return;
  }
  const float x = SceneX();
  // At x 740 a drag of 30 stops at 750, so 10 pixels take 0.002 s. Pushing on at the edge gives no
  // travel and returns below.
  const float newX = std::clamp(x + DRAG_FACTOR * dx, -SCENE_BG_WIDTH, SCENE_BG_WIDTH);
  const float duration = std::abs(newX - x) * SECONDS_PER_PIXEL;
  if (!(duration > 0.0f)) {
    return;
  }
  MoveTo(newX, duration, -1);
}

void HomeCameraMgr::ScreenEndDragCommand() {
  if (LockType() == SubSceneChangeLockEnum::LOCK_ALL) {
    return;
  }
  const float x = SceneX();
  camMoveTweener.Kill();
  // Leaving a room takes the same 112.5 pixels either way: from the middle the limit is 112.5,
  // from a side room 637.5, which is 750 less 112.5. Released at 120 from the middle, the view
  // goes to room 0; released at 630 from room 0, it goes back to room 1.
  const float c = SCENE_BG_WIDTH * (curSceneStay == 1 ? MAIN_THRESHOLD : SIDE_THRESHOLD);
  const int room = x > c ? 0 : (x < -c ? 2 : 1);
  GoToSubScene(room, std::abs(TargetX(room) - x) * SECONDS_PER_PIXEL);
}

}  // namespace lk
