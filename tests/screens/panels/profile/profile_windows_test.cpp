// The profile window and the small windows around it, on the real tables and through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/clipboard.h"
#include "engine/text/label.h"
#include "foundation/util/num_util.h"
#include "foundation/util/version_util.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/events/window_event_holder.h"
#include "rules/events/achievement_event.h"
#include "rules/records/enums/environment_enum.h"
#include "rules/records/profile/user_data.h"
#include "rules/records/service/main_svr.h"
#include "screens/panels/profile/cheat_window.h"
#include "screens/panels/profile/mailbox_window.h"
#include "screens/panels/profile/switch_language_window.h"
#include "screens/panels/profile/user_detail_window.h"
#include "screens/panels/profile/user_level_up_window.h"
#include "screens/panels/profile/version_tap_counter.h"
#include "tests/foundation/log_capture.h"
#include "tests/screens/panels/panels_env.h"

namespace lk::test {
namespace {

TEST(VersionTapCounterTest, TenQuickTapsShowTheMessageOnceAndAPauseStartsOver) {
  VersionTapCounter taps;
  std::int64_t now = 5000;
  int shown = 0;
  for (int i = 0; i < 10; ++i, now += 900) {
    shown += taps.Tap(now) ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  // The eleventh tap, 900 ms later, is the first of a new series.
  EXPECT_FALSE(taps.Tap(now));
  EXPECT_EQ(taps.Count(), 1);
  for (int i = 0; i < 4; ++i) {
    now += 900;
    EXPECT_FALSE(taps.Tap(now));
  }
  EXPECT_EQ(taps.Count(), 5);
  now += 1001;
  EXPECT_FALSE(taps.Tap(now));
  EXPECT_EQ(taps.Count(), 1);
  // Exactly a second apart still counts as quick.
  now += 1000;
  taps.Tap(now);
  EXPECT_EQ(taps.Count(), 2);
}

class ProfileWindowTest : public PanelsEnv {
 protected:
  void ExpectAQuietStart(bool late) {
    const bool wasLogging = Log::Enabled();
    Log::SetEnabled(true);
    LogCapture log;
    if (late) {
      PutLateGame();
      // Two hours after the set's last visit, as a developer would load it; the test's own clock lies before it.
      const std::string times = Stored("Service/time_filter.json");
      const std::size_t at = times.find("\"curLogoutTime\":");
      ASSERT_NE(at, std::string::npos);
      nowMs = std::stoll(times.substr(at + 16)) + 2 * 3600 * 1000;
    }
    Start();
    ASSERT_NE(OpenProfile(), nullptr);
    Wait(1.0);
    // What every start logs by design: the four tables the server may replace are read from the resources while
    // the store holds no copy of them, and a new game's first dishes unlock before the task service is up.
    const std::vector<std::string> expected = {"from Storage fail", "from resource, res:", "svr has not init"};
    for (const auto& [level, line] : log.Lines()) {
      const bool known = std::any_of(expected.begin(), expected.end(),
                                     [&line](const std::string& part) { return line.find(part) != std::string::npos; });
      if (level != LogLevel::INFO && !known) {
        ADD_FAILURE() << line;
      }
    }
    EXPECT_GT(log.Lines().size(), 0u);
    Log::SetEnabled(wasLogging);
  }
  UserDetailWindow* OpenProfile() {
    Tap("avatarBtn");
    Wait(0.4);
    return Window<UserDetailWindow>();
  }
};

TEST_F(ProfileWindowTest, TheCardShowsTheOwnerWithCountsFilledInAndTheVersionWithItsChannel) {
  VersionUtil::SetAppVersion("1.2.3");
  PutLateGame();
  Start();
  ASSERT_NE(OpenProfile(), nullptr);
  Shot("profile_late_zh.png");
  const UserData& user = game->userSvr.Get();
  EXPECT_EQ(Text("personLvText"), "Lv.20");
  EXPECT_EQ(Text("gameIdText"), user.gameId);
  EXPECT_EQ(Text("totalEarnText"), NumUtil::ConvertNumber(user.totalEarn));
  EXPECT_EQ(Text("achievementText"), Lookup("main_achievement_4_title"));
  int dishes = 0;
  game->dishConfigMgr.ForEachDish([&dishes](const DishConfig&) { ++dishes; });
  const std::string dishText = Text("dishUnlockProgressText");
  EXPECT_EQ(dishText.find("[$"), std::string::npos);
  EXPECT_NE(dishText.find(std::to_string(game->dishConfigMgr.GetUnlockDishConfigList().size()) + "/" +
                          std::to_string(dishes)),
            std::string::npos);
  EXPECT_EQ(Text("achievementProgressText").find("[$"), std::string::npos);
  EXPECT_EQ(Text("versionText"), "版本 1.2.3-zt_hw");
  // A coin change redraws the lifetime earnings, not the balance.
  game->userSvr.IncreaseCoin(777);
  EXPECT_EQ(Text("totalEarnText"), NumUtil::ConvertNumber(game->userSvr.Get().totalEarn));
  EXPECT_NE(Text("totalEarnText"), NumUtil::ConvertNumber(game->userSvr.GetCoin()));
  Tap("copyBtn");
  EXPECT_EQ(Clipboard::GetText(), user.gameId);
}

// Every service and the home screen start on the real tables, for a new game and for the level-20 set, without
// a warning or an error: a dangling id, a missing row or text shows up here as a logged line.
TEST_F(ProfileWindowTest, ANewGameStartsOnTheRealTablesWithoutAWarning) { ExpectAQuietStart(false); }

TEST_F(ProfileWindowTest, TheLevelTwentySetStartsOnTheRealTablesWithoutAWarning) { ExpectAQuietStart(true); }

TEST_F(ProfileWindowTest, TheLanguagePopUpMarksOneLanguageAndTheRedeemButtonFollowsChinese) {
  Start();
  ASSERT_NE(OpenProfile(), nullptr);
  EXPECT_TRUE(Visible("redeemCodeBtn"));
  EXPECT_FALSE(Visible("languageSwitchView"));
  Tap("languageBtn");
  ASSERT_TRUE(Visible("languageSwitchView"));
  EXPECT_EQ(Text("chineseTraditionalBtnText"), "<color=#de6016>繁體中文</color>");
  EXPECT_EQ(Text("englishBtnText"), "English");
  Tap("englishBtn");
  EXPECT_EQ(LocalizationMgr::INSTANCE.CurLanguageEnum(), LanguageEnum::ENGLISH);
  EXPECT_EQ(game->userSvr.Get().languageEnum, LanguageEnum::ENGLISH);
  EXPECT_EQ(Text("englishBtnText"), "<color=#de6016>English</color>");
  for (const char* plain :
       {"chineseSimplifyBtnText", "chineseTraditionalBtnText", "japaneseBtnText", "koreanBtnText"}) {
    EXPECT_EQ(Text(plain).find("<color"), std::string::npos) << plain;
  }
  // The pop-up stays; the labels are in English now, counts and version included.
  EXPECT_TRUE(Visible("languageSwitchView"));
  EXPECT_EQ(Text("versionText").rfind("Version ", 0), 0u);
  EXPECT_EQ(Text("dishUnlockProgressText").find("[$"), std::string::npos);
  Shot("profile_language_en.png");
  Tap("chineseSimplifyBtn");
  EXPECT_EQ(Text("chineseSimplifyBtnText"), "<color=#de6016>简体中文</color>");
  EXPECT_EQ(Text("englishBtnText"), "English");
  Tap("englishBtn");
  // Outside the language panel, at the top of the window.
  const Rect outside = driver->Find("languageOutsideBtn")->WorldRect();
  driver->Tap({outside.Center().x, outside.min.y + outside.size.y - 40.0f});
  Wait(0.05);
  EXPECT_FALSE(Visible("languageSwitchView"));
  Tap("UserDetailWindow/closeBtn");
  Wait(0.5);
  // Reopened in English, the profile offers no redeem codes.
  ASSERT_NE(OpenProfile(), nullptr);
  EXPECT_FALSE(Visible("redeemCodeBtn"));
  Shot("profile_new_en.png");
}

TEST_F(ProfileWindowTest, TheLanguageListTicksThePlayersLanguageAndSwitchesOnAPress) {
  Start();
  auto* window = WindowMgr::INSTANCE->Show<SwitchLanguageWindow>();
  ASSERT_NE(window, nullptr);
  Wait(0.4);
  auto ticked = [&] {
    std::vector<LanguageEnum> on;
    for (const auto& item : window->Items()) {
      if (item->Ticked()) on.push_back(item->Language());
    }
    return on;
  };
  EXPECT_EQ(ticked(), std::vector<LanguageEnum>{LanguageEnum::CHINESE_TRADITIONAL});
  Tap("SwitchLanguageWindow/en/btn");
  EXPECT_EQ(LocalizationMgr::INSTANCE.CurLanguageEnum(), LanguageEnum::ENGLISH);
  EXPECT_EQ(ticked(), std::vector<LanguageEnum>{LanguageEnum::ENGLISH});
}

TEST_F(ProfileWindowTest, TheMailboxOpensInPlaceOfTheProfileWithTenHiddenRows) {
  Start();
  UserDetailWindow* profile = OpenProfile();
  ASSERT_NE(profile, nullptr);
  Tap("mailBtn");
  EXPECT_TRUE(profile->IsClosing());
  Wait(0.4);
  auto* mailbox = Window<MailboxWindow>();
  ASSERT_NE(mailbox, nullptr);
  EXPECT_EQ(mailbox->RowCount(), 10u);
  mailbox->UpdateView();
  EXPECT_EQ(mailbox->RowCount(), 10u);
  EXPECT_FALSE(Visible("MailboxItem"));
  Tap("deleteBtn");
  EXPECT_EQ(mailbox->RowCount(), 10u);
  Shot("mailbox.png");
}

TEST_F(ProfileWindowTest, FeedbackCopiesItsContactAndKeepsTheProfileOpen) {
  Start();
  UserDetailWindow* profile = OpenProfile();
  ASSERT_NE(profile, nullptr);
  Tap("feedbackBtn");
  Wait(0.4);
  EXPECT_FALSE(profile->IsClosing());
  Tap("FeedbackWindow/copyBtn");
  EXPECT_EQ(Clipboard::GetText(), Lookup("feedback_contact"));
  Shot("feedback.png");
}

TEST_F(ProfileWindowTest, ALevelShowsItsRewardsAndItsNewDishOrSaysThereIsNone) {
  Start();
  struct Case {
    int fromLevel;
    bool newDish;
  };
  for (const Case c : {Case{1, true}, Case{18, false}}) {
    game->userSvr.Get().level = c.fromLevel;
    game->userSvr.Get().exp = 0;
    const int level = c.fromLevel + 1;
    game->userSvr.IncreaseExp(game->userLevelConfigMgr.GetLevelUpNeedExp(c.fromLevel));
    ASSERT_EQ(game->userSvr.GetLevel(), level);
    Wait(0.4);
    auto* window = Window<UserLevelUpWindow>();
    ASSERT_NE(window, nullptr) << level;
    Shot("level_up_" + std::to_string(level) + ".png");
    EXPECT_EQ(Text("coinNumText"), std::to_string(game->userLevelConfigMgr.GetThisLevelRewardCoin(level)));
    EXPECT_EQ(Text("diamondNumText"), std::to_string(game->userLevelConfigMgr.GetThisLevelRewardDiamond(level)));
    EXPECT_EQ(Visible("dishImgContainer"), c.newDish) << level;
    EXPECT_EQ(Visible("noDishText"), !c.newDish) << level;
    int closed = 0;
    int refreshed = 0;
    WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Add(this, [&closed] { ++closed; });
    AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Add(this, [&refreshed] { ++refreshed; });
    Tap("sureBtn");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(window->IsClosing());
    WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.RemoveOwner(this);
    AchievementEvent::REFRESH_TASK_WINDOW_EVENT.RemoveOwner(this);
    Wait(0.5);
  }
}

TEST_F(ProfileWindowTest, TheDeveloperWindowRefusesProductionAndItsSwitchesOnlyCountOutsideIt) {
  Start();
  MainSvr::ENVIRONMENT = EnvironmentEnum::TEST;
  auto* cheat = WindowMgr::INSTANCE->Show<CheatWindow>();
  ASSERT_NE(cheat, nullptr);
  Wait(0.4);
  Shot("cheat.png");
  EXPECT_EQ(Text("skipAdText"), "关");
  Tap("skipAdButton");
  Tap("dishFreeLevelUpButton");
  EXPECT_EQ(Text("skipAdText"), "开");
  EXPECT_TRUE(CheatWindow::IsSkipAd());
  EXPECT_TRUE(CheatWindow::IsDishFreeLevelUp());
  // Scene 1 has no scene below it: a toast, and no event.
  int changes = 0;
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.Add(this, [&changes] { ++changes; });
  Tap("preSceneButton");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(ToastText(), "已经是最低级场景");
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.RemoveOwner(this);
  // A level's experience on top of what was collected keeps what was collected.
  game->userSvr.Get().level = 3;
  game->userSvr.Get().exp = 20;
  Tap("increaseExpButton");
  EXPECT_EQ(game->userSvr.GetLevel(), 4);
  EXPECT_EQ(game->userSvr.GetExp(), 20);
  Wait(0.5);
  Tap("UserLevelUpWindow/sureBtn");
  Wait(0.5);

  MainSvr::ENVIRONMENT = EnvironmentEnum::PROD;
  EXPECT_FALSE(CheatWindow::IsSkipAd());
  EXPECT_FALSE(CheatWindow::IsDishFreeLevelUp());
  auto* refused = WindowMgr::INSTANCE->Show<CheatWindow>();
  ASSERT_NE(refused, nullptr);
  EXPECT_TRUE(refused->IsRemoved());
  MainSvr::ENVIRONMENT = EnvironmentEnum::TEST;
}

}  // namespace
}  // namespace lk::test
