// Windows the bot did not mean to open: confirm what asks to be confirmed, take what is given, close the rest.
// An activity that opens a window for an errand closes it itself before its turn ends.

#include <array>
#include <map>
#include <string>

#include "engine/scene/node.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"

namespace lk {
namespace {

constexpr double kAfterTap = 0.6;
// Taps on one window before the bot calls it stuck and says so.
constexpr int kStuckTaps = 12;

// The button that answers a window as a player who pays nothing would: confirm, take the free reward, decline.
const std::map<std::string, std::string, std::less<>>& Answers() {
  static const std::map<std::string, std::string, std::less<>> answers{
      {"UserLevelUpWindow", "sureBtn"},           {"OfflineEarningWindow", "receiveBtn"},
      {"ReachAchievementWindow", "getRewardBtn"}, {"FinishSideTaskWindow", "confirmBtn"},
      {"UnlockNewGuestWindow", "clickBtn"},       {"GuestAppointWindow", "cancelBtn"},
      {"SellDishConfirmWindow", "noBtn"},
  };
  return answers;
}

// Tried in turn on a window the table does not know.
constexpr std::array<const char*, 9> kGenericButtons{"closeBtn",     "sureBtn",  "confirmBtn", "okBtn", "receiveBtn",
                                                     "getRewardBtn", "clickBtn", "cancelBtn",  "noBtn"};

class WindowActivity : public BotActivity {
 public:
  const char* Name() const override { return "window"; }
  bool Act(Bot& bot) override {
    // The stand-in SDK's sheet asks about an advertisement or a payment: the bot says no.
    if (Node* sheet = bot.eyes.Find("SdkSheet")) {
      if (Node* cancel = bot.eyes.Inside(*sheet, "cancelBtn")) bot.hands.Tap(*cancel);
      bot.hands.Wait(kAfterTap);
      return true;
    }
    const auto windows = bot.eyes.Windows();
    if (windows.empty()) {
      stuckOn.clear();
      taps = 0;
      return false;
    }
    const BotEyes::OpenWindow& top = windows.back();
    if (top.type == "OpenSceneAnimation") return false;  // the story has its own activity
    ++bot.answered[top.type];
    if (top.type != stuckOn) {
      stuckOn = top.type;
      taps = 0;
    }
    if (++taps == kStuckTaps)
      bot.Note("the window " + top.type + " stays open after " + std::to_string(taps) + " taps");
    Node* button = nullptr;
    if (auto it = Answers().find(top.type); it != Answers().end()) button = bot.eyes.Inside(*top.node, it->second);
    for (const char* name : kGenericButtons) {
      if (button != nullptr) break;
      button = bot.eyes.Inside(*top.node, name);
    }
    if (button != nullptr && taps < kStuckTaps * 2) {
      bot.hands.Tap(*button);
    } else {
      bot.hands.Back();
    }
    bot.hands.Wait(kAfterTap);
    return true;
  }

 private:
  std::string stuckOn;
  int taps = 0;
};

}  // namespace

std::unique_ptr<BotActivity> MakeWindowActivity() { return std::make_unique<WindowActivity>(); }

}  // namespace lk
