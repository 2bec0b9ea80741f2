/*
 * Keeps the application's version in one shared string and compares versions part by part as
 * numbers. GetVersionList splits and parses a text; CmpVersion works on two such lists, and
 * IsProdVersion compares with the lowest production version. Until SetAppVersion is called the
 * version is "0.0.0", which is not a production one.
 */
#include "foundation/util/version_util.h"

#include <charconv>
#include <climits>
#include <vector>

#include "foundation/util/log.h"

namespace lk {
namespace {

std::string& AppVersion() {
  static std::string version = "0.0.0";
  return version;
}

}  // namespace

void VersionUtil::SetAppVersion(const std::string& version) { AppVersion() = version; }

const std::string& VersionUtil::GetAppVersion() { return AppVersion(); }

bool VersionUtil::IsProdVersion() { return IsProdVersion(AppVersion()); }

bool VersionUtil::IsProdVersion(const std::string& version) {
  // A malformed version is never taken for a production one.
  if (!GetVersionList(version)) {
    return false;
  }
  return CmpVersion(version, MIN_PROD_VERSION) >= 0;
}

std::optional<std::array<int, 3>> VersionUtil::GetVersionList(const std::string& version) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    // Empty parts are kept: "1.2." yields "1", "2" and an empty third part, which is logged below
    // and counts as 0.
    parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) {
      break;
    }
    start = dot + 1;
  }
  if (static_cast<int>(parts.size()) != VERSION_NUM) {
    Log::Error("version:{0} format error", version);
    return std::nullopt;
  }
  std::array<int, 3> numbers{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    int value = 0;
    const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
    if (result.ec != std::errc() || result.ptr != part.data() + part.size() || part.empty()) {
      Log::Error("parse version:{0} fail, {1} is not digit, exp:{2}", version, part, "not a whole number");
      // Parsing may have stored a beginning, such as 3 from "3x"; the whole part counts as 0.
      value = 0;
    }
    numbers[i] = value;
  }
  return numbers;
}

int VersionUtil::CmpVersion(const std::string& one, const std::string& another) {
  const auto a = GetVersionList(one);
  const auto b = GetVersionList(another);
  if (!a || !b) {
    Log::Error("version length not equal, one:{0}, another:{1}", one, another);
    return 0;
  }
  for (std::size_t i = 0; i < a->size(); ++i) {
    if ((*a)[i] != (*b)[i]) {
      // Parts may be negative, so their difference can exceed an int; it is taken in a wider type
      // and then clamped. "1.10.0" against "1.9.5" gives 10 - 9 = 1, where comparing as text would
      // put it lower.
      const long long difference = static_cast<long long>((*a)[i]) - (*b)[i];
      return difference > INT_MAX ? INT_MAX : (difference < INT_MIN ? INT_MIN : static_cast<int>(difference));
    }
  }
  return 0;
}

}  // namespace lk
