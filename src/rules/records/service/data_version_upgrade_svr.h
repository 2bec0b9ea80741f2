#pragma once

#include "engine/core/single_instance.h"

namespace lk {

// Brings the data of an older release up to the current data version once every service has loaded: version 0
// gets its table levels rewritten, version 1 its side-room states; a new game starts at 2.
class DataVersionUpgradeSvr : public SingleInstance<DataVersionUpgradeSvr> {
 public:
  static constexpr int TABLE_UPGRADE_VERSION = 1;
  static constexpr int SCENE_UNLOCK_VERSION = 2;

  void Init();
  void ToTableUpgradeVersion();
  void ToSceneUnlockVersion();
};

}  // namespace lk
