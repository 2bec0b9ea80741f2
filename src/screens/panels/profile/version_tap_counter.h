#pragma once

#include <cstdint>

namespace lk {

// Counts quick taps on the version label: taps at most a second apart make a series, and the tenth tap of a
// series is the one that shows the hidden message; the count then starts over.
class VersionTapCounter {
 public:
  static constexpr std::int64_t kMaxGapMs = 1000;
  static constexpr int kTapsToShow = 10;

  // True on the tap that completes a series.
  bool Tap(std::int64_t nowMs);
  int Count() const { return versionBtnClickCount; }

 private:
  int versionBtnClickCount = 0;
  std::int64_t lastVersionNameClickTimestamp = 0;
};

}  // namespace lk
