/*
 * Holds the single SvrLinks record and registers a reset that empties all its entries at once.
 */
#include "rules/records/service/svr_links.h"

#include "engine/core/static_state.h"

namespace lk {
namespace {

SvrLinks& Instance() {
  static SvrLinks links;
  return links;
}

[[maybe_unused]] const bool REGISTERED = StaticState::Register([] { Instance() = SvrLinks{}; });

}  // namespace

SvrLinks& SvrLinks::Get() { return Instance(); }

}  // namespace lk
