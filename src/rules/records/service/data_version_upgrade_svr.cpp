/*
 * Carries older data forward one step at a time, each step calling an upgrade through SvrLinks and
 * then recording the version reached. It needs the player record loaded, because the version is
 * kept there.
 */
#include "rules/records/service/data_version_upgrade_svr.h"

#include "foundation/util/log.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_links.h"

namespace lk {

void DataVersionUpgradeSvr::Init() {
  UserSvr* user = UserSvr::INSTANCE;
  if (user == nullptr || user->IsDataNull()) {
    Log::Error("data version upgrade without a player record");
    return;
  }
  if (user->GetDataVersion() == 0) {
    ToTableUpgradeVersion();
  }
  // Reads the version again, so data at 0 passes through both steps in one call: 0 to 1, then 1 to
  // 2.
  if (user->GetDataVersion() == TABLE_UPGRADE_VERSION) {
    ToSceneUnlockVersion();
  }
}

void DataVersionUpgradeSvr::ToTableUpgradeVersion() {
  const auto& upgrade = SvrLinks::Get().tableUpgradeVersion;
  if (upgrade) {
    upgrade();
  } else {
    Log::Error("the table service is not running: table levels not upgraded");
  }
  // INSTANCE is not checked here, so a direct caller needs a live UserSvr.
  UserSvr::INSTANCE->SetDataVersion(TABLE_UPGRADE_VERSION);
}

void DataVersionUpgradeSvr::ToSceneUnlockVersion() {
  const auto& upgrade = SvrLinks::Get().sceneUnlockUpgradeVersion;
  if (upgrade) {
    upgrade();
  } else {
    Log::Error("the store-scene service is not running: side rooms not upgraded");
  }
  UserSvr::INSTANCE->SetDataVersion(SCENE_UNLOCK_VERSION);
}

}  // namespace lk
