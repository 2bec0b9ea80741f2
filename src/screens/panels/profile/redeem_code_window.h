#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class InputField;
struct RedeemCodeRewardDTO;

// Takes a redeem code and asks the game server for its reward. An answer is granted only when it reads back and
// its server time is close to the game's own; then the reward window shows what came. Every failure ends in a
// toast, and the window stays open for the next code.
class RedeemCodeWindow : public WindowBase {
  LK_COMPONENT(RedeemCodeWindow)
 public:
  static constexpr float kToastSeconds = 2.0f;

  void OnConfirmBtnClick();
  void UseRedeemCode(const std::string& inputCode);

  void Bind(Binder& bind) override;
  void AddEvent() override;

 private:
  // What comes back from the server; the grant does not depend on the window still being open.
  static void OnAnswer(const Handle<RedeemCodeWindow>& window, const RedeemCodeRewardDTO* answer);
  static void ShowToast(const std::string& text);
  void ShowRewardView(const std::vector<ItemConfig>& rewards);

  Handle<Button> closeButton;
  Handle<Button> confirmButton;
  Handle<InputField> inputText;
};

}  // namespace lk
