#pragma once

#include "engine/anim/tween.h"
#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/enums/scene_enums.h"

#include <glm/vec2.hpp>

namespace lk {

class Node;

// The view over the three rooms. The camera stays; the container of the rooms slides along x, one room
// width (7.5 units) per room. Drags move it, a release snaps it to a room, and code can send it anywhere.
// Below level 3 the player cannot scroll at all. That hold is kept apart from the lock that code sets, so a
// level-up lifts it at once without undoing a lock the transition or a tutorial holds at that moment.
class HomeCameraMgr : public Component, public SingleInstance<HomeCameraMgr> {
  LK_COMPONENT(HomeCameraMgr)
 public:
  static constexpr float SCENE_BG_WIDTH = 750.0f;  // pixels between two rooms' centres

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void Init();
  void GoToSubScene(int sceneIdx, float time);
  void ChangeLockType(SubSceneChangeLockEnum type);
  // The lock in force: everything is locked while the level holds the rooms, else what code set last.
  SubSceneChangeLockEnum LockType() const { return levelLocked ? SubSceneChangeLockEnum::LOCK_ALL : lockType; }
  SubSceneChangeLockEnum LastLockType() const { return lastLockType; }
  int CurSceneStay() const { return curSceneStay; }
  float SceneX() const;
  Node& SceneTran() const { return *sceneTran; }

  void ScreenDragCommand(glm::vec2 disPos);
  void ScreenEndDragCommand();

 private:
  void MoveTo(float x, float time, int raiseRoom);
  void OnLevelChange(int level);

  Handle<Node> sceneTran;
  int curSceneStay = 1;
  SubSceneChangeLockEnum lockType = SubSceneChangeLockEnum::UNLOCK;
  SubSceneChangeLockEnum lastLockType = SubSceneChangeLockEnum::UNLOCK;
  bool levelLocked = false;
  TweenHandle camMoveTweener;
};

}  // namespace lk
