#pragma once

// The five messages of the earlier release's saved game. Only the import's .cpp files include this: it brings in
// the generated schema.

#include "rules/proto/ClientData.pb.h"

namespace lk {

// What the import reads from the earlier database, decoded, before any of it reaches a service.
struct LegacySave {
  clientpackage::UserInfoMessage userInfoMessage;
  clientpackage::UserAccountMessage userAccountMessage;
  clientpackage::UserDataMessage userDataMessage;
  clientpackage::UserTileDataMessage userTileDataMessage;
  clientpackage::UserAchievementMessage userAchievementMessage;
};

}  // namespace lk
