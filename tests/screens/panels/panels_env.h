#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/storage/local_storage_util.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/game_toast.h"
#include "presentation/ui/window_mgr.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {

// The home screen with its top bar over every service on the real tables, as the progress windows see it: the
// pictures by name are there, and a test may store documents before the game starts (a late game, or the prepared
// level-20 save) and open windows through the pointer.
class PanelsEnv : public BoardEnv {
 protected:
  void Start() {
    BoardEnv::Start();
    if (TextureMgr::INSTANCE == nullptr) {
      engine->GetWorld().PersistentRoot().AddChild("TextureMgr").AddComponent<TextureMgr>();
    }
  }
  // Stores a document as the game would find it at start.
  static void Put(const std::string& key, const std::string& json) {
    ASSERT_TRUE(LocalStorageUtil::SaveStr(key, json));
  }
  // Stores the prepared level-20 save that the developer window loads.
  static void PutLateGame() {
    const std::filesystem::path folder = std::filesystem::path(LK_ASSET_DIR) / "FakeData/20/Service";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(file.path());
      std::stringstream text;
      text << in.rdbuf();
      Put("Service/" + file.path().filename().string(), text.str());
    }
  }
  template <class T>
  T* Window() const {
    Node* node = driver->Find(T::kTypeName);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  // Taps the middle of a node through the pointer, and lets the frame run.
  void TapNode(const Node* node) {
    ASSERT_NE(node, nullptr);
    driver->Tap(node->WorldRect().Center());
    Wait(0.05);
  }
  std::string Lookup(const std::string& key) const { return LocalizationMgr::INSTANCE.GetLocalizationText(key); }
  static std::string Stored(const std::string& key) { return LocalStorageUtil::LoadStr(key).value_or("<none>"); }
  bool Visible(const std::string& target) const { return driver->Find(target) != nullptr; }
  // The newest toast's text; empty when none shows.
  std::string ToastText() const {
    std::string text;
    if (WindowMgr::INSTANCE == nullptr || !WindowMgr::INSTANCE->layer1) {
      return text;
    }
    for (const auto& child : WindowMgr::INSTANCE->layer1->Children()) {
      if (auto* toast = child->GetComponent<GameToast>(); toast != nullptr && !child->DestroyQueued()) {
        text = toast->Text();
      }
    }
    return text;
  }
};

}  // namespace lk::test
