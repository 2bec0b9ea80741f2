#pragma once

#include <array>
#include <optional>
#include <string>

namespace lk {

// Versions of exactly three numbers, "1.2.10". From "1.0.0" on a build is a production build.
class VersionUtil {
 public:
  static constexpr const char* MIN_PROD_VERSION = "1.0.0";
  static constexpr int VERSION_NUM = 3;

  // The application's version, set once at start-up from the settings.
  static void SetAppVersion(const std::string& version);
  static const std::string& GetAppVersion();
  static bool IsProdVersion();
  static bool IsProdVersion(const std::string& version);
  // Nothing (after an error log) when the version does not have three parts; a part that is not a number logs and
  // counts as 0.
  static std::optional<std::array<int, 3>> GetVersionList(const std::string& version);
  // The difference of the first differing parts; 0 when equal or when either is malformed (logged).
  static int CmpVersion(const std::string& one, const std::string& another);
};

}  // namespace lk
