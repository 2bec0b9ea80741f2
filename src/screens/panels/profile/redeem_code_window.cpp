/*
 * Sends a typed code to the game server and turns the answer into granted items. The confirm
 * button and Enter both lead to OnConfirmBtnClick, which passes a non-empty code to UseRedeemCode.
 * The request's result comes back later through callbacks that do not rely on the window: OnAnswer
 * checks the answer, grants the items and then opens the reward window, while a failed request
 * only logs and shows a toast.
 */
#include "screens/panels/profile/redeem_code_window.h"

#include <exception>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "foundation/clock/time_sync_mgr.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "foundation/util/version_util.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/server_dtos.h"
#include "rules/records/config/game_config.h"
#include "rules/services/item_svr.h"
#include "screens/panels/profile/redeem_code_reward.h"
#include "screens/panels/profile/redeem_code_reward_window.h"

namespace lk {

LK_REGISTER_COMPONENT(RedeemCodeWindow);
// The profile window opens this one by the string "RedeemCodeWindow", so renaming the class means
// changing that string too.
LK_REGISTER_WINDOW(RedeemCodeWindow, "Prefab/Window/User/RedeemCode/RedeemCodeWindow");

void RedeemCodeWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("closeButton", closeButton);
  bind("confirmButton", confirmButton);
  bind("inputText", inputText);
}

void RedeemCodeWindow::AddEvent() {
  closeButton->onClick.Add(this, [this] { Close(); });
  confirmButton->onClick.Add(this, &RedeemCodeWindow::OnConfirmBtnClick);
  inputText->onSubmit.Add(this, [this](const std::string&) { OnConfirmBtnClick(); });  // Enter
}

// Static, because the server callbacks call it when there may be no window left.
void RedeemCodeWindow::ShowToast(const std::string& text) {
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowToast(text, kToastSeconds, 0.3f, 0.2f);
  }
}

void RedeemCodeWindow::OnConfirmBtnClick() {
  if (!Interactable()) {
    return;
  }
  // The code goes as typed: the server decides what it matches.
  const std::string code = inputText->Text();
  // An empty code never reaches the server; it gets the same text as a rejected answer.
  if (code.empty()) {
    ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("invalid_redeem_code"));
    return;
  }
  UseRedeemCode(code);
}

// A missing server manager is reported like a failed request, with -1 as its code, so both cases
// get their text from GetFailedTip.
void RedeemCodeWindow::UseRedeemCode(const std::string& inputCode) {
  if (HttpServerMgr::INSTANCE == nullptr) {
    Log::Warning("Use redeem code requestFail code->[{0}] msg->[{1}]", -1, "no game server");
    ShowToast(RedeemCodeReward::GetFailedTip(-1));
    return;
  }
  // The callback keeps a handle instead of this, so OnAnswer can find out whether the window still
  // exists.
  Handle<RedeemCodeWindow> self(this);
  HttpServerMgr::INSTANCE->UseRedeemCode(
      inputCode, std::string(GameConfig::CHANNEL), TimeSyncMgr::GetCurMillisecond(), VersionUtil::GetAppVersion(),
      [self](std::optional<RedeemCodeRewardDTO> answer) { OnAnswer(self, answer ? &*answer : nullptr); },
      [](int code, const std::string& message) {
        Log::Warning("Use redeem code requestFail code->[{0}] msg->[{1}]", code, message);
        ShowToast(RedeemCodeReward::GetFailedTip(code));
      });
}

void RedeemCodeWindow::OnAnswer(const Handle<RedeemCodeWindow>& window, const RedeemCodeRewardDTO* answer) {
  // Success here means only that the request was answered; the content is checked below.
  Log::Info("Use redeem code success.");
  const std::string invalid = LocalizationMgr::INSTANCE.GetLocalizationText("invalid_redeem_code");
  try {
    if (answer == nullptr) {
      // Thrown to reach the catch below, which logs the reason and shows the invalid-code toast.
      throw std::runtime_error("an empty answer");
    }
    // The checks run before IncreaseItem, so an answer refused by any of them grants nothing.
    const RedeemCodeReward::Decoded decoded = RedeemCodeReward::Decode(*answer);
    if (!RedeemCodeReward::CheckServerTimestamp(decoded.serverTimestamp, TimeSyncMgr::GetCurMillisecond())) {
      Log::Warning("redeem answer from {0} is too far from now", decoded.serverTimestamp);
      ShowToast(invalid);
      return;
    }
    // All or nothing: one entry the game cannot grant refuses the whole reward.
    if (!RedeemCodeReward::AllGrantable(decoded.rewards)) {
      Log::Error("redeem answer holds an item the game cannot grant");
      ShowToast(invalid);
      return;
    }
    if (ItemSvr::INSTANCE == nullptr) {
      throw std::runtime_error("no item service");
    }
    // The grant comes before any window work: if no reward window can be shown, the items have
    // still been given.
    ItemSvr::INSTANCE->IncreaseItem(decoded.rewards, false);
    if (RedeemCodeWindow* open = window.Get()) {
      open->ShowRewardView(decoded.rewards);
    } else if (WindowMgr::INSTANCE != nullptr) {
      if (auto* rewardWindow = WindowMgr::INSTANCE->Show<RedeemCodeRewardWindow>()) {
        rewardWindow->UpdateData(decoded.rewards);
      }
    }
  } catch (const std::exception& error) {
    Log::Error("exception:{0}", error.what());
    ShowToast(invalid);
  }
}

void RedeemCodeWindow::ShowRewardView(const std::vector<ItemConfig>& rewards) {
  if (WindowMgr::INSTANCE == nullptr) {
    return;
  }
  if (auto* rewardWindow = WindowMgr::INSTANCE->Show<RedeemCodeRewardWindow>()) {
    rewardWindow->UpdateData(rewards);
  }
}

}  // namespace lk
