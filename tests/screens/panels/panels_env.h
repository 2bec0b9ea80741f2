#pragma once

#include <string>

#include "engine/scene/node.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/game_toast.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/profile/user_svr.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {

// The home screen's lower half with a player of a chosen level and purse, for the panels opened over it.
class PanelsEnv : public BoardEnv {
 protected:
  void StartAs(int level, int coin, int diamond) {
    Start();
    engine->GetWorld().PersistentRoot().AddChild("TextureMgr").AddComponent<TextureMgr>();
    UserData data = game->userSvr.Get();
    data.level = level;
    data.coin = coin;
    data.diamond = diamond;
    game->userSvr.Recovery(data);
    UserEventHolder::ON_LEVEL_CHANGE.Raise(level);
    Wait(0.1);
  }
  template <class T>
  T* Open() {
    T* window = WindowMgr::INSTANCE->Show<T>();
    Wait(0.5);
    return window;
  }
  bool Visible(const std::string& target) {
    Node* node = driver->Find(target);
    return node != nullptr && node->ActiveInHierarchy();
  }
  // Whether a toast with this text is on screen.
  bool ToastShows(const std::string& text) {
    Node* node = driver->Find("GameToast");
    auto* toast = node != nullptr ? node->GetComponent<GameToast>() : nullptr;
    return toast != nullptr && toast->Text().find(text) != std::string::npos;
  }
  std::string Tr(const std::string& key) { return LocalizationMgr::INSTANCE.GetLocalizationText(key); }
};

}  // namespace lk::test
