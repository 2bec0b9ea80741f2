#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/handle.h"

namespace lk {

class Armature;
class Node;
class Seat;

// What guests, waiters and the special guest share: a pooled skeletal body that walks between points of
// its holder, turns towards where it goes, plays named clips and keeps its drawing order by its height.
class Person {
 public:
  using Action = std::function<void()>;

  static constexpr float DEFAULT_SPEED = 300.0f;  // pixels a second

  Person() = default;
  virtual ~Person();
  Person(const Person&) = delete;
  Person& operator=(const Person&) = delete;

  bool UIInit(Node* uiItem, const std::string& skinKey, glm::vec2 getIn, glm::vec2 getOut);
  bool SkinInit(const std::string& skinKey);
  void MoveTo(glm::vec2 pos, float distance, Action complete);
  void FlipX(bool flipX);
  // Plays the clip of an animation value `playTime` times (-1: the clip's own); `action` once it completes.
  void ChangeAni(int type, int playTime, Action action);
  void AniState(bool state);
  void ResetSortLayer();
  void KillWalk();
  bool Walking() const { return moveTweener.Active(); }

  Node* PersonUI() const { return personUI.Get(); }
  Armature* AniCtrl() const { return aniCtrl.Get(); }
  Seat* AimSeat() const { return aimSeat; }
  glm::vec2 LeavePoint() const { return leavePoint; }
  glm::vec2 ComePoint() const { return comePoint; }
  glm::vec2 LocalPos() const;
  float moveSpeed = DEFAULT_SPEED;

  virtual std::string GetSkinName(const std::string& skinKey);
  virtual void ChooseTheSeat(Seat* seat);
  virtual void GoToSeat(Action fun);
  virtual void Leave() {}
  virtual std::string GetAniName(int aniFlow);
  virtual void FlowState(bool state);

 protected:
  void ClearCompleteListener();

  Handle<Node> personUI;
  Handle<Armature> aniCtrl;
  TweenHandle moveTweener;
  Seat* aimSeat = nullptr;
  glm::vec2 leavePoint{0.0f};
  glm::vec2 comePoint{0.0f};
  bool hasCompleteListener = false;
};

}  // namespace lk
