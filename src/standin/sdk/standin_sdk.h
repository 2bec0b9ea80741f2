#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace lk {

class Engine;
class Node;
class StandinUuidStorage;
struct SheetTexts;

// What the stand-in SDK does when asked, from now on.
enum class StandinLoginOutcome { OK, FAIL, CANCEL };
enum class StandinAdOutcome { ASK, COMPLETE, SKIP, FAIL, NONE };
enum class StandinPayOutcome { ASK, OK, CANCEL, FAIL };

struct StandinSdkOptions {
  // The game's messages back: receiver, method, text. Called on the main thread, never inside a call.
  std::function<void(const std::string& receiver, const std::string& method, const std::string& text)> send;
  // Where a payment is reported: the game server's base URL, which answers "/standin/pay".
  std::string serverUrl;
  // The signing secret, from which the publisher's login tokens are derived.
  std::string appSecret;
  // The device-id store, kept apart from the game's store.
  StandinUuidStorage* uuidStorage = nullptr;
  // Leaves the application, once the player has confirmed.
  std::function<void()> quitApp;
};

// One call as it reached the stand-in SDK.
struct StandinSdkCall {
  std::string call;
  std::vector<std::string> args;
};

// Stands in for the publisher's SDK behind the game's bridge. It accepts every call the game makes, answers later
// on the main thread, and shows its advertisement, payment and quit sheets in the game's style, each saying that
// it is a stand-in and that no money is taken. Its login needs no tap; its banner takes no taps. What each kind
// of call answers can be chosen, for scripts and tests.
class StandinSdk : public Object {
 public:
  static constexpr double ANSWER_DELAY_SECONDS = 0.1;
  static constexpr const char* SHEET_TEMPLATE = "Prefab/Standin/SdkSheet";
  static constexpr const char* BANNER_TEMPLATE = "Prefab/Standin/SdkBanner";

  StandinSdk(Engine& engine, StandinSdkOptions options);
  ~StandinSdk() override;

  // The device side of the bridge: a class (or object) name, a method and text arguments.
  std::string Call(const std::string& className, const std::string& method, const std::vector<std::string>& args);

  void SetLoginOutcome(StandinLoginOutcome outcome) { loginOutcome = outcome; }
  void SetAdOutcome(StandinAdOutcome outcome);
  void SetPayOutcome(StandinPayOutcome outcome) { payOutcome = outcome; }
  // Later logins are this account's; nobody is logged out.
  void SetAccount(std::string name) { account = std::move(name); }
  const std::string& Account() const { return account; }
  void Logout();

  // The calls since the last time this was asked.
  std::vector<StandinSdkCall> TakeCalls();
  // Every event logged so far: name and data text.
  const std::vector<std::pair<std::string, std::string>>& Events() const { return events; }
  bool RewardAdLoaded() const { return rewardLoaded; }

 private:
  void Later(std::function<void()> action);
  void Send(const std::string& receiver, const std::string& method, const std::string& text);
  void Login();
  void LoadAd(const char* method, bool* loaded);
  void ShowRewardAd();
  void ShowFullScreenAd();
  void ShowBanner();
  void HideBanner();
  void Pay(const std::vector<std::string>& args);
  void ReportPaid(const std::string& orderId, const std::string& goods, const std::string& price);
  void AskQuit();
  // Shows a sheet; exactly one of the two actions runs, once.
  void ShowSheet(const SheetTexts& texts, const std::function<void()>& onFinish, const std::function<void()>& onCancel);

  Engine& engine;
  StandinSdkOptions options;
  StandinLoginOutcome loginOutcome = StandinLoginOutcome::OK;
  StandinAdOutcome adOutcome = StandinAdOutcome::ASK;
  StandinPayOutcome payOutcome = StandinPayOutcome::ASK;
  std::string account = "player";
  bool rewardLoaded = false;
  bool fullScreenLoaded = false;
  Handle<Node> sheet;
  Handle<Node> banner;
  std::vector<StandinSdkCall> calls;
  std::vector<std::pair<std::string, std::string>> events;
};

}  // namespace lk
