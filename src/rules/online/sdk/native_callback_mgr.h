#pragma once

#include <string>

#include "engine/core/single_instance.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace lk {

// Receives the SDK's login and payment messages and hands each to its listeners. It lives for the whole run, on
// the node that survives scene loads, so the handlers that the bridge adds once keep working in every scene.
class NativeCallbackMgr : public Component, public SingleInstance<NativeCallbackMgr> {
  LK_COMPONENT(NativeCallbackMgr)
 public:
  using SingleInstance<NativeCallbackMgr>::INSTANCE;
  // The receiver's name on the bridge.
  static constexpr const char* RECEIVER = "NativeCallbackMgr";

  Event<const std::string&> zeltoLoginSuccessCallback;
  Event<const std::string&> zeltoLoginFailedCallback;
  Event<> zeltoLogoutCallback;
  Event<> zeltoLoginCancelCallback;
  Event<const std::string&> zeltoPaySuccessCallback;
  Event<const std::string&> zeltoPayFailedCallback;
  Event<const std::string&> zeltoPayCancelCallback;

  void Awake() override;
  void OnDestroy() override;

  // One message from the SDK, by its method name.
  void OnMessage(const std::string& method, const std::string& text);
};

}  // namespace lk
