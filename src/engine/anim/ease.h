#pragma once

namespace lk {

// The curves a tween can follow from 0 to 1.
enum class Ease {
  LINEAR,
  IN_SINE,
  OUT_SINE,
  IN_OUT_SINE,
  IN_QUAD,
  OUT_QUAD,
  IN_OUT_QUAD,
  IN_CUBIC,
  OUT_CUBIC,
  IN_OUT_CUBIC,
  IN_EXPO,
  OUT_EXPO,
  IN_OUT_EXPO,
  IN_BACK,
  OUT_BACK,
  IN_OUT_BACK,
  IN_ELASTIC,
  OUT_ELASTIC,
  IN_BOUNCE,
  OUT_BOUNCE,
};

// The eased value at t (0 to 1); the Back curves overshoot, the Elastic ones swing.
float EaseValue(Ease ease, float t);

}  // namespace lk
