#pragma once

#include <functional>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/events/event.h"
#include "foundation/json/json_fields.h"
#include "rules/online/sdk/sdk_seams.h"

namespace lk {

// The login side of the SDK bridge: one login in flight at a time, answered by the SDK's success, failure or
// cancel message, and the logout listeners that every logout message runs.
class ZeltoLoginMgr : public ILoginMgr, public SingleInstance<ZeltoLoginMgr> {
 public:
  using SingleInstance<ZeltoLoginMgr>::INSTANCE;

  // The SDK's account as its login message writes it.
  struct ZeltoUser {
    std::string userName;
    std::string uid;
    std::string token;
    int phoneActive = -1;
    LK_JSON_FIELDS(ZeltoUser, userName, uid, token, phoneActive)
  };

  ZeltoLoginMgr() = default;
  ~ZeltoLoginMgr() override;

  void BindCallback() override;
  void Login(std::function<void(const PlatformUser&)> success, std::function<void(const std::string&)> fail) override;
  void SetLogoutListener(std::function<void()> listener) override;
  void Logout(std::function<void()> success, std::function<void(const std::string&)> fail) override;

  void NativeZeltoLoginSuccessCallback(const std::string& text);
  void NativeZeltoLoginFailedCallback(const std::string& message);
  void NativeZeltoLoginCancelCallback();
  void NativeZeltoLogoutCallback();

 private:
  void ClearListeners();

  std::function<void(const PlatformUser&)> outerZeltoLoginSuccessCallback;
  std::function<void(const std::string&)> outerZeltoLoginFailedCallback;
  Event<> outerZeltoLogoutCallback;
  bool bound = false;
};

}  // namespace lk
