/*
 * Guards calls through the optional hooks: without one, ReportException does nothing and
 * IsHomeScene answers false. The registered reset disconnects the hooks it lists, so that
 * callbacks from earlier wiring are not called afterwards.
 */
#include "foundation/ports.h"

#include "engine/core/static_state.h"

namespace lk {
namespace {

const bool REGISTERED = StaticState::Register([] {
  FoundationPorts::reportException = nullptr;
  FoundationPorts::isHomeScene = nullptr;
  FoundationPorts::advanceMainTick = nullptr;
  FoundationPorts::advanceCountDownTick = nullptr;
  FoundationPorts::backupAllDataToServer = nullptr;
  FoundationPorts::saveMarkedDocuments = nullptr;
});

}  // namespace

void FoundationPorts::ReportException(const std::string& position, const ReportParams& params) {
  (void)REGISTERED;
  if (reportException) {
    reportException(position, params);
  }
}

bool FoundationPorts::IsHomeScene() { return isHomeScene && isHomeScene(); }

}  // namespace lk
