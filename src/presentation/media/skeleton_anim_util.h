#pragma once

#include <functional>
#include <string>

namespace lk {

class Armature;
class Node;

// The few things the game does with skeletons: finding a clip by a part of its name, playing it (again or not,
// fading over or not), waiting for its end, speed, pause, drawing order and putting on another armature. A
// missing armature is ignored by all.
class SkeletonAnimUtil {
 public:
  // The clip named `key`, else the last clip, in the armature's order, whose name contains it; empty for none.
  static std::string GetAniByKey(const Armature* boneCom, const std::string& key);
  // The armature to use from now on: a new one of `armatureName` in the old one's place (under `parent`, or the
  // old one's parent), with its scale and drawing order; the old one is destroyed. The old one itself when it is
  // missing, already shows that armature, or the new one cannot be built.
  static Armature* ChangeSkin(Armature* oldBone, const std::string& armatureName, Node* parent, bool isUi);
  static void SetLayerName(Armature* boneCom, const std::string& name);
  static void SetLayerOrder(Armature* boneCom, int idx);
  // Nothing when the armature is missing, inactive or lacks the clip, or when `rePlay` is false and that clip is
  // still playing; with `fadein` and a clip played before it fades over.
  static void PlayBoneAni(Armature* boneCom, const std::string& aniName, int playTime, bool rePlay, bool fadein);
  // Plays the clip again with a fade and calls `complete` once, at the end of its last play.
  static void PlayAnim(Armature* armatureComponent, const std::string& animName, int playTimes,
                       std::function<void()> complete);
  static void ChangeSpeed(Armature* boneCom, float speed);
  // True goes on with the clip where it stood, false stops it there.
  static void BoneAniState(Armature* boneCom, bool state);
  // Seconds of the clip found by name, or of the current clip for an empty name; 0 without one.
  static float GetAniLength(const Armature* boneCom, const std::string& aniName);
};

}  // namespace lk
