#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/problems.h"
#include "engine/widgets/button.h"
#include "rules/online/sdk/native_bridge.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/online/sdk/zelto_ad_mgr.h"
#include "rules/records/service/main_svr.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {

// The home screen of BoardEnv with the SDK's advertisement side behind the game's facade: the device side says
// whether a video is ready and records what was asked, and the test plays the SDK's answers.
class OffersEnv : public BoardEnv {
 protected:
  void SetUp() override {
    BoardEnv::SetUp();
    MainSvr::ENVIRONMENT = EnvironmentEnum::PROD;
    NativeBridge::Install([this](const std::string&, const std::string& method, const std::vector<std::string>& args) {
      calls.push_back(method + (args.empty() ? "" : ":" + args.back()));
      return method == "isRewardAdLoaded" ? std::string(adReady ? "true" : "false") : std::string();
    });
  }
  void TearDown() override {
    sdk.reset();
    BoardEnv::TearDown();
  }
  void StartHome() {
    Start();
    Node& persistent = engine->GetWorld().PersistentRoot();
    persistent.AddChild("ZeltoAdMgr").AddComponent<ZeltoAdMgr>();
    sdk = std::make_unique<SdkMgr>();
    Problems::Clear();
  }
  // The SDK's answers to the video that is showing.
  void AdMessage(const std::string& text) {
    NativeBridge::Deliver(ZeltoAdMgr::RECEIVER, "RewardAdCallback", text);
    Wait(0.05);
  }
  void AdWatched() {
    AdMessage("SHOW");
    AdMessage("PLAY_SUCCESS");
    AdMessage("CLOSE");
  }
  int VideosAsked() const {
    int count = 0;
    for (const std::string& call : calls) count += call.rfind("showRewardAd", 0) == 0 ? 1 : 0;
    return count;
  }
  bool Shown(const std::string& target) { return driver->Find(target) != nullptr; }
  std::size_t Errors() const {
    return Problems::Count(ProblemKind::ERROR) + Problems::Count(ProblemKind::EXCEPTION) +
           Problems::Count(ProblemKind::MISSING_TEXT) + Problems::Count(ProblemKind::MISSING_ASSET);
  }
  std::string ProblemList() const {
    std::string all;
    for (const auto& entry : Problems::All()) all += entry.what + "\n";
    return all;
  }
  template <class T>
  T* Open() {
    T* window = WindowMgr::INSTANCE->Show<T>();
    Wait(0.4);
    return window;
  }
  // The open window of that type, or null.
  template <class T>
  T* Window() {
    Node* node = driver->Find(T::kTypeName);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  bool Active(const std::string& target) {
    Node* node = driver->Find(target);
    return node != nullptr;
  }
  int Diamonds() const { return game->userSvr.GetDiamond(); }
  int Coins() const { return game->userSvr.GetCoin(); }

  bool adReady = true;
  std::vector<std::string> calls;
  std::unique_ptr<SdkMgr> sdk;
};

}  // namespace lk::test
