#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "presentation/ui/game_toast.h"
#include "presentation/ui/window_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "tests/screens/panels/panels_env.h"

namespace lk::test {

// The panels' home screen with a player of a chosen level and purse, for the exploration, handbook and business
// windows opened over it.
class ProgressPanelsEnv : public PanelsEnv {
 protected:
  // The player's record is stored before the start, as a late game's would be, so that nothing greets a level
  // that seems just reached.
  void StartAs(int level, int coin, int diamond) {
    Put("Service/user.json", fmt::format(R"({{"channel":"","coin":{1},"dataVersion":2,"diamond":{2},"exp":0,)"
                                         R"("gameId":"5d41402abc4b2a76b9719d911017c592","isBgmOn":true,)"
                                         R"("isEffectSoundOn":true,"languageEnum":1,"level":{0},"totalEarn":0}})",
                                         level, coin, diamond));
    Start();
    Wait(0.1);
  }
  template <class T>
  T* Open() {
    T* window = WindowMgr::INSTANCE->Show<T>();
    Wait(0.5);
    return window;
  }
  // Whether the first toast on screen holds this text.
  bool ToastShows(const std::string& text) {
    Node* node = driver->Find("GameToast");
    auto* toast = node != nullptr ? node->GetComponent<GameToast>() : nullptr;
    return toast != nullptr && toast->Text().find(text) != std::string::npos;
  }
  std::string Tr(const std::string& key) const { return Lookup(key); }
};

}  // namespace lk::test
