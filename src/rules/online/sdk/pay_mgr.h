#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/single_instance.h"

namespace lk {

using PayCallback = std::function<void(const std::string&)>;

// The SDK's payment sheet for one order; the verdict comes back as a success, failure or cancel message. The
// listeners of the payment last started hear every later verdict.
class ZeltoPayMgr {
 public:
  static constexpr const char* ANDROID_CLASS = "com.quilloraapp.rindlekit.ZeltoPayMgr";

  ~ZeltoPayMgr();
  void Init();
  void Pay(const std::string& orderId, const std::string& itemId, const std::string& itemName, std::int64_t price,
           const std::string& etcJsonStr, PayCallback success, PayCallback failed, PayCallback cancel);

  void NativePaySuccessCallback(const std::string& text);
  void NativePayFailedCallback(const std::string& message);
  void NativePayCancelCallback(const std::string& message);

 private:
  PayCallback outerPaySuccessCallback;
  PayCallback outerPayFailedCallback;
  PayCallback outerPayCancelCallback;
  bool bound = false;
};

// Where the mall's real-money purchases are paid: the SDK's sheet on the device, or at once in the editor. The
// order itself is settled with the game server by the caller.
class PayMgr : public SingleInstance<PayMgr> {
 public:
  using SingleInstance<PayMgr>::INSTANCE;

  PayMgr();
  ~PayMgr();

  void Init();
  // The SDK receives the item's name before its id.
  void ZeltoPay(const std::string& orderId, const std::string& itemId, const std::string& itemName, std::int64_t price,
                const std::string& etcJsonStr, const PayCallback& success, PayCallback failed, PayCallback cancel);

 private:
  std::unique_ptr<ZeltoPayMgr> zeltoPayMgr;
  bool hasInit = false;
};

}  // namespace lk
