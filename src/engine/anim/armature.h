#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/anim/skeleton_data.h"
#include "engine/events/event.h"
#include "engine/render/graphic.h"

namespace lk {

class Assets;
struct Sprite;

struct Sprite;

// A skeleton on a node: it plays the armature's named clips and draws the pictures on its slots. A clip plays
// a number of times (-1: once, or for ever when the clip loops; 0: for ever) and raises onComplete once after
// its last play, never for an endless one. Playing another clip can fade over from the current pose. Stop
// holds the pose where it is and Resume goes on from there; speed scales time and mirroring flips it.
class Armature : public Graphic {
  LK_COMPONENT(Armature)
 public:
  static constexpr float kDefaultFade = 0.2f;

  Armature() : Graphic(false) { WantUpdates(UPDATE); }

  // False (and a missing asset counted) when there is no armature of that name; the old one stays then.
  bool SetArmature(std::string_view name);
  const std::string& ArmatureName() const { return armatureName; }
  std::vector<std::string> ClipNames() const;
  bool HasClip(std::string_view clip) const;
  float ClipLength(std::string_view clip) const;
  bool Play(std::string_view clip, int times = -1, float fade = 0.0f);
  void Stop() { playing = false; }
  void Resume() { playing = true; }
  bool Playing() const { return playing && !finished && current != nullptr; }
  const std::string& CurrentClip() const { return currentName; }
  // The clip the template starts with; empty when it names none.
  const std::string& DefaultClip() const { return startClip; }
  // Seconds into the current play.
  float ClipTime() const { return time; }
  void SetSpeed(float value) { speed = value; }
  void SetMirror(bool value) { mirror = value; }

  void Update(float deltaTime) override;
  void Draw(DrawList& list, float alpha) override;
  void Bind(Binder& bind) override;
  void Start() override;

  // The clip's name, once after its last play.
  Event<const std::string&> onComplete;
  // A clip's own events as their times pass.
  Event<const std::string&> onFrameEvent;

 private:
  struct Pose {
    float x, y, rotation, scaleX, scaleY;
  };

  void Sample(const SkeletonData::Clip& clip, float at, std::vector<Pose>& out);
  void SetupPose(std::vector<Pose>& out) const;
  void ApplySlots(const SkeletonData::Clip& clip, float at);
  void FireEvents(float from, float to);

  std::shared_ptr<const SkeletonData> data;
  std::string armatureName;
  const SkeletonData::Clip* current = nullptr;
  std::string currentName;
  std::string startClip;
  int startTimes = -1;
  int times = 1;
  int playsDone = 0;
  float time = 0.0f;
  float speed = 1.0f;
  float fadeDuration = 0.0f;
  float fadeTime = 0.0f;
  bool playing = false;
  bool finished = false;
  bool mirror = false;
  std::vector<Pose> pose;
  std::vector<Pose> fadeFrom;
  std::vector<glm::mat3> world;
  std::vector<std::string> slotAttachment;
  // What each slot's attachment draws, looked up when the attachment changes rather than every frame.
  struct SlotDrawing {
    bool resolved = false;
    const Sprite* sprite = nullptr;  // none: the slot shows nothing
    glm::mat3 local{1.0f};
  };
  std::vector<SlotDrawing> slotDrawing;
  const Assets* drawingAssets = nullptr;
  std::vector<bool> slotHidden;
  std::vector<Color> slotColor;
};

}  // namespace lk
