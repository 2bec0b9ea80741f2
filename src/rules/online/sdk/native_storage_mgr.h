#pragma once

#include <optional>
#include <string>

#include "engine/core/single_instance.h"

namespace lk {

// The device's unique-id store, a class of the maker's device library reached through the bridge.
class UUIDStorageNativeBridge {
 public:
  static constexpr const char* ANDROID_UUID_STORAGE_CLASS_NAME = "com.quilloraapp.util.UUIDStorage";
  static void Init(const std::string& iOSChainGroup);
  static std::string GetUUID();
  static void SaveUUID(const std::string& uuid);
};

// The device game id that every server request carries. It comes from the stored player record, else from the
// device's id store (which outlives a deleted saved game), else it is made new; the server's login replaces it.
class NativeStorageMgr : public SingleInstance<NativeStorageMgr> {
 public:
  using SingleInstance<NativeStorageMgr>::INSTANCE;
  static constexpr std::size_t MAX_GAME_ID_LENGTH = 100;

  void Init();
  const std::string& GetGameId() const { return gameId; }
  void SaveGameId(const std::string& newGameId);
  bool HasInit() const { return hasInit; }

  static std::optional<std::string> GetGameIdFromStorage();
  // 32 lower-case hexadecimal digits.
  static std::string GenerateGuid();

 private:
  void LoadGameId();

  std::string gameId;
  bool hasInit = false;
};

}  // namespace lk
