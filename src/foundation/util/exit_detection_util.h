#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lk {

// Watches the back key (Esc on the desktop) and hands each press to the one hook set on it, the quit question of
// the platform layer.
class ExitDetectionUtil : public Component {
  LK_COMPONENT(ExitDetectionUtil)

 public:
  static inline ExitDetectionUtil* instance = nullptr;

  ExitDetectionUtil();
  ~ExitDetectionUtil() override;

  void Awake() override;
  void Update(float deltaTime) override;

  std::function<void()> onExistDetectAction;
};

}  // namespace lk
