/*
 * Starts a payment through the bridge and routes its verdict back. Pay stores three listeners and
 * sends the order out; the verdict arrives later as an event of NativeCallbackMgr and reaches the
 * stored listener through the matching Native method. PayMgr stands in front and picks the path by
 * platform. Init must come before a payment on the device, since without the subscriptions no
 * verdict gets back to the listeners.
 */
#include "rules/online/sdk/pay_mgr.h"

#include <utility>

#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "rules/online/sdk/native_bridge.h"
#include "rules/online/sdk/native_callback_mgr.h"
#include "rules/online/sdk/platform.h"
#include "rules/online/sdk/zelto_sdk_mgr.h"

namespace lk {

ZeltoPayMgr::~ZeltoPayMgr() {
  // The events belong to another object that may already be gone, hence the null test. A
  // subscription left behind would call into a destroyed ZeltoPayMgr.
  if (bound && NativeCallbackMgr::INSTANCE != nullptr) {
    NativeCallbackMgr::INSTANCE->zeltoPaySuccessCallback.RemoveOwner(this);
    NativeCallbackMgr::INSTANCE->zeltoPayFailedCallback.RemoveOwner(this);
    NativeCallbackMgr::INSTANCE->zeltoPayCancelCallback.RemoveOwner(this);
  }
}

void ZeltoPayMgr::Init() {
  if (bound) return;
  if (NativeCallbackMgr::INSTANCE == nullptr) {
    Log::Error("ZeltoPayMgr.Init: no NativeCallbackMgr");
    return;
  }
  // Set only once the instance is known to exist, so a call that came too early leaves this object
  // free to bind later. Once set, a second call cannot subscribe again and hand the listener each
  // verdict twice.
  bound = true;
  NativeCallbackMgr::INSTANCE->zeltoPaySuccessCallback.Add(this, &ZeltoPayMgr::NativePaySuccessCallback);
  NativeCallbackMgr::INSTANCE->zeltoPayFailedCallback.Add(this, &ZeltoPayMgr::NativePayFailedCallback);
  NativeCallbackMgr::INSTANCE->zeltoPayCancelCallback.Add(this, &ZeltoPayMgr::NativePayCancelCallback);
}

void ZeltoPayMgr::Pay(const std::string& orderId, const std::string& itemId, const std::string& itemName,
                      std::int64_t price, const std::string& etcJsonStr, PayCallback success, PayCallback failed,
                      PayCallback cancel) {
  // Stored before the call goes out, so that a verdict delivered during the call itself already
  // finds the listeners of this payment.
  outerPaySuccessCallback = std::move(success);
  outerPayFailedCallback = std::move(failed);
  outerPayCancelCallback = std::move(cancel);
  NativeBridge::Call(ANDROID_CLASS, "zeltoPay",
                     {NativeBridge::ACTIVITY, orderId, itemId, itemName, std::to_string(price), etcJsonStr});
}

void ZeltoPayMgr::NativePaySuccessCallback(const std::string& text) {
  // Read only to log a malformed message; the listener gets the text as it came.
  JsonUtil::ToObject<ZeltoSdkMgr::ZeltoPaySuccessInfo>(text);
  // Calling an empty std::function throws, so the test lets a caller leave a listener out.
  if (outerPaySuccessCallback) outerPaySuccessCallback(text);
}

void ZeltoPayMgr::NativePayFailedCallback(const std::string& message) {
  if (outerPayFailedCallback) outerPayFailedCallback(message);
}

void ZeltoPayMgr::NativePayCancelCallback(const std::string& message) {
  if (outerPayCancelCallback) outerPayCancelCallback(message);
}

PayMgr::PayMgr() : zeltoPayMgr(std::make_unique<ZeltoPayMgr>()) {}

PayMgr::~PayMgr() = default;

void PayMgr::Init() {
  if (hasInit) return;
  hasInit = true;
  if (Platform::IsAndroid()) zeltoPayMgr->Init();
}

// success comes as a const reference and is copied into Pay, because the editor branch may still
// call it afterwards; a moved one could be empty by then.
void PayMgr::ZeltoPay(const std::string& orderId, const std::string& itemId, const std::string& itemName,
                      std::int64_t price, const std::string& etcJsonStr, const PayCallback& success, PayCallback failed,
                      PayCallback cancel) {
  if (Platform::IsAndroid() && zeltoPayMgr) {
    // The device side takes the item's name before its id.
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    zeltoPayMgr->Pay(orderId, itemName, itemId, price, etcJsonStr, success, std::move(failed), std::move(cancel));
  }
  // The editor answers before this method returns, so the caller must have its order state ready
  // beforehand. The text is a fixed marker, not the JSON that a device's success message carries.
  if (Platform::IsEditor() && success) {
    success("test success");
  }
}

}  // namespace lk
