/*
 * Keeps the home scene's set-up steps sorted as they register and runs them in turn under the
 * scene root.
 */
#include "screens/home_setup.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

std::vector<HomeSetup::Entry>& Registry() {
  // Created on first use, so static initialisers in other files can register whatever order they
  // run in.
  static std::vector<HomeSetup::Entry> entries;
  return entries;
}

}  // namespace

bool HomeSetup::Register(int step, std::string name, SetUp setUp) {
  auto& entries = Registry();
  entries.push_back({step, std::move(name), std::move(setUp)});
  // A stable sort keeps steps of equal number in registration order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.step < b.step; });
  return true;
}

void HomeSetup::RunAll(Node& sceneRoot) {
  for (const Entry& entry : Registry()) {
    Log::Info("home set-up: {0}", entry.name);
    Fault::Guard(entry.name, [&] { entry.setUp(sceneRoot); });
  }
}

std::vector<HomeSetup::Entry> HomeSetup::Steps() { return Registry(); }

}  // namespace lk
