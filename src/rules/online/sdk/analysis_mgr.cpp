/*
 * Builds event names by joining a family prefix, a key and sometimes an id with underscores, then
 * passes them with their data to Send, the one way out to the SDK. Game load and diamond spending
 * events take the caller's data; the others get a single entry from GameIdData. Reward page and ad
 * button events share SendRewardFamily, which sends a total and a detailed event. The class keeps
 * no state of its own and reads the player from the running services at each call.
 */
#include "rules/online/sdk/analysis_mgr.h"

#include "foundation/util/log.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/online/sdk/zelto_sdk_mgr.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"

namespace lk {
namespace {

std::string Join(const std::string& a, const std::string& b) { return a + "_" + b; }

// Without the time service the player counts as not new, so no "NU_" copies are sent.
bool IsNewUser() { return TimeFilterSvr::INSTANCE != nullptr && TimeFilterSvr::INSTANCE->IsNewUser(); }

// Returns null for a result that has no summary name; the caller must test for that before using
// it.
const char* SummaryName(AdResultEnum result) {
  switch (result) {
    case AdResultEnum::LOAD_SUCCESS: return AnalysisMgr::LOAD_AD_SUCCESS_KEY;
    case AdResultEnum::LOAD_FAILED: return AnalysisMgr::LOAD_AD_FAILED_KEY;
    case AdResultEnum::PLAY_SUCCESS: return AnalysisMgr::PLAY_AD_SUCCESS_KEY;
    case AdResultEnum::SHOW: return AnalysisMgr::SHOW_AD_SUCCESS_KEY;
    default: return nullptr;
  }
}

}  // namespace

// The entry is present even when the user service is not running or has no data; its value is then
// an empty optional. The service is tested first because the other two calls go through it.
EventData AnalysisMgr::GameIdData(const std::string& dataKey) {
  std::optional<std::string> gameId;
  if (UserSvr::INSTANCE != nullptr && !UserSvr::INSTANCE->IsDataNull()) gameId = UserSvr::INSTANCE->Get().gameId;
  return EventData{{{dataKey, gameId}}};
}

// Without the SDK facade the event is dropped silently, even though the sender may already have
// logged its name.
void AnalysisMgr::Send(const std::string& name, const EventData& data) {
  if (SdkMgr::INSTANCE != nullptr) SdkMgr::INSTANCE->LogEvent(name, data);
}

void AnalysisMgr::SendGameLoadEvent(const AnalysisEvent& event, const EventData& eventData) {
  Send(Join(GAME_LOAD_KEY_PREFIX, event.key), eventData);
}

void AnalysisMgr::SendGameOperationEvent(const AnalysisEvent& event, const std::string& eventKey) {
  SendGameOperationEventByKey(event.key, eventKey);
}

void AnalysisMgr::SendGameOperationEventById(const AnalysisEvent& event, const std::string& id,
                                             const std::string& eventKey) {
  SendGameOperationEventByKeyAndId(event.key, id, eventKey);
}

void AnalysisMgr::SendGameOperationEventByKey(const std::string& key, const std::string& eventKey) {
  const std::string name = Join(GAME_OPERATION_KEY_PREFIX, key);
  Log::Info("eventName={0}", name);
  // An empty event key falls back to "deviceId" as the entry's key; the value is the game id in
  // both cases.
  Send(name, GameIdData(eventKey.empty() ? "deviceId" : eventKey));
}

void AnalysisMgr::SendGameOperationEventByKeyAndId(const std::string& key, const std::string& id,
                                                   const std::string& eventKey) {
  // Joined twice to append the id: "GameOperation", "UnlockTile" and "5" give
  // "GameOperation_UnlockTile_5".
  const std::string name = Join(Join(GAME_OPERATION_KEY_PREFIX, key), id);
  Log::Info("eventName={0}", name);
  Send(name, GameIdData(eventKey.empty() ? "deviceId" : eventKey));
}

void AnalysisMgr::SendDiamondConsumeEvent(const AnalysisEvent& event, const EventData& eventData) {
  const std::string name = Join(GOLD_CONSUME_KEY_PREFIX, event.key);
  Log::Info("eventName={0}", name);
  Send(name, eventData);
}

void AnalysisMgr::SendClickRewardDiamondBtnEvent(const AnalysisEvent& event) {
  // The name is "GoldConsume_EnableReward" whichever offer was clicked; the offer shows only as
  // the key of the data entry.
  const std::string name = Join(GOLD_CONSUME_KEY_PREFIX, OBTAIN_REWARD_KEY);
  Log::Info("send evenName={0}", name);
  Send(name, GameIdData(event.key));
}

// Sends the total first, then the detail. For "ShowRewardPage" and "TreasureBox" a new player
// sends "ShowRewardPage", "NU_ShowRewardPage", "ShowRewardPage_TreasureBox" and
// "NU_ShowRewardPage_TreasureBox"; others send only the two without "NU_".
void AnalysisMgr::SendRewardFamily(const char* summary, const AnalysisEvent& event) {
  const EventData data = GameIdData(event.key);
  // Read once, so that both names are treated alike.
  const bool newUser = IsNewUser();
  const std::string newUserPrefix = std::string(NEW_USER_KEY_PREFIX) + "_";
  for (const std::string& name : {std::string(summary), Join(summary, event.key)}) {
    Log::Info("send evenName={0}", name);
    Send(name, data);
    if (newUser) {
      Log::Info("send evenName={0}", newUserPrefix + name);
      Send(newUserPrefix + name, data);
    }
  }
}

void AnalysisMgr::SendShowRewardPageEvent(const AnalysisEvent& event) { SendRewardFamily(SHOW_REWARD_PAGE_KEY, event); }

void AnalysisMgr::SendShowRewardAdBtnEvent(const AnalysisEvent& event) { SendRewardFamily(SHOW_REWARD_AD_KEY, event); }

void AnalysisMgr::SendClickRewardAdBtnEvent(const AnalysisEvent& event) {
  SendRewardFamily(CLICK_REWARD_AD_KEY, event);
}

// Sends a total and a detailed event, such as "PlayAdSuccess" and "PlayAdSuccess_TreasureBox".
// Unlike the button events, these have no "NU_" copies, and their data key is "deviceId" instead
// of the offer's key.
void AnalysisMgr::SendAdCallbackEvent(const AnalysisEvent& event, AdResultEnum result) {
  const char* summary = SummaryName(result);
  // Must come before the summary is used, since Join and Send would build a std::string from a
  // null pointer.
  if (summary == nullptr) {
    Log::Warning("Unknown AD callback type.Skip to Send.");
    Log::Warning("Unknown AD callback type.");
    return;
  }
  const EventData summaryData = GameIdData("deviceId");
  Log::Info("Send summary AD callback event, name=[{0}], data=[{1}]", summary, ZeltoSdkMgr::EventDataText(summaryData));
  Send(summary, summaryData);
  const std::string single = Join(summary, event.key);
  const EventData singleData = GameIdData("deviceId");
  Log::Info("Send single AD callback event, name=[{0}], data=[{1}]", single, ZeltoSdkMgr::EventDataText(singleData));
  Send(single, singleData);
}

}  // namespace lk
