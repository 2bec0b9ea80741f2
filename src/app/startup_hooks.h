#pragma once

#include <functional>
#include <string>

namespace lk {

struct UserBackupDataDTO;

// What the start-up asks of the backup: fetching the server's newest backup for the local level and experience,
// putting it into the store, and importing an earlier version's saved game. The backup's wiring fills them;
// until it does, the fetch asks the server directly and the other two leave the store as it is.
struct StartupHooks {
  using Fail = std::function<void(int code, const std::string& message)>;
  static inline std::function<void(int level, int exp, std::function<void(const UserBackupDataDTO*)> success,
                                   Fail fail)>
      getServerBackupData;
  static inline std::function<void(const UserBackupDataDTO& backup)> recoveryNewestBackupDataIfNeed;
  static inline std::function<void()> legacyRecoveryAllData;
};

}  // namespace lk
