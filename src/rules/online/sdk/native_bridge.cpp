/*
 * Holds one handler for calls out to the device and a list of named receivers for messages coming
 * in, both as process-wide state. A call goes through the handler and returns its text at once; a
 * message is matched by name against the list. Install has to run before Call can reach the
 * device, and AddReceiver before Deliver finds a target.
 */
#include "rules/online/sdk/native_bridge.h"

#include <utility>

#include "engine/core/fault.h"
#include "engine/core/static_state.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

struct Entry {
  std::string name;
  const void* owner;
  NativeBridge::Receiver receiver;
};

NativeBridge::CallHandler& Handler() {
  // Built on first use, so it is ready whatever order the static initialisers of other files run
  // in.
  static NativeBridge::CallHandler handler;
  return handler;
}

std::vector<Entry>& Receivers() {
  static std::vector<Entry> receivers;
  return receivers;
}

const bool kReset = StaticState::Register([] { NativeBridge::Reset(); });

}  // namespace

void NativeBridge::Install(CallHandler handler) { Handler() = std::move(handler); }

std::string NativeBridge::Call(const std::string& className, const std::string& method,
                               const std::vector<std::string>& args) {
  if (!Handler()) {
    Log::Error("no device side for {0}.{1}", className, method);
    return {};
  }
  return Handler()(className, method, args);
}

void NativeBridge::Deliver(const std::string& receiver, const std::string& method, const std::string& text) {
  // A copy, since a handler may add or remove receivers (a scene load).
  const std::vector<Entry> entries = Receivers();
  bool found = false;
  for (const Entry& entry : entries) {
    // The loop goes on after a match: names need not be unique, and two entries under one name
    // both get the message, in the order they were added.
    if (entry.name == receiver) {
      found = true;
      Fault::Guard("NativeBridge.Deliver", [&] { entry.receiver(method, text); });
    }
  }
  if (!found) {
    Log::Warning("no receiver {0} for the message {1}", receiver, method);
  }
}

void NativeBridge::AddReceiver(const std::string& name, const void* owner, Receiver receiver) {
  Receivers().push_back({name, owner, std::move(receiver)});
}

void NativeBridge::RemoveReceivers(const void* owner) {
  // Matches by the owner's address and not by name, so one call drops each entry the owner added;
  // an unknown owner changes nothing.
  std::erase_if(Receivers(), [owner](const Entry& entry) { return entry.owner == owner; });
}

void NativeBridge::Reset() {
  Handler() = nullptr;
  Receivers().clear();
}

}  // namespace lk
