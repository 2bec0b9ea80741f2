#pragma once

#include <functional>
#include <string>

namespace lk {

// What the dining room asks of the advertisement facade. Tests may put their own answers here; left empty, the
// facade itself answers, and with no facade no advertisement is ready and none plays.
class DiningPorts {
 public:
  static inline std::function<bool(const std::string& placement)> shouldShowAdButton;
  static inline std::function<void(const std::string& placement, std::function<void(bool played)> done)> showRewardAd;
  // Whether an input-blocking tutorial runs; the tutorial fills it.
  static inline std::function<bool()> isInHardTutorial;
  // Renews the business-skill panel's table list when it is open and says whether it was; the panel fills it. The
  // panel shows bought upgrades in the room when it closes.
  static inline std::function<bool()> refreshOpenTableList;

  // For beginners the waiter's hint scrolls the bottom bar to a lacking dish and points at its build button; the
  // board and the tutorial fill these.
  static inline std::function<void(int dishId)> showDishBuildHint;
  static inline std::function<void()> hideDishBuildHint;

  static void ShowDishBuildHint(int dishId) {
    if (showDishBuildHint) showDishBuildHint(dishId);
  }
  static void HideDishBuildHint() {
    if (hideDishBuildHint) hideDishBuildHint();
  }
  static bool IsInHardTutorial() { return isInHardTutorial && isInHardTutorial(); }
  static bool RefreshOpenTableList() { return refreshOpenTableList && refreshOpenTableList(); }

  static bool ShouldShowAdButton(const std::string& placement);
  static void ShowRewardAd(const std::string& placement, std::function<void(bool played)> done);
  static void ShowBanner(const std::string& placement);
  static void HideBanner();
};

}  // namespace lk
