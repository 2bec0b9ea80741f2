#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Image;

// The drink machine in the room. While the game keeps drinks hidden a tap on it does nothing; otherwise it opens
// the machine's window. The drink tutorial lights it up.
class DrinkMachine : public Component, public IPointerClickHandler {
  LK_COMPONENT(DrinkMachine)
 public:
  static constexpr int TUTORIAL_DRINK = 13;
  static constexpr int TUTORIAL_STOCK = 50;

  static inline DrinkMachine* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEvent& event) override;

  void TeachState(bool state);
  // What a tap does, with the game's switch given.
  void Open(bool hideDrink);

 private:
  Handle<Image> spriteRenderer;
};

}  // namespace lk
