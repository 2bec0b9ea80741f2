/*
 * Forwards analytics events, with their data turned into JSON text, and the quit notice to the
 * native bridge.
 */
#include "rules/online/sdk/zelto_sdk_mgr.h"

#include "foundation/json/json_util.h"
#include "rules/online/sdk/zelto_native_bridge.h"

namespace lk {

std::string ZeltoSdkMgr::EventDataText(const EventData& eventData) {
  // Checked first because absent data must not be dereferenced below.
  if (!eventData) return "null";
  return JsonUtil::ToString(*eventData);
}

void ZeltoSdkMgr::LogEvent(const std::string& eventName, const EventData& eventData) {
  ZeltoNativeBridge::LogEvent(eventName, EventDataText(eventData));
}

void ZeltoSdkMgr::OnAppQuit() { ZeltoNativeBridge::OnAppQuit(); }

}  // namespace lk
