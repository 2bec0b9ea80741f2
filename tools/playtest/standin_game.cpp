// The game as playtest runs it: the real application with its stand-ins, whose data lie in the stand-in folder,
// and the commands that steer them: sdk, server and requests.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/main_manager.h"
#include "engine/core/engine.h"
#include "engine/core/time_source.h"
#include "engine/net/http_client.h"
#include "engine/platform/game.h"
#include "engine/platform/settings.h"
#include "engine/scene/component_registry.h"
#include "play_command.h"
#include "rules/online/sdk/native_bridge.h"
#include "standin/sdk/standin_sdk.h"
#include "standin/standin_game_server.h"
#include "standin/standin_host.h"
#include "standin/standin_world.h"
#include "standin_control.h"

namespace lk {
namespace {

class PlaytestGame;
// Set and cleared by PlaytestGame's constructor and destructor. It stays null while a scene plays
// alone, so each use checks it first.
PlaytestGame* current = nullptr;
std::filesystem::path standinFolder;

class PlaytestGame : public Game {
 public:
  explicit PlaytestGame(const GameContext& context) : world(Options(context)) {
    current = this;
    // The world is already built here, as a member initialised before this body, so its URLs can
    // be handed to the application.
    AppOutside outside{world.ServerUrl(), world.ReportUrl(),
                       [this](const std::string& cls, const std::string& method, const std::vector<std::string>& args) {
                         return world.Call(cls, method, args);
                       }};
    app = std::make_unique<Application>(context, std::move(outside));
    // Attach takes the engine, which exists only once the application is built, so this can't move
    // above it.
    world.Attach(
        app->GetEngine(),
        [](const std::string& receiver, const std::string& method, const std::string& text) {
          NativeBridge::Deliver(receiver, method, text);
        },
        [] { MainManager::QuitApp(); });
    // Finished requests pile up in `http` until the `requests` command reports and empties it.
    app->GetEngine().Http().onFinished.Add(this, [this](const HttpRecord& record) { http.push_back(record); });
    // The store opens now rather than in the first scene, so that `put` and `doc` work before the first frame.
    app->InitStore();
  }
  ~PlaytestGame() override {
    // Detach comes first, while the engine given to Attach still exists. The application is then
    // destroyed by hand because, left to member order, `http` would go before it, although the
    // application's request callback writes there.
    world.Detach();
    app.reset();
    current = nullptr;
  }
  Engine& GetEngine() override { return app->GetEngine(); }
  void Quit() override { app->Quit(); }
  std::string SceneName() const override { return app->SceneName(); }
  std::vector<std::string> OpenWindows() const override { return app->OpenWindows(); }

  // Declared before `app` so that it is built first and destroyed last; the application's call
  // handler uses it.
  StandinWorld world;
  std::unique_ptr<Application> app;
  std::vector<HttpRecord> http;

 private:
  static StandinWorldOptions Options(const GameContext& context) {
    StandinWorldOptions options;
    // The folder is read once, while the world is being built, so a later UseFolder counts only
    // for the next game.
    options.dataFolder = standinFolder.empty() ? context.dataDir / "standin" : standinFolder;
    options.catalogFolder = context.assetRoot / "standin";
    options.appSecret = context.settings.appSecret;
    options.serverUrl = context.settings.serverUrl;
    options.reportUrl = context.settings.reportUrl;
    // The clock keeps this address and reads the time at each call, so the time source must
    // outlive the world.
    const TimeSource* time = &context.time;
    options.clock = [time] { return time->WallMs(); };
    return options;
  }
};

LK_REGISTER_GAME("lantern-kitchen", 20, [](const GameContext& context) -> std::unique_ptr<Game> {
  // playtest --scene plays that scene alone, without the game.
  const char* scene = std::getenv("LK_FIRST_SCENE");
  // An unset and an empty variable both mean the whole game. With a scene alone no PlaytestGame is
  // made, so the sdk, server and requests commands fail with Current's error.
  if (scene != nullptr && scene[0] != '\0') return std::make_unique<SceneGame>(context, scene);
  return std::make_unique<PlaytestGame>(context);
});

// Guarantees a game whose Sdk() is not null, so callers dereference that without a check. It
// promises nothing about Host(), which `server` checks itself.
PlaytestGame& Current() {
  if (current == nullptr || current->world.Sdk() == nullptr)
    throw PlayError("the game with its stand-ins is not running");
  return *current;
}

StandinAdOutcome AdOutcome(const std::string& word) {
  if (word == "complete") return StandinAdOutcome::COMPLETE;
  if (word == "skip") return StandinAdOutcome::SKIP;
  if (word == "fail") return StandinAdOutcome::FAIL;
  if (word == "none") return StandinAdOutcome::NONE;
  if (word == "ask") return StandinAdOutcome::ASK;
  throw PlayError("sdk ad takes complete, skip, fail, none or ask");
}

StandinPayOutcome PayOutcome(const std::string& word) {
  if (word == "ok") return StandinPayOutcome::OK;
  if (word == "cancel") return StandinPayOutcome::CANCEL;
  if (word == "fail") return StandinPayOutcome::FAIL;
  if (word == "ask") return StandinPayOutcome::ASK;
  throw PlayError("sdk pay takes ok, cancel, fail or ask");
}

// The first word picks what to change and the second gives the value; `logout` needs no second
// word. Words are checked before the SDK is touched, so a rejected command changes nothing.
LK_PLAY_COMMAND("sdk", [](PlayContext&, const PlayArgs& a) -> nlohmann::json {
  StandinSdk& sdk = *Current().world.Sdk();
  const std::string& what = a.At(0, "what the SDK is told");
  if (what == "login") {
    const std::string& outcome = a.At(1, "ok or fail");
    if (outcome == "ok") {
      sdk.SetLoginOutcome(StandinLoginOutcome::OK);
    } else if (outcome == "fail") {
      sdk.SetLoginOutcome(StandinLoginOutcome::FAIL);
    } else if (outcome == "cancel") {
      sdk.SetLoginOutcome(StandinLoginOutcome::CANCEL);
    } else {
      throw PlayError("sdk login takes ok, fail or cancel");
    }
  } else if (what == "ad") {
    sdk.SetAdOutcome(AdOutcome(a.At(1, "an advertisement outcome")));
  } else if (what == "pay") {
    sdk.SetPayOutcome(PayOutcome(a.At(1, "a payment outcome")));
  } else if (what == "logout") {
    sdk.Logout();
  } else if (what == "account") {
    sdk.SetAccount(a.At(1, "an account name"));
  } else {
    throw PlayError("sdk takes login, ad, pay, logout or account");
  }
  // This is a null JSON value, not an empty object: the command has no members to add.
  return {};
});

LK_PLAY_COMMAND("server", [](PlayContext&, const PlayArgs& a) -> nlohmann::json {
  StandinHost* host = Current().world.Host();
  if (host == nullptr) throw PlayError("an outside server cannot be switched");
  const std::string& what = a.At(0, "up or down");
  if (what == "down") {
    host->Stop();
  } else if (what == "up") {
    host->Start();
  } else {
    throw PlayError("server takes up or down");
  }
  return {};
});

// Reports the HTTP requests finished since the last `requests`, along with the SDK calls taken
// from the world.
LK_PLAY_COMMAND("requests", [](PlayContext&, const PlayArgs&) -> nlohmann::json {
  PlaytestGame& game = Current();
  nlohmann::json http = nlohmann::json::array();
  for (const HttpRecord& record : game.http) {
    std::string path = record.url;
    const std::size_t scheme = path.find("://");
    if (scheme != std::string::npos) {
      const std::size_t slash = path.find('/', scheme + 3);
      path = slash == std::string::npos ? "/" : path.substr(slash);
    }
    path = path.substr(0, path.find('?'));
    http.push_back({{"method", record.method}, {"path", path}, {"status", record.status}});
  }
  // Emptied once copied, so that each request is reported a single time.
  game.http.clear();
  nlohmann::json sdk = nlohmann::json::array();
  for (const StandinSdkCall& call : game.world.Sdk()->TakeCalls()) {
    sdk.push_back({{"call", call.call}, {"args", call.args}});
  }
  return {{"http", http}, {"sdk", sdk}};
});

}  // namespace

void StandinControl::RandomOutcome(int which) {
  if (current == nullptr || current->world.Sdk() == nullptr) return;
  StandinSdk& sdk = *current->world.Sdk();
  static constexpr StandinAdOutcome kAds[] = {StandinAdOutcome::ASK, StandinAdOutcome::COMPLETE, StandinAdOutcome::SKIP,
                                              StandinAdOutcome::FAIL};
  static constexpr StandinPayOutcome kPays[] = {StandinPayOutcome::ASK, StandinPayOutcome::OK,
                                                StandinPayOutcome::CANCEL, StandinPayOutcome::FAIL};
  // 0 to 3 pick an advertisement outcome and 4 to 7 a payment one: 5 gives kPays[1], which is OK.
  // Larger numbers wrap within the payments, so 9 gives OK too. `which` must not be negative, as
  // it indexes kAds directly.
  if (which < 4) {
    sdk.SetAdOutcome(kAds[which]);
  } else {
    sdk.SetPayOutcome(kPays[(which - 4) % 4]);
  }
}

void StandinControl::UseFolder(std::filesystem::path folder) { standinFolder = std::move(folder); }

// The pointer comes from the current game's world, so ask again after a restart instead of keeping
// it.
StandinGameServer* StandinControl::GameServer() {
  if (current == nullptr || current->world.Host() == nullptr) return nullptr;
  return &current->world.Host()->GameServer();
}

}  // namespace lk
