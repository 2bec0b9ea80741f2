#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/single_instance.h"
#include "foundation/json/json_fields.h"
#include "rules/online/sdk/sdk_seams.h"

namespace lk {

// The analytics side of the SDK bridge and its quit hook.
class ZeltoSdkMgr : public IAnalysisMgr, public SingleInstance<ZeltoSdkMgr> {
 public:
  using SingleInstance<ZeltoSdkMgr>::INSTANCE;

  // The SDK's payment success message.
  struct ZeltoPaySuccessInfo {
    int paytype = 0;
    int mentId = 0;
    int status = 0;
    std::int64_t serverId = 0;
    std::int64_t money = 0;
    std::string orderId;
    std::string goods;
    std::string ext;
    LK_JSON_FIELDS(ZeltoPaySuccessInfo, paytype, mentId, status, serverId, money, orderId, goods, ext)
  };

  void Init(std::function<void()> complete) override {
    if (complete) complete();
  }
  void LogEvent(const std::string& eventName, const EventData& eventData) override;
  void OnUserLogin() {}
  void OnAppQuit();

  // The data as the SDK receives it: a JSON object of its pairs, or "null".
  static std::string EventDataText(const EventData& eventData);
};

}  // namespace lk
