#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class ParticleEmitter;

// The pooled shower of light over a table that has just taken its new level. It sparkles for a moment, goes
// back to its pool and then lets the table finish its upgrade.
class TableLightAnim : public Component {
  LK_COMPONENT(TableLightAnim)
 public:
  static constexpr float LIGHT_SECONDS = 1.2f;

  void Bind(Binder& bind) override;
  void PlayAnim(std::function<void()> complete);

 private:
  Handle<ParticleEmitter> particle;
};

}  // namespace lk
