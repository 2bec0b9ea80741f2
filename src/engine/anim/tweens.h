#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/render/color.h"

namespace lk {

class Graphic;
class Node;

// The tweens the game uses, each bound to the node or component it changes. The functions start the tween
// at once (on the next frame's step); those in Make only build it, for a Sequence.
class Tweens {
 public:
  struct Make {
    static std::unique_ptr<Tween> Move(Node& node, glm::vec2 to, float duration);
    static std::unique_ptr<Tween> MoveWorld(Node& node, glm::vec2 to, float duration);
    static std::unique_ptr<Tween> Scale(Node& node, glm::vec2 to, float duration);
    static std::unique_ptr<Tween> Rotate(Node& node, float degrees, float duration);
    static std::unique_ptr<Tween> Fade(Node& node, float alpha, float duration);
    static std::unique_ptr<Tween> FadeGraphic(Graphic& graphic, float alpha, float duration);
    static std::unique_ptr<Tween> ColorTo(Graphic& graphic, Color to, float duration);
    static std::unique_ptr<Tween> Value(const Object& owner, float from, float to, float duration,
                                        std::function<void(float)> set);
    // Swings the scale by `punch` and back, `vibrato` times, ending exactly where it began.
    static std::unique_ptr<Tween> PunchScale(Node& node, glm::vec2 punch, float duration, int vibrato = 10,
                                             float elasticity = 1.0f);
    static std::unique_ptr<Tween> PunchPosition(Node& node, glm::vec2 punch, float duration, int vibrato = 10,
                                                float elasticity = 1.0f);
    // Moves to a local position in `jumps` hops that rise `power` pixels.
    static std::unique_ptr<Tween> Jump(Node& node, glm::vec2 to, float power, int jumps, float duration);
    static std::unique_ptr<Tween> Wait(const Object& owner, float duration);
  };

  static TweenHandle Move(Node& node, glm::vec2 to, float duration) { return Start(Make::Move(node, to, duration)); }
  static TweenHandle MoveWorld(Node& node, glm::vec2 to, float duration) {
    return Start(Make::MoveWorld(node, to, duration));
  }
  static TweenHandle Scale(Node& node, glm::vec2 to, float duration) { return Start(Make::Scale(node, to, duration)); }
  static TweenHandle Scale(Node& node, float to, float duration) { return Scale(node, glm::vec2(to), duration); }
  static TweenHandle Rotate(Node& node, float degrees, float duration) {
    return Start(Make::Rotate(node, degrees, duration));
  }
  static TweenHandle Fade(Node& node, float alpha, float duration) { return Start(Make::Fade(node, alpha, duration)); }
  static TweenHandle FadeGraphic(Graphic& graphic, float alpha, float duration) {
    return Start(Make::FadeGraphic(graphic, alpha, duration));
  }
  static TweenHandle ColorTo(Graphic& graphic, Color to, float duration) {
    return Start(Make::ColorTo(graphic, to, duration));
  }
  static TweenHandle Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set) {
    return Start(Make::Value(owner, from, to, duration, std::move(set)));
  }
  static TweenHandle PunchScale(Node& node, glm::vec2 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f) {
    return Start(Make::PunchScale(node, punch, duration, vibrato, elasticity));
  }
  static TweenHandle PunchPosition(Node& node, glm::vec2 punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f) {
    return Start(Make::PunchPosition(node, punch, duration, vibrato, elasticity));
  }
  static TweenHandle Jump(Node& node, glm::vec2 to, float power, int jumps, float duration) {
    return Start(Make::Jump(node, to, power, jumps, duration));
  }
  // Calls `callback` after `duration` seconds of game time, owned by `owner`.
  static TweenHandle DelayedCall(const Object& owner, float duration, std::function<void()> callback);
  // Ends the tweens of an owner; with `complete` they first jump to their ends.
  static void Kill(const Object& owner, bool complete = false);
  static TweenHandle Start(std::unique_ptr<Tween> tween);
};

}  // namespace lk
