#pragma once

#include <cstdint>
#include <string>

namespace lk {

// Local notifications. This build schedules none; the calls only say in the log that they came.
class PushMgr {
 public:
  static void Init();
  static void SetupNewGamerNotify();
  static void SetupNotification(std::int64_t fireDate, const std::string& key, int badgeNum);
  static void Reset();

 private:
  static inline bool hasInit = false;
};

}  // namespace lk
