/*
 * Maps linear progress from 0 to 1 onto an easing curve. EaseValue pins both ends and then picks
 * one formula, sharing a helper between the two bounce curves.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace lk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Scales how far the Back curves run past their ends; a larger value overshoots more.
constexpr float kBack = 1.70158f;

// Four parabolas joined where each reaches 1, the later ones shallower. At t = 0.5 the second
// applies: t becomes about -0.045, and the result is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // The ends are returned exactly, which the Expo formulas alone would not do: IN_EXPO at 0 would
  // give about 0.001.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::IN_SINE: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OUT_SINE: return std::sin(t * kPi / 2.0f);
    case Ease::IN_OUT_SINE: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::IN_QUAD: return t * t;
    case Ease::OUT_QUAD: return 1.0f - (1.0f - t) * (1.0f - t);
    // Both halves meet at 0.5 when t is 0.5, so there is no jump.
    case Ease::IN_OUT_QUAD: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::IN_CUBIC: return t * t * t;
    case Ease::OUT_CUBIC: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::IN_OUT_CUBIC: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::IN_EXPO: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OUT_EXPO: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::IN_OUT_EXPO:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::IN_BACK: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OUT_BACK: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::IN_OUT_BACK: {
      constexpr float c = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                      : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::IN_ELASTIC:
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OUT_ELASTIC:
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    // The outgoing bounce with time and value both reversed.
    case Ease::IN_BOUNCE: return 1.0f - OutBounce(1.0f - t);
    case Ease::OUT_BOUNCE: return OutBounce(t);
  }
  return t;
}

}  // namespace lk
