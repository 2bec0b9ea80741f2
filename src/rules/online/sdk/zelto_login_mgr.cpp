/*
 * Connects the SDK's login messages to the listeners of the current Login call. BindCallback must
 * have run for answers to arrive; Login then stores the two listeners and starts the native login.
 * A success or failure message takes the listeners out and runs the matching one, while a cancel
 * leaves them in place. Logout messages go to a separate event that outlives single logins.
 */
#include "rules/online/sdk/zelto_login_mgr.h"

#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "rules/online/sdk/native_callback_mgr.h"
#include "rules/online/sdk/zelto_native_bridge.h"

namespace lk {

namespace {
constexpr const char* kNoManualLogout = "泽尔托SDK不支持手动退出账号！";
}  // namespace

ZeltoLoginMgr::~ZeltoLoginMgr() {
  // The callback manager may already be gone at shutdown, in which case there is nothing left to
  // unregister from.
  if (bound && NativeCallbackMgr::INSTANCE != nullptr) {
    NativeCallbackMgr& receiver = *NativeCallbackMgr::INSTANCE;
    receiver.zeltoLoginSuccessCallback.RemoveOwner(this);
    receiver.zeltoLoginFailedCallback.RemoveOwner(this);
    receiver.zeltoLoginCancelCallback.RemoveOwner(this);
    receiver.zeltoLogoutCallback.RemoveOwner(this);
  }
}

void ZeltoLoginMgr::BindCallback() {
  if (NativeCallbackMgr::INSTANCE == nullptr) {
    Log::Error("ZeltoLoginMgr.BindCallback: no NativeCallbackMgr");
    return;
  }
  // A second registration would handle each message twice. The flag is set after the null check
  // above, so a call made too early can be repeated once the manager exists.
  if (bound) return;
  bound = true;
  NativeCallbackMgr& receiver = *NativeCallbackMgr::INSTANCE;
  receiver.zeltoLoginSuccessCallback.Add(this, &ZeltoLoginMgr::NativeZeltoLoginSuccessCallback);
  receiver.zeltoLoginFailedCallback.Add(this, &ZeltoLoginMgr::NativeZeltoLoginFailedCallback);
  receiver.zeltoLoginCancelCallback.Add(this, &ZeltoLoginMgr::NativeZeltoLoginCancelCallback);
  receiver.zeltoLogoutCallback.Add(this, &ZeltoLoginMgr::NativeZeltoLogoutCallback);
}

void ZeltoLoginMgr::Login(std::function<void(const PlatformUser&)> success,
                          std::function<void(const std::string&)> fail) {
  // An unanswered login is logged but does not stop the new one; the old listeners are overwritten
  // below and hear no answer.
  if (outerZeltoLoginSuccessCallback || outerZeltoLoginFailedCallback) {
    Log::Error("在回调结束后再调用登录ZeltoLogin");
  }
  outerZeltoLoginSuccessCallback = std::move(success);
  outerZeltoLoginFailedCallback = std::move(fail);
  ZeltoNativeBridge::ZeltoLogin();
}

void ZeltoLoginMgr::SetLogoutListener(std::function<void()> listener) {
  outerZeltoLogoutCallback.Add(this, std::move(listener));
}

void ZeltoLoginMgr::Logout(std::function<void()>, std::function<void(const std::string&)> fail) {
  Log::Warning(kNoManualLogout);
  // Manual logout ends in the failure callback, and the success callback is left unused. Real
  // logouts arrive through NativeZeltoLogoutCallback.
  if (fail) fail(kNoManualLogout);
}

void ZeltoLoginMgr::NativeZeltoLoginSuccessCallback(const std::string& text) {
  // Both listeners are moved to locals and the members cleared before either runs, so a listener
  // may call Login again without its new listeners being wiped. The explicit clearing matters
  // because a moved-from std::function is not guaranteed to be empty.
  auto success = std::move(outerZeltoLoginSuccessCallback);
  auto fail = std::move(outerZeltoLoginFailedCallback);
  ClearListeners();
  const std::optional<ZeltoUser> user = JsonUtil::ToObject<ZeltoUser>(text);
  if (!user) {
    // No account can be built from it; the caller hears of a failure rather than nothing at all.
    Log::Warning("ZeltoLoginSuccess without a readable account");
    if (fail) fail("login answer unreadable");
    return;
  }
  PlatformUser account;
  account.userName = user->userName;
  account.openid = user->uid;
  account.token = user->token;
  account.phoneActive = user->phoneActive;
  if (success) success(account);
}

void ZeltoLoginMgr::NativeZeltoLoginFailedCallback(const std::string& message) {
  // Taken out before the call for the same reason as in the success handler: the listener may
  // start a new login.
  auto fail = std::move(outerZeltoLoginFailedCallback);
  ClearListeners();
  if (fail) fail(message);
}

void ZeltoLoginMgr::NativeZeltoLoginCancelCallback() {
  // The login stays pending: the next Login replaces the listeners.
  if (outerZeltoLoginFailedCallback) outerZeltoLoginFailedCallback("user cancel login");
}

void ZeltoLoginMgr::NativeZeltoLogoutCallback() { outerZeltoLogoutCallback.Raise(); }

void ZeltoLoginMgr::ClearListeners() {
  outerZeltoLoginSuccessCallback = nullptr;
  outerZeltoLoginFailedCallback = nullptr;
}

}  // namespace lk
