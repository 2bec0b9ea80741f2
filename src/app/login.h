#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/action_queue.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/localization/language_enum.h"
#include "rules/online/server/server_dtos.h"

namespace lk {

class Button;
class Image;
class Node;

// The login scene brings everything up to date before the game runs. The first time in a run it starts the
// clients, the store, the device id, payment and the SDK and loads the tables; every time it runs five steps:
// login through the SDK and the game server, the server's backup and the services, the product list, the paid
// orders, and the final set-up that moves on to "Home". A failed step shows a toast and an enter button that runs
// the steps again from the one that failed. A logout reported by the SDK brings the player back here.
class Login : public Component {
  LK_COMPONENT(Login)
 public:
  static constexpr float beginLoadingProgress = 0.1f;
  static constexpr float increaseProgress = 0.01f;
  static constexpr float minRandomLoadingProgress = 0.85f;
  static constexpr float maxRandomLoadingProgress = 0.98f;
  // Shown before any language table is loaded, so it is the same in every language.
  static constexpr const char* LOAD_FAIL_TOAST = "请检查网络或稍后重试";

  static inline int REAL_INIT_NUMBER = 0;
  static inline Login* instance = nullptr;

  Login() { WantUpdates(UPDATE); }

  void Bind(Binder& bind) override;
  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

  void LoadFail(int code, const std::string& msg);
  void OnClickEnterGame();
  static void OnLogout();
  static std::int64_t GetLoadingTimeMs(std::int64_t elapsedMs);

  bool IsGameFirstTimeInit() const { return REAL_INIT_NUMBER < 2; }
  const ActionQueue* Queue() const { return loadQueue.get(); }

 private:
  void RealInit();
  void GameFirstTimeInit();
  void GameNonFirstTimeInit();
  void StartLoad();
  ActionQueue::Step LoginAction();
  ActionQueue::Step LoadGameDataAction();
  ActionQueue::Step GetProductListAction();
  ActionQueue::Step CheckUnfinishedTraderOrderAction();
  void FinallyInit();
  void ReportUserLogin();
  void UserNonFirstTimePlayInit();
  void ReportInitFinish();
  void GlobalMgrPostInit();
  std::int64_t TickMs() const;
  // Wraps a callback so that it does nothing once this scene is gone.
  template <class F>
  auto Guarded(F f);

  Handle<Image> phoneBg;
  Handle<Image> padBg;
  Handle<Button> enterGameBtn;
  Handle<Node> progressBar;
  Handle<Image> progressBarImage;

  static inline std::int64_t startInitTime = 0;
  float waitProgress = 0.9f;
  std::optional<LoginDTO> userLoginDto;
  std::unique_ptr<ActionQueue> loadQueue;
  // Read before a first play's import, which may bring another language with it.
  std::optional<LanguageEnum> firstPlayLanguage;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace lk
