/*
 * Drives a pooled body through one walk tween and one armature. UIInit comes first: it stores the
 * handles that walking, clips and drawing order work through, and without them those calls do
 * nothing. MoveTo replaces the running walk, and ChangeAni replaces the running clip together with
 * its pending action. FlowState pauses or resumes clip and walk as one.
 */
#include "screens/dining/characters/person.h"

#include <glm/geometric.hpp>

#include "engine/anim/armature.h"
#include "engine/anim/tweens.h"
#include "engine/scene/node.h"
#include "screens/dining/dining_space.h"
#include "screens/dining/room/seat.h"

namespace lk {

Person::~Person() {
  // The clip listener and the walk's update capture a bare this, so both end with the person.
  ClearCompleteListener();
  moveTweener.Kill();
}

std::string Person::GetSkinName(const std::string&) { return {}; }

void Person::ChooseTheSeat(Seat* seat) {
  if (seat != nullptr) {
    aimSeat = seat;
    GoToSeat(nullptr);
  }
}

// The overrides keep the action they are given, so it comes by value.
void Person::GoToSeat(Action) {  // NOLINT(performance-unnecessary-value-param)
  if (personUI.Get() == nullptr || aimSeat == nullptr) {
    Leave();
  }
}

std::string Person::GetAniName(int) { return {}; }

void Person::FlowState(bool state) {
  AniState(state);
  if (Tween* walk = moveTweener.Get()) {
    (void)walk;
    if (state) {
      moveTweener.Play();
    } else {
      moveTweener.Pause();
    }
  }
}

bool Person::UIInit(Node* uiItem, const std::string& skinKey, glm::vec2 getIn, glm::vec2 getOut) {
  if (uiItem == nullptr) {
    return false;
  }
  // The handles are stored before the skin is tried, so after a false return PersonUI can be set
  // while the two points are not.
  personUI = uiItem;
  aniCtrl = uiItem->GetComponentInChildren<Armature>(true);
  if (aniCtrl.Get() == nullptr || !SkinInit(skinKey)) {
    return false;
  }
  comePoint = getIn;
  leavePoint = getOut;
  uiItem->SetLocalPosition(glm::vec3(getIn, 0.0f));
  ResetSortLayer();
  return true;
}

bool Person::SkinInit(const std::string& skinKey) {
  const std::string name = GetSkinName(skinKey);
  Armature* armature = aniCtrl.Get();
  if (name.empty() || armature == nullptr) {
    return false;
  }
  // A pooled body may already wear this skin, and then it is not set again.
  if (armature->ArmatureName() != name && !armature->SetArmature(name)) {
    return false;
  }
  return armature->ArmatureName() == name;
}

glm::vec2 Person::LocalPos() const {
  Node* body = personUI.Get();
  return body != nullptr ? glm::vec2(body->LocalPosition()) : glm::vec2(0.0f);
}

void Person::MoveTo(glm::vec2 pos, float distance, Action complete) {
  Node* body = personUI.Get();
  if (body == nullptr) {
    return;
  }
  const glm::vec2 from = LocalPos();
  FlipX(pos.x > from.x);
  moveTweener.Kill();
  // A distance of 600 at speed 300 takes 2 seconds; a speed of 0 gives a duration of 0 instead of
  // a division by zero.
  const float duration = moveSpeed > 0.0f ? distance / moveSpeed : 0.0f;
  moveTweener = Tweens::Move(*body, pos, duration);
  // A level walk keeps its drawing order, so updates re-sort only when the height changes.
  if (pos.y != from.y) {
    moveTweener.OnUpdate([this] { ResetSortLayer(); });
  }
  if (complete) {
    moveTweener.OnComplete(std::move(complete));
  }
}

void Person::KillWalk() { moveTweener.Kill(); }

void Person::FlipX(bool flipX) {
  if (Armature* armature = aniCtrl.Get()) {
    armature->SetMirror(flipX);
  }
}

void Person::ClearCompleteListener() {
  if (hasCompleteListener) {
    if (Armature* armature = aniCtrl.Get()) {
      armature->onComplete.RemoveOwner(this);
    }
    hasCompleteListener = false;
  }
}

// Without an armature or a clip name the action is dropped, while a clip the armature lacks runs
// it at once.
void Person::ChangeAni(int type, int playTime, Action action) {
  Armature* armature = aniCtrl.Get();
  if (armature == nullptr) {
    return;
  }
  const std::string clip = GetAniName(type);
  if (clip.empty()) {
    return;
  }
  armature->Stop();
  ClearCompleteListener();
  if (!armature->HasClip(clip)) {
    // Nobody may wait for ever on a clip the body lacks.
    if (action) {
      action();
    }
    return;
  }
  armature->Play(clip, playTime, Armature::kDefaultFade);
  if (action) {
    hasCompleteListener = true;
    armature->onComplete.Add(this, [this, action = std::move(action)](const std::string&) {
      // The copy comes first, because removing the listener can destroy this lambda and the action
      // in it. Clearing before the run lets the action call ChangeAni itself: cleared afterwards,
      // the listener it had just added would be lost.
      Action run = action;
      ClearCompleteListener();
      run();
    });
  }
}

void Person::AniState(bool state) {
  if (Armature* armature = aniCtrl.Get()) {
    if (state) {
      armature->Resume();
    } else {
      armature->Stop();
    }
  }
}

void Person::ResetSortLayer() {
  Node* body = personUI.Get();
  Armature* armature = aniCtrl.Get();
  if (body == nullptr || armature == nullptr) {
    return;
  }
  Node& drawn = armature->GetNode();
  drawn.SetSortingLayer(DiningSpace::LAYER);
  drawn.SetSortingOrder(DiningSpace::GetSortingOrder(body->WorldPosition()));
}

}  // namespace lk
