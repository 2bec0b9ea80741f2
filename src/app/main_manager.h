#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace lk {

// The application manager: it lives for the whole run and is the one place where scenes are switched. It
// remembers the scene last asked for, which the clock reads to act only in "Home".
class MainManager : public Component {
  LK_COMPONENT(MainManager)
 public:
  static constexpr const char* INIT = "Init";
  static constexpr const char* LOGIN = "Login";
  static constexpr const char* HOME = "Home";

  static inline MainManager* instance = nullptr;
  // The scene passed to the last GoToScene; empty until the first call.
  static inline std::optional<std::string> CUR_SCENE;
  // Whether the release build's logger stays on (playtest keeps its log).
  static inline bool keepReleaseLog = false;

  void Awake() override;
  void OnDestroy() override;

  // Without an application manager the run goes back to "Init".
  static void Init();
  static void GoInit() { GoToScene(INIT); }
  static void GoLogin() { GoToScene(LOGIN); }
  static void GoHome() { GoToScene(HOME); }
  // Switches at the end of the frame; CUR_SCENE changes at once.
  static void GoToScene(const std::string& sceneName);
  static bool IsInitScene() { return CUR_SCENE == INIT; }
  static bool IsHomeScene() { return CUR_SCENE == HOME; }
  static void QuitApp();
  static void Reset();
};

}  // namespace lk
