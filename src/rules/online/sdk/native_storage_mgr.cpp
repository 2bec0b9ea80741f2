/*
 * Settles on one game id at start-up and keeps it in memory and in the device's id store. Init
 * prepares the store before it loads from it; a later SaveGameId replaces both copies.
 */
#include "rules/online/sdk/native_storage_mgr.h"

#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "rules/online/sdk/native_bridge.h"
#include "rules/records/profile/user_svr.h"

namespace lk {

void UUIDStorageNativeBridge::Init(const std::string&) {
  NativeBridge::Call(ANDROID_UUID_STORAGE_CLASS_NAME, "init", {NativeBridge::ACTIVITY});
}

std::string UUIDStorageNativeBridge::GetUUID() {
  return NativeBridge::Call(ANDROID_UUID_STORAGE_CLASS_NAME, "getUUID", {});
}

void UUIDStorageNativeBridge::SaveUUID(const std::string& uuid) {
  NativeBridge::Call(ANDROID_UUID_STORAGE_CLASS_NAME, "saveUUID", {uuid});
}

void NativeStorageMgr::Init() {
  // A repeated Init stops here, so it cannot load again over an id that SaveGameId has set since.
  if (hasInit) return;
  UUIDStorageNativeBridge::Init("com.quilloraapp.tarvisonde");
  LoadGameId();
  hasInit = true;
}

void NativeStorageMgr::SaveGameId(const std::string& newGameId) {
  gameId = newGameId;
  UUIDStorageNativeBridge::SaveUUID(newGameId);
}

std::optional<std::string> NativeStorageMgr::GetGameIdFromStorage() {
  std::string stored = UUIDStorageNativeBridge::GetUUID();
  // Empty text is also what the bridge answers without a device side, so that case counts as no id
  // too. The length limit is exclusive: 99 characters pass, 100 are refused.
  if (stored.empty() || stored.size() >= MAX_GAME_ID_LENGTH) return std::nullopt;
  return stored;
}

std::string NativeStorageMgr::GenerateGuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string guid;
  // The digits sit at indexes 0 to 15 and kHex[16] is the terminating zero, so 16 must stay
  // outside the draw.
  for (int i = 0; i < 32; ++i) guid += kHex[RandomUtil::RandomExclude(0, 16)];
  return guid;
}

void NativeStorageMgr::LoadGameId() {
  const std::optional<UserData> record = UserSvr::GetUserDataFromLocalStorage();
  const std::string local = record ? record->gameId : std::string();
  const std::optional<std::string> stored = GetGameIdFromStorage();
  Log::Info("Load local game id=[{0}]", local);
  Log::Info("Load storage game id=[{0}]", stored.value_or(""));
  gameId = !local.empty() ? local : stored.value_or("");
  if (gameId.empty()) gameId = GenerateGuid();
  // Writes only when the store held no usable id; one that is there stays, even if the local
  // record supplied a different one.
  if (!stored) UUIDStorageNativeBridge::SaveUUID(gameId);
}

}  // namespace lk
