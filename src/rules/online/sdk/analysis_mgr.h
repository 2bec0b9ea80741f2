#pragma once

#include <string>

#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/sdk_seams.h"

namespace lk {

// Names analytics events by family and key, gives each one data entry with the player's game id, and sends them
// through the SDK facade. A new player (first login today) also sends copies prefixed "NU_" of the page and
// button events. Nothing is queued or retried.
class AnalysisMgr {
 public:
  static constexpr const char* GAME_LOAD_KEY_PREFIX = "GameLoad";
  static constexpr const char* GAME_OPERATION_KEY_PREFIX = "GameOperation";
  static constexpr const char* GOLD_CONSUME_KEY_PREFIX = "GoldConsume";
  static constexpr const char* NEW_USER_KEY_PREFIX = "NU";
  static constexpr const char* SHOW_REWARD_PAGE_KEY = "ShowRewardPage";
  static constexpr const char* SHOW_REWARD_AD_KEY = "ShowRewardAd";
  static constexpr const char* CLICK_REWARD_AD_KEY = "ClickRewardAd";
  static constexpr const char* LOAD_AD_SUCCESS_KEY = "LoadAdSuccess";
  static constexpr const char* LOAD_AD_FAILED_KEY = "LoadAdFailed";
  static constexpr const char* SHOW_AD_SUCCESS_KEY = "ShowAdSuccess";
  static constexpr const char* PLAY_AD_SUCCESS_KEY = "PlayAdSuccess";
  static constexpr const char* OBTAIN_REWARD_KEY = "EnableReward";

  static void SendGameLoadEvent(const AnalysisEvent& event, const EventData& eventData);
  static void SendGameOperationEvent(const AnalysisEvent& event, const std::string& eventKey);
  static void SendGameOperationEventById(const AnalysisEvent& event, const std::string& id,
                                         const std::string& eventKey);
  static void SendDiamondConsumeEvent(const AnalysisEvent& event, const EventData& eventData);
  static void SendClickRewardDiamondBtnEvent(const AnalysisEvent& event);
  static void SendShowRewardPageEvent(const AnalysisEvent& event);
  static void SendShowRewardAdBtnEvent(const AnalysisEvent& event);
  static void SendClickRewardAdBtnEvent(const AnalysisEvent& event);
  static void SendAdCallbackEvent(const AnalysisEvent& event, AdResultEnum result);

  // The same by key, for the layers that know only the key.
  static void SendGameOperationEventByKey(const std::string& key, const std::string& eventKey);
  static void SendGameOperationEventByKeyAndId(const std::string& key, const std::string& id,
                                               const std::string& eventKey);

 private:
  static void SendRewardFamily(const char* summary, const AnalysisEvent& event);
  static EventData GameIdData(const std::string& dataKey);
  static void Send(const std::string& name, const EventData& data);
};

}  // namespace lk
