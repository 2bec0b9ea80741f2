/*
 * Turns the bridge's text messages into separate events. Awake registers the component under its
 * fixed name, each message delivered to that name runs through OnMessage, and OnDestroy takes the
 * registration back.
 */
#include "rules/online/sdk/native_callback_mgr.h"

#include "engine/scene/component_registry.h"
#include "foundation/util/log.h"
#include "rules/online/sdk/native_bridge.h"

namespace lk {

LK_REGISTER_COMPONENT(NativeCallbackMgr);

void NativeCallbackMgr::Awake() {
  // The lambda captures this, so the entry must not outlive the component; passing this as the
  // owner too is what lets OnDestroy find it again.
  NativeBridge::AddReceiver(RECEIVER, this,
                            [this](const std::string& method, const std::string& text) { OnMessage(method, text); });
}

void NativeCallbackMgr::OnDestroy() { NativeBridge::RemoveReceivers(this); }

void NativeCallbackMgr::OnMessage(const std::string& method, const std::string& text) {
  if (method == "ZeltoLoginSuccess") {
    zeltoLoginSuccessCallback.Raise(text);
  } else if (method == "ZeltoLoginFailed") {
    zeltoLoginFailedCallback.Raise(text);
  } else if (method == "ZeltoLoginCancel") {
    // The text is dropped here because this event carries no argument, while the payment cancel
    // below passes its text on.
    zeltoLoginCancelCallback.Raise();
  } else if (method == "ZeltoLogout") {
    zeltoLogoutCallback.Raise();
  } else if (method == "ZeltoPaySuccess") {
    zeltoPaySuccessCallback.Raise(text);
  } else if (method == "ZeltoPayFailed") {
    zeltoPayFailedCallback.Raise(text);
  } else if (method == "ZeltoPayCancel") {
    zeltoPayCancelCallback.Raise(text);
  } else {
    Log::Warning("NativeCallbackMgr: unknown message {0}", method);
  }
}

}  // namespace lk
