#pragma once

#include <string>

namespace lk {

// What the game knows of the device it runs on. The desktop build plays the part of the Android device, with the
// SDK's stand-in behind the bridge; tests may set other facts.
class Platform {
 public:
  static bool IsAndroid() { return android; }
  static bool IsEditor() { return editor; }
  // The device model, lower-cased and trimmed, begins with "ipad".
  static bool IsIPad();
  // "Android", "iPad" or "iPhone", as the server and the reports are told.
  static std::string PlatformName();

  static void SetFacts(bool isAndroid, bool isEditor, std::string deviceModel);
  static void Reset();

 private:
  static inline bool android = true;
  static inline bool editor = false;
  static inline std::string model = "desktop";
};

}  // namespace lk
