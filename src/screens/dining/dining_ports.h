#pragma once

#include <functional>
#include <string>

namespace lk {

// What the dining room asks of the advertisement facade, which lives above it; the application connects these.
// Unconnected, no advertisement is ready and none plays.
class DiningPorts {
 public:
  static inline std::function<bool(const std::string& placement)> shouldShowAdButton;
  static inline std::function<void(const std::string& placement, std::function<void(bool played)> done)> showRewardAd;

  static bool ShouldShowAdButton(const std::string& placement) {
    return shouldShowAdButton ? shouldShowAdButton(placement) : false;
  }
  static void ShowRewardAd(const std::string& placement, std::function<void(bool played)> done) {
    if (showRewardAd) {
      showRewardAd(placement, std::move(done));
    } else if (done) {
      done(false);
    }
  }
};

}  // namespace lk
