#pragma once

#include "engine/scene/component.h"

namespace lk {

// The home scene's script: it runs every screen's set-up in the fixed order, then either starts the beginner
// tutorial and the opening story (a first play) or opens the window queue of a returning player.
class Home : public Component {
  LK_COMPONENT(Home)
 public:
  static inline Home* instance = nullptr;
  static constexpr float CHECK_NETWORK_DELAY = 3.0f;
  static constexpr const char* STORE_HELD_TOAST_KEY = "store_held_in_memory";

  // Tells the player, once a run, that the store takes no writes: at once in the home scene, else when it shows.
  static void NoticeStoreHeldInMemory();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void FirstTimeInit();
  void NonFirstTimeInit();
  void ShowNonFirstTimeWindowQueue();
  // The network check: it has nothing to do.
  void CheckNetwork() {}

 private:
  static void ShowPendingStoreNotice();
};

}  // namespace lk
