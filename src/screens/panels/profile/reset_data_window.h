#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;

// Asks before the player's progress is wiped. Confirming removes the server's copy first; only once that has
// succeeded is saving switched off, every document removed and the game ended two seconds later, so a failed
// removal loses nothing.
class ResetDataWindow : public WindowBase {
  LK_COMPONENT(ResetDataWindow)
 public:
  static constexpr float kQuitDelaySeconds = 2.0f;
  static constexpr float kToastSeconds = 2.0f;

  void OnConfirmBtnClick();

  void Bind(Binder& bind) override;
  void AddEvent() override;

  // What a confirmed reset does once the server's copy is gone; the developer window shares it.
  static void WipeAndQuit(const std::string& toastText);
  // Ends the game two seconds from now, whether or not a window is still open then.
  static void QuitLater();

 private:
  Handle<Button> closeButton;
  Handle<Button> confirmButton;
  Handle<Button> cancelButton;
};

}  // namespace lk
