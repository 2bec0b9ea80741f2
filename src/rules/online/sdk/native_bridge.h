#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lk {

// The border with the device's SDK. Calls go out as a class name, a method name and text arguments, and come back
// with a text (empty for none); answers arrive later as messages to a receiver by name, with a method name and
// one text, always on the main thread. Whoever hosts the game installs the device side before the game starts.
class NativeBridge {
 public:
  using CallHandler = std::function<std::string(const std::string& className, const std::string& method,
                                                const std::vector<std::string>& args)>;
  using Receiver = std::function<void(const std::string& method, const std::string& text)>;

  // The first argument of every call that shows something.
  static constexpr const char* ACTIVITY = "activity";

  static void Install(CallHandler handler);
  // Logs an error and answers empty text when no device side is installed.
  static std::string Call(const std::string& className, const std::string& method,
                          const std::vector<std::string>& args);

  // A message from the device; a receiver that does not exist (any more) drops it with a warning.
  static void Deliver(const std::string& receiver, const std::string& method, const std::string& text);
  static void AddReceiver(const std::string& name, const void* owner, Receiver receiver);
  static void RemoveReceivers(const void* owner);

  static void Reset();
};

}  // namespace lk
