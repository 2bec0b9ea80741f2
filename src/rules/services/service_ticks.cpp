/*
 * Passes the milliseconds of a clock tick on to the services that count time. A service whose
 * instance is null is skipped, so a tick does no harm before it is created or after it is gone,
 * and the others still get their turn.
 */
#include "rules/services/service_ticks.h"

#include "rules/records/profile/time_filter_svr.h"
#include "rules/services/explore_svr.h"
#include "rules/services/level_two_build_svr.h"
#include "rules/services/one_click_merge_svr.h"
#include "rules/services/shop_svr.h"
#include "rules/services/tile_svr.h"

namespace lk {

void ServiceTicks::MainTick(int ms) {
  if (TileSvr::INSTANCE != nullptr) {
    TileSvr::INSTANCE->OnEachRefresh(ms);
  }
}

void ServiceTicks::CountDownTick(int ms) {
  if (TimeFilterSvr::INSTANCE != nullptr) {
    TimeFilterSvr::INSTANCE->OnEachRefresh(ms);
  }
  if (ShopSvr::INSTANCE != nullptr) {
    ShopSvr::INSTANCE->OnEachRefresh(ms);
  }
  if (OneClickMergeSvr::INSTANCE != nullptr) {
    OneClickMergeSvr::INSTANCE->OnEachRefresh(ms);
  }
  if (LevelTwoBuildSvr::INSTANCE != nullptr) {
    LevelTwoBuildSvr::INSTANCE->OnEachRefresh(ms);
  }
  if (ExploreSvr::INSTANCE != nullptr) {
    ExploreSvr::INSTANCE->OnEachRefresh(ms);
  }
}

}  // namespace lk
