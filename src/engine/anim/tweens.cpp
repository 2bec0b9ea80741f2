/*
 * Builds the concrete tweens out of a begin step, which reads the start value, and an apply step,
 * which writes the value for an eased position. Start values are read when the tween first moves,
 * so a delayed tween sets out from wherever its target is by then. Make only builds; Start hands
 * the tween to the engine's runner and therefore needs a running engine.
 */
#include "engine/anim/tweens.h"

#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/anim/tween_runner.h"
#include "engine/core/engine.h"
#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace lk {
namespace {

// A tween between a start read when it begins and a fixed end.
template <class T, class Get, class Set>
std::unique_ptr<Tween> Between(const Object& owner, T to, float duration, Get get, Set set) {
  // Shared because begin writes the start value and apply reads it later, each through its own
  // copy of the pointer. Going from 10 to 30, an eased 0.25 sets 15.
  auto from = std::make_shared<T>();
  return std::make_unique<Tween>(
      owner, duration, [from, get] { *from = get(); }, [from, to, set](float t) { set(*from + (to - *from) * t); });
}

float Punch(float t, int vibrato, float elasticity) {
  // A decaying swing that starts and ends at zero.
  const float decay = std::pow(1.0f - t, 1.0f + elasticity);
  // vibrato counts half waves, which alternate in sign. With vibrato 2 and elasticity 1, t 0.25
  // gives 0.5625 and t 0.75 gives -0.0625. A higher elasticity makes the swing die out sooner.
  return std::sin(t * std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato))) * decay;
}

}  // namespace

using Make = Tweens::Make;

std::unique_ptr<Tween> Make::Move(Node& node, glm::vec2 to, float duration) {
  Handle<Node> n = &node;
  return Between(
      node, to, duration, [n] { return glm::vec2(n->LocalPosition()); }, [n](glm::vec2 v) { n->SetLocalPosition(v); });
}

// Both ends are world positions, and the world position is set anew on each step, so a moving
// parent does not shift the path.
std::unique_ptr<Tween> Make::MoveWorld(Node& node, glm::vec2 to, float duration) {
  Handle<Node> n = &node;
  return Between(
      node, to, duration, [n] { return glm::vec2(n->WorldPosition()); }, [n](glm::vec2 v) { n->SetWorldPosition(v); });
}

std::unique_ptr<Tween> Make::Scale(Node& node, glm::vec2 to, float duration) {
  Handle<Node> n = &node;
  return Between(
      node, to, duration, [n] { return n->LocalScale(); }, [n](glm::vec2 v) { n->SetLocalScale(v); });
}

std::unique_ptr<Tween> Make::Rotate(Node& node, float degrees, float duration) {
  Handle<Node> n = &node;
  return Between(
      node, degrees, duration, [n] { return n->LocalRotation(); }, [n](float v) { n->SetLocalRotation(v); });
}

std::unique_ptr<Tween> Make::Fade(Node& node, float alpha, float duration) {
  Handle<Node> n = &node;
  return Between(
      node, alpha, duration, [n] { return n->Alpha(); }, [n](float v) { n->SetAlpha(v); });
}

std::unique_ptr<Tween> Make::FadeGraphic(Graphic& graphic, float alpha, float duration) {
  Handle<Graphic> g = &graphic;
  return Between(
      graphic, alpha, duration, [g] { return g->GetColor().a; }, [g](float v) { g->SetColorAlpha(v); });
}

// Blends through the colour's own Lerp instead of the arithmetic in Between.
std::unique_ptr<Tween> Make::ColorTo(Graphic& graphic, Color to, float duration) {
  Handle<Graphic> g = &graphic;
  auto from = std::make_shared<Color>();
  return std::make_unique<Tween>(
      graphic, duration, [from, g] { *from = g->GetColor(); },
      [from, to, g](float t) { g->SetColor(Lerp(*from, to, t)); });
}

std::unique_ptr<Tween> Make::Value(const Object& owner, float from, float to, float duration,
                                   std::function<void(float)> set) {
  // The start is given by the caller, so there is nothing to read and begin stays empty, which
  // Tween::Start allows.
  return std::make_unique<Tween>(owner, duration, nullptr,
                                 [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); });
}

std::unique_ptr<Tween> Make::PunchScale(Node& node, glm::vec2 punch, float duration, int vibrato, float elasticity) {
  Handle<Node> n = &node;
  auto start = std::make_shared<glm::vec2>();
  auto tween = std::make_unique<Tween>(
      node, duration, [start, n] { *start = n->LocalScale(); },
      [start, n, punch, vibrato, elasticity](float t) {
        // The offset is added to the stored start, not to the current scale, so steps do not pile
        // up and the last one lands on the start again.
        n->SetLocalScale(*start + punch * Punch(t, vibrato, elasticity));
      });
  // Punch shapes the motion itself; the default OUT_QUAD would bend its swings in time.
  tween->ease = Ease::LINEAR;
  return tween;
}

std::unique_ptr<Tween> Make::PunchPosition(Node& node, glm::vec2 punch, float duration, int vibrato, float elasticity) {
  Handle<Node> n = &node;
  auto start = std::make_shared<glm::vec2>();
  auto tween = std::make_unique<Tween>(
      node, duration, [start, n] { *start = glm::vec2(n->LocalPosition()); },
      [start, n, punch, vibrato, elasticity](float t) {
        n->SetLocalPosition(*start + punch * Punch(t, vibrato, elasticity));
      });
  tween->ease = Ease::LINEAR;
  return tween;
}

std::unique_ptr<Tween> Make::Jump(Node& node, glm::vec2 to, float power, int jumps, float duration) {
  Handle<Node> n = &node;
  auto start = std::make_shared<glm::vec2>();
  // Zero or negative counts still make one hop.
  const int hops = std::max(1, jumps);
  auto tween = std::make_unique<Tween>(
      node, duration, [start, n] { *start = glm::vec2(n->LocalPosition()); },
      [start, n, to, power, hops](float t) {
        const float hop = t * static_cast<float>(hops);
        const float f = hop - std::floor(hop);
        // A parabola over each hop that is 0 at both ends and reaches power halfway. With two
        // hops, t 0.25 is the middle of the first: f is 0.5 and the height is exactly power, on
        // top of the straight path to the target.
        const float height = t >= 1.0f ? 0.0f : power * 4.0f * f * (1.0f - f);
        n->SetLocalPosition(*start + (to - *start) * t + glm::vec2(0.0f, height));
      });
  tween->ease = Ease::LINEAR;
  return tween;
}

std::unique_ptr<Tween> Make::Wait(const Object& owner, float duration) {
  // The apply step does nothing but must not be left empty, because Goto calls it without a check.
  auto tween = std::make_unique<Tween>(owner, duration, nullptr, [](float) {});
  tween->ease = Ease::LINEAR;
  return tween;
}

// The callback is the completion of an empty tween, so it is dropped if the owner goes first, and
// killing the owner's tweens without complete cancels it.
TweenHandle Tweens::DelayedCall(const Object& owner, float duration, std::function<void()> callback) {
  return Start(Make::Wait(owner, duration)).OnComplete(std::move(callback));
}

void Tweens::Kill(const Object& owner, bool complete) { Engine::Get().Tweens().KillOwner(owner, complete); }

// The runner takes ownership; the handle returned only watches the tween and may be ignored.
TweenHandle Tweens::Start(std::unique_ptr<Tween> tween) {
  return TweenHandle(&Engine::Get().Tweens().Add(std::move(tween)));
}

}  // namespace lk
