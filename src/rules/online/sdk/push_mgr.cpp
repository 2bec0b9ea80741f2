/*
 * Keeps a single flag and otherwise only writes log lines. Init logs once until Reset clears the
 * flag, while the two setup calls log each time and do not need Init first.
 */
#include "rules/online/sdk/push_mgr.h"

#include "engine/core/static_state.h"
#include "foundation/util/log.h"

namespace lk {
namespace {
const bool kReset = StaticState::Register([] { PushMgr::Reset(); });
}  // namespace

void PushMgr::Init() {
  if (hasInit) return;
  hasInit = true;
  Log::Info("dovrik=> PushMgr Init");
}

void PushMgr::SetupNewGamerNotify() { Log::Info("dovrik=> SetupNewGamerNotify"); }

void PushMgr::SetupNotification(std::int64_t fireDate, const std::string& key, int) {
  Log::Info("dovrik=> SetupNotification date:{0},content:{1}", fireDate, key);
}

void PushMgr::Reset() { hasInit = false; }

}  // namespace lk
