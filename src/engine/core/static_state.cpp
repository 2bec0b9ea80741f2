/*
 * Collects reset callbacks and runs them in the order registered. The list is built on first use,
 * so registration works whichever file initialises first.
 */
#include "engine/core/static_state.h"

#include <vector>

namespace lk {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

bool StaticState::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void StaticState::ResetAll() {
  for (const auto& reset : Resets()) {
    reset();
  }
}

}  // namespace lk
