// The task window on the real tables, played through the pointer: its three pages, the claims and the two windows
// that celebrate them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/profile/user_data.h"
#include "rules/services/achievement_config.h"
#include "rules/services/achievement_config_mgr.h"
#include "screens/panels/tasks/course_content_view.h"
#include "screens/panels/tasks/course_list_item.h"
#include "screens/panels/tasks/finish_side_task_window.h"
#include "screens/panels/tasks/main_task_content_view.h"
#include "screens/panels/tasks/main_task_list_item.h"
#include "screens/panels/tasks/reach_achievement_window.h"
#include "screens/panels/tasks/side_task_content_view.h"
#include "screens/panels/tasks/side_task_list_item.h"
#include "screens/panels/tasks/task_row_parts.h"
#include "screens/panels/tasks/task_window.h"
#include "tests/screens/panels/panels_env.h"

namespace lk::test {
namespace {

// Subtracted from nowMs to date saved achievements, so it has to count in the same unit as nowMs.
constexpr std::int64_t DAY = 24 * HOUR;

// The second main achievement with seven of its eight task rewards claimed; task 212 (coins and diamonds) is the
// last one, ready to claim.
std::string LastTaskReady(std::int64_t firstReachedMs) {
  // Writes one entry of the saved "tasks" object, with the id both as key and as field: task(212,
  // 120, 1) gives "212":{"id":212,"currentProgress":120,"status":1}. Status 1 is ready to claim
  // and 2 is claimed.
  auto task = [](int id, int progress, int status) {
    return "\"" + std::to_string(id) + R"(":{"id":)" + std::to_string(id) + R"(,"currentProgress":)" +
           std::to_string(progress) + R"(,"status":)" + std::to_string(status) + "}";
  };
  // Achievement 1 is stored as already received, at the given time. Achievement 2 is still
  // unfinished, and its progress of 7 agrees with the seven tasks of status 2 below; the two have
  // to be changed together.
  return R"({"1":{"id":1,"currentProgress":0,"status":2,"reachedTimestampMs":)" + std::to_string(firstReachedMs) +
         R"(,"tasks":{}},"2":{"id":2,"currentProgress":7,"status":0,"reachedTimestampMs":0,"tasks":{)" +
         task(201, 10, 2) + "," + task(202, 3, 2) + "," + task(203, 1, 2) + "," + task(211, 40, 2) + "," +
         task(212, 120, 1) + "," + task(221, 6, 2) + "," + task(222, 300, 2) + "," + task(223, 1, 2) + "}}}";
}

// Tests prepare the profile first, through saved files before Start or through the live services
// after it, and only then open the window, so that its pages are filled from the prepared state.
class TaskWindowTest : public PanelsEnv {
 protected:
  // Goes through the real button and gives the window 0.4 seconds before looking it up. Callers
  // check the result for null before they use it.
  TaskWindow* Open() {
    Tap("achievementBtn");
    Wait(0.4);
    return Window<TaskWindow>();
  }
  // The pages are found by position: 0 main, 1 side, 2 course. The cast yields null for a page of
  // another type, so these three helpers must follow any change in the order of the tabs.
  MainTaskContentView& MainPage(TaskWindow& window) {
    return *dynamic_cast<MainTaskContentView*>(window.ContentView(0));
  }
  SideTaskContentView& SidePage(TaskWindow& window) {
    return *dynamic_cast<SideTaskContentView*>(window.ContentView(1));
  }
  CourseContentView& CoursePage(TaskWindow& window) { return *dynamic_cast<CourseContentView*>(window.ContentView(2)); }
  // The search starts at the row's own node, because every row has labels of the same names. The
  // named node must exist and carry a Label.
  static std::string TextOf(Component& row, const char* name) {
    return row.GetNode().FindDeep(name)->GetComponent<Label>()->Text();
  }
  // Hands out the service's own record, so a test that assigns to it changes the game state
  // directly, without the checks or events of a real claim. at() throws when the achievement or
  // the task has no entry yet.
  TaskData& Task(int achievementId, int taskId) {
    return game->achievementSvr.GetMainAchievementDataDict().at(achievementId).tasks.at(taskId);
  }
};

TEST_F(TaskWindowTest, TheMainPageShowsTheCurrentAchievementAndItsTasksClaimableFirst) {
  Start();
  // Task 201 is over its total, task 221 is claimable.
  AchievementSvr& svr = game->achievementSvr;
  // The result is not needed; the call comes first because Task(2, ...) below requires the entry
  // of achievement 2 to exist.
  svr.GetExecutingMainAchievementData();
  // Only the progress is raised, to 12 of 10, while the status stays as it was. The row must
  // therefore still offer the go button: the status decides what can be claimed, not the numbers.
  Task(2, 201).currentProgress = 12;
  Task(2, 221).status = TaskStatusEnum::FINISH;
  Task(2, 221).currentProgress = 6;
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  Shot("task_main_new.png");
  EXPECT_EQ(Text("achievementNameText"), Lookup("main_achievement_2_title"));
  // No task is claimed yet, so all eight are left. Searching for the digit alone keeps the check
  // independent of the wording around it.
  EXPECT_NE(Text("taskLeftNumTipsText").find('8'), std::string::npos);
  EXPECT_EQ(Text("rewardNumText"), "50");  // the first reward of the achievement: 50 diamonds

  const auto& rows = MainPage(*window).Rows();
  ASSERT_EQ(rows.size(), svr.GetExecutingTaskDataList().size());
  // 221 is the one task set to FINISH, so it has to be moved to the top of the page.
  EXPECT_EQ(rows.front()->Task()->id, 221);
  EXPECT_EQ(TextOf(*rows.front(), "actionBtnText"), Lookup("common_get"));
  for (const auto& row : rows) {
    if (row->Task()->id != 201) continue;
    // Above its total the bar is full and the text shows both numbers as they are.
    EXPECT_EQ(TextOf(*row, "progressText"), "12/10");
    // The fill is measured against the background of the same row. Without a cap, 12 of 10 would
    // make it 1.2 times as wide as the bar.
    const Node& bar = *row->GetNode().FindDeep("progressBarBgImg");
    EXPECT_FLOAT_EQ(row->GetNode().FindDeep("progressBarFillImg")->Size().x, bar.Size().x);
    EXPECT_EQ(TextOf(*row, "actionBtnText"), Lookup("task_btn_go"));
  }
  // The main badge counts what can be claimed.
  EXPECT_TRUE(Visible("mainTaskBadgeTips"));
  // Only 221 counts; 201 is past its total but does not have the claimable status.
  EXPECT_EQ(Text("mainTaskFinishNumText"), "1");
}

TEST_F(TaskWindowTest, TaskIconsFollowTheirGoalAndADishGoalAboutAnyDishKeepsTheTemplatesPicture) {
  // 201 and 202 are claimed, which moves their chain on to its third link, 203, the row examined
  // at the end. The file is put in place before Start so that the game starts from it.
  Put("Service/main_achievement.json",
      R"({"1":{"id":1,"currentProgress":0,"status":2,"reachedTimestampMs":1,"tasks":{}},)"
      R"("2":{"id":2,"currentProgress":2,"status":0,"reachedTimestampMs":0,"tasks":{)"
      R"("201":{"id":201,"currentProgress":10,"status":2},"202":{"id":202,"currentProgress":3,"status":2},)"
      R"("203":{"id":203,"currentProgress":0,"status":0}}}})");
  Start();
  TextureMgr& textures = *TextureMgr::INSTANCE;
  const DishConfig& dish = *game->dishConfigMgr.Get(1);
  // Builds a task with nothing but the fields that choose the picture, so goals can be tried that
  // no table row needs to contain. An id of -1 means any dish, guest or skill.
  auto icon = [](TaskCategoryEnum category, TaskConditionKeyEnum key, int id, int value) {
    TaskConfig task;
    task.category = category;
    task.condition.key = key;
    task.condition.id = id;
    task.condition.value = value;
    return TaskRowParts::MainTaskIcon(task);
  };
  using C = TaskCategoryEnum;
  using K = TaskConditionKeyEnum;
  // For the two level goals the condition's value picks the picture of the dish at that level, 3
  // and 5 here; a buying goal shows the handbook picture instead.
  EXPECT_EQ(icon(C::DISH, K::DISH_LEVEL_TO_NUMBER, 1, 3), textures.GetDish(dish, 3));
  EXPECT_EQ(icon(C::DISH, K::DISH_MAX_LEVEL, 1, 5), textures.GetDish(dish, 5));
  EXPECT_EQ(icon(C::DISH, K::DISH_BUY_NUMBER, 1, 0), textures.GetDishHandbook(dish));
  // Harvesting is the exception among the goals about any dish: it has an icon of its own, while
  // the four keys in the loop below give an empty name, which leaves the template's picture in
  // place.
  EXPECT_EQ(icon(C::DISH, K::DISH_HARVEST_NUMBER, -1, 0), textures.GetAchievementTaskIcon("hand"));
  for (const K key : {K::DISH_LEVEL_TO_NUMBER, K::DISH_BUY_NUMBER, K::DISH_ORDER_NUMBER, K::DISH_MAX_LEVEL}) {
    EXPECT_EQ(icon(C::DISH, key, -1, 5), "") << static_cast<int>(key);
  }
  EXPECT_EQ(icon(C::GUEST, K::GUEST_SETTLE_NUMBER, -1, 0), textures.GetAchievementTaskIcon("order_tag"));
  EXPECT_EQ(icon(C::BUSINESS_SKILL, K::BUSINESS_SKILL_LEVEL, -1, 1),
            textures.GetAchievementTaskIcon("icon_calculator"));
  EXPECT_EQ(icon(C::SHOP_DECORATE, K::SHOP_DECORATE_TABLE_LEVEL, 3, 2), textures.GetAchievementTaskIcon("icon_tables"));
  // The comparisons above would also hold between two empty strings, so every icon name is checked
  // to lead to a texture.
  for (const char* name :
       {"hand", "order_tag", "icon_shop", "icon_search", "icon_calculator", "scene_tag", "icon_tables"}) {
    EXPECT_FALSE(textures.GetAchievementTaskIcon(name).empty()) << name;
  }
  // A row of such a goal fills as usual: task 203, third of its chain, is "any dish to level 5".
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // The checks inside the loop are skipped if no row shows task 203; the flag turns that case into
  // a failure.
  bool found = false;
  for (const auto& row : MainPage(*window).Rows()) {
    if (row->Task()->id != 203) continue;
    found = true;
    EXPECT_EQ(TextOf(*row, "titleText"), Lookup("task_203_desc"));
    EXPECT_EQ(TextOf(*row, "progressText"), "0/1");
  }
  EXPECT_TRUE(found);
}

TEST_F(TaskWindowTest, ClaimingATaskCreditsItRedrawsThePageAndAGoButtonLeadsAway) {
  Start();
  game->achievementSvr.GetExecutingMainAchievementData();
  Task(2, 221).status = TaskStatusEnum::FINISH;
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // Read before the tap, since the claim is credited during it and is checked with no wait in
  // between.
  const int coins = game->userSvr.GetCoin();
  TapNode(MainPage(*window).Rows().front()->GetNode().FindDeep("actionBtn"));
  EXPECT_EQ(game->userSvr.GetCoin(), coins + 1500);
  EXPECT_TRUE(window->HasReceiveReward());
  EXPECT_EQ(Task(2, 221).status, TaskStatusEnum::RECEIVED);
  // The next task of that chain takes its place; nothing is claimable now, so the badge is gone.
  Wait(0.1);
  // Task 221 was the only claimable one, so the count behind the badge has dropped to zero.
  EXPECT_FALSE(Visible("mainTaskBadgeTips"));
  bool hasNext = false;
  // The rows are fetched again after the claim, because the page has been redrawn. 222 is the link
  // that follows 221.
  for (const auto& row : MainPage(*window).Rows()) hasNext |= row->Task()->id == 222;
  EXPECT_TRUE(hasNext);
  // A go button closes the window, whatever the task.
  TapNode(MainPage(*window).Rows().front()->GetNode().FindDeep("actionBtn"));
  // With nothing left to claim, the front row is an unfinished task, so the button just tapped was
  // a go button.
  EXPECT_TRUE(window->IsClosing());
}

TEST_F(TaskWindowTest, ClaimingTheLastTaskGivesWayToTheReachedWindowWhichHasAlreadyPaid) {
  // Three days back gives the first achievement a date other than today's, so swapped date labels
  // would be noticed below.
  const std::int64_t firstReached = nowMs - 3 * DAY;
  Put("Service/main_achievement.json", LastTaskReady(firstReached));
  Start();
  int upgrades = 0;
  // The callback writes to a local of this test. Registering it under this lets RemoveOwner take
  // it off the shared event again at the end.
  StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.Add(this, [&upgrades] { ++upgrades; });
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  const int diamonds = game->userSvr.GetDiamond();
  const int coins = game->userSvr.GetCoin();
  // 212 is the only task with a claimable status, so it is the front row and this tap claims it.
  TapNode(MainPage(*window).Rows().front()->GetNode().FindDeep("actionBtn"));
  EXPECT_TRUE(window->IsClosing());
  Wait(0.5);
  auto* reached = Window<ReachAchievementWindow>();
  ASSERT_NE(reached, nullptr);
  Shot("reach_achievement.png");
  // Filling the window claimed the achievement: the task's and the achievement's rewards are in, the restaurant
  // has moved on, the new side carries today's date and the old one the first achievement's.
  EXPECT_EQ(game->userSvr.GetDiamond(), diamonds + 9 + 50);
  EXPECT_EQ(game->userSvr.GetCoin(), coins + 2200 + 20000);
  EXPECT_EQ(game->achievementSvr.GetMainAchievementData(2)->status, AchievementStatusEnum::RECEIVED);
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 2);
  EXPECT_EQ(Text("newAchievementTitleText"), Lookup("main_achievement_2_title"));
  EXPECT_EQ(Text("oldAchievementTitleText"), Lookup("main_achievement_1_title"));
  EXPECT_EQ(Text("oldAchievementTimeText"), ReachAchievementWindow::FormatDate(firstReached));
  EXPECT_EQ(Text("newAchievementTimeText"), ReachAchievementWindow::FormatDate(nowMs));
  // The saved restaurant has already changed, but the scene must not be told before the player
  // takes the reward.
  EXPECT_EQ(upgrades, 0);
  Tap("getRewardBtn");
  EXPECT_TRUE(reached->IsClosing());
  // The move to the new scene waits for the diamonds to land on their counter, after the window has gone.
  for (int i = 0; i < 60 && upgrades == 0; ++i) Wait(0.1);
  // The loop above stops at the first event and gives up after 60 waits of 0.1, six seconds in
  // all.
  EXPECT_EQ(upgrades, 1);
  // Three more seconds show that the event is not raised a second time.
  Wait(3.0);
  EXPECT_EQ(upgrades, 1);
  StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.RemoveOwner(this);
}

TEST_F(TaskWindowTest, OpeningOnAClaimableAchievementClosesAtOnceAndOpensTheReachedWindow) {
  Put("Service/main_achievement.json", LastTaskReady(nowMs - DAY));
  Start();
  // The last task was claimed (the window closed before the achievement was); the achievement waits, claimable.
  ASSERT_TRUE(game->achievementSvr.ReceiveMainAchievementTaskReward(2, 212, false));
  // All eight tasks are claimed now, yet the achievement itself is only FINISH, not RECEIVED. This
  // is the state the window has to recognise as it opens.
  ASSERT_EQ(game->achievementSvr.GetExecutingMainAchievementData()->status, AchievementStatusEnum::FINISH);
  // Tapped directly and not through Open, whose 0.4 second wait could let the closing window
  // disappear before it is looked at.
  Tap("achievementBtn");
  TaskWindow* window = Window<TaskWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsClosing());
  // The task was claimed through the service, so this window has handed out nothing itself.
  EXPECT_FALSE(window->HasReceiveReward());
  Wait(0.5);
  EXPECT_NE(Window<ReachAchievementWindow>(), nullptr);
  // As in the test before, filling the reached window claims the achievement and moves the
  // restaurant on to 2.
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 2);
}

TEST_F(TaskWindowTest, SideGoalsShowOnceTheirCategoryOpensAndTheBadgeCountsHiddenOnes) {
  Start();
  AchievementSvr& svr = game->achievementSvr;
  const AchievementConfigMgr& tables = game->achievementConfigMgr;
  AchievementData* exchange = nullptr;
  // The service lists goals of every category whatever the level; leaving out the closed ones is
  // the page's work. That is why an EXCHANGE goal can be found here on a new profile.
  for (AchievementData* data : svr.GetExecutingBranchAchievementDataList()) {
    if (tables.GetBranchAchievementConfig(data->id)->taskCategory == TaskCategoryEnum::EXCHANGE) exchange = data;
  }
  ASSERT_NE(exchange, nullptr);
  // The pointer leads to the service's own record, so the page and the badge both see this goal as
  // claimable.
  exchange->status = AchievementStatusEnum::FINISH;
  // The filter shortens the list it is given, so each call starts from a fresh one and applies the
  // level set just before.
  auto shows = [&](TaskCategoryEnum category) {
    std::vector<AchievementData*> list = svr.GetExecutingBranchAchievementDataList();
    SideTaskContentView::ProcessAchievementDataListByUnlockLevel(list);
    for (AchievementData* data : list) {
      if (tables.GetBranchAchievementConfig(data->id)->taskCategory == category) return true;
    }
    return false;
  };
  struct Case {
    int level;
    TaskCategoryEnum category;
    bool shown;
  };
  // The same thresholds as in the TaskOrder test, but here through the page's filter and the real
  // tables.
  for (const Case& c :
       {Case{9, TaskCategoryEnum::EXCHANGE, false}, Case{10, TaskCategoryEnum::EXCHANGE, true},
        Case{14, TaskCategoryEnum::EXPLORE, false}, Case{15, TaskCategoryEnum::EXPLORE, true},
        Case{4, TaskCategoryEnum::BUSINESS_SKILL, false}, Case{5, TaskCategoryEnum::BUSINESS_SKILL, true}}) {
    game->userSvr.Get().level = c.level;
    EXPECT_EQ(shows(c.category), c.shown) << "level " << c.level;
  }
  // The loop leaves the level at 5. Level 9 is one short of the 10 that EXCHANGE needs, so the
  // claimable goal is hidden while the window is open.
  game->userSvr.Get().level = 9;
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  Tap("sideTab");
  // Comparing pointers is enough, because the page shows the service's records themselves and not
  // copies.
  for (AchievementData* data : SidePage(*window).Shown()) EXPECT_NE(data, exchange);
  // The side badge counts the trading goal that the page leaves out.
  EXPECT_EQ(Text("sideTaskFinishNumText"), "1");
}

TEST_F(TaskWindowTest, SideButtonsLookUpDishesLeadAwayAndClaimIntoTheRewardWindow) {
  Start();
  AchievementSvr& svr = game->achievementSvr;
  const AchievementConfigMgr& tables = game->achievementConfigMgr;
  AchievementData* first = svr.GetExecutingBranchAchievementDataList().front();
  first->status = AchievementStatusEnum::FINISH;
  // Looked up before the claim, because the reward and the title checked afterwards belong to the
  // goal that was claimed, not to the one that follows it.
  const BranchAchievementConfig& firstRow = *tables.GetBranchAchievementConfig(first->id);
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  Tap("sideTab");
  Shot("task_side_new.png");
  const auto& rows = SidePage(*window).Rows();
  ASSERT_FALSE(rows.empty());
  // The goal was made claimable, so it has to stay in front; the tap further down relies on that.
  ASSERT_EQ(rows.front()->Data()->id, first->id);
  for (const auto& row : rows) {
    const auto* config = tables.GetBranchAchievementConfig(row->Data()->id);
    // A claimable row has another button text, so only unfinished goals are compared.
    if (row->Data()->status != AchievementStatusEnum::UNFINISHED) continue;
    // A dish goal offers details of the dish, while goals of the other categories lead away from
    // the window.
    EXPECT_EQ(TextOf(*row, "actionBtnText"),
              Lookup(config->taskCategory == TaskCategoryEnum::DISH ? "task_btn_detail" : "task_btn_go"));
  }
  const int coins = game->userSvr.GetCoin();
  TapNode(rows.front()->GetNode().FindDeep("actionBtn"));
  Wait(0.4);
  auto* reward = Window<FinishSideTaskWindow>();
  ASSERT_NE(reward, nullptr);
  // Holds only while the first reward of this goal is paid in coins.
  EXPECT_EQ(game->userSvr.GetCoin(), coins + firstRow.rewardList.front().number);
  EXPECT_TRUE(window->HasReceiveReward());
  // The window's name is part of the path because the rows of the task window underneath have a
  // titleText too.
  EXPECT_EQ(Text("FinishSideTaskWindow/titleText"), Lookup(firstRow.title));
  Tap("FinishSideTaskWindow/confirmBtn");
  EXPECT_TRUE(reward->IsClosing());
  Wait(0.5);
  // A guest goal's go button closes the task window.
  for (const auto& row : SidePage(*window).Rows()) {
    // One guest row is enough, and the loop must stop after the tap because that tap closes the
    // window whose rows it walks. If no guest goal were on the page, the closing check below would
    // fail.
    if (tables.GetBranchAchievementConfig(row->Data()->id)->taskCategory == TaskCategoryEnum::GUEST) {
      TapNode(row->GetNode().FindDeep("actionBtn"));
      break;
    }
  }
  EXPECT_TRUE(window->IsClosing());
}

TEST_F(TaskWindowTest, TheCourseListsWhatIsAheadThenWhatWasReachedNewestFirst) {
  PutLateGame();
  Start();
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  Tap("courseTab");
  Shot("task_course_late.png");
  const auto& rows = CoursePage(*window).Rows();
  // The set plays in the fourth restaurant: main achievement 5 is ahead (6 is named by the banner), then the
  // reached ones, main and side, by date.
  ASSERT_GE(rows.size(), 3u);
  // Only one unreached achievement gets a row, so everything from index 1 on must be a reached
  // one.
  EXPECT_EQ(rows[0]->AchievementId(), 5);
  EXPECT_FALSE(rows[0]->Reached());
  // The seal belongs to a finished course, and here main achievements are still ahead.
  EXPECT_FALSE(Visible("bannerSeal"));
  const auto reached = game->achievementSvr.GetReachedAchievementDataList();
  EXPECT_EQ(rows.size(), 1 + reached.size());
  // Starting at the largest value lets the first reached row pass whatever its date. After that no
  // time may be later than the one before; equal times are allowed.
  std::int64_t previous = INT64_MAX;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_TRUE(rows[i]->Reached());
    // A row gives only its id, so its time is looked up in the service's list.
    std::int64_t at = 0;
    for (const auto& data : reached) {
      if (data.id == rows[i]->AchievementId()) at = data.reachedTimestampMs;
    }
    EXPECT_LE(at, previous);
    previous = at;
  }
}

TEST_F(TaskWindowTest, WithEveryMainAchievementReachedTheCourseIsSealedAndDropsTheNewestEntry) {
  std::string doc = "{";
  // The dates rise with the id: achievement 1 was reached six days ago, 6 only yesterday.
  for (int id = 1; id <= 6; ++id) {
    // The brackets matter: the right side has to become a std::string first, since the comma
    // chosen on the left is a plain character pointer and two of those cannot be added.
    doc += (id > 1 ? "," : "") + ("\"" + std::to_string(id) + R"(":{"id":)" + std::to_string(id) +
                                  R"(,"currentProgress":9,"status":2,"reachedTimestampMs":)" +
                                  std::to_string(nowMs - (7 - id) * DAY) + R"(,"tasks":{}})");
  }
  Put("Service/main_achievement.json", doc + "}");
  // Dated nowMs, later than all six main achievements, so this is the entry the course has to
  // drop.
  Put("Service/branch_achievement.json", R"({"1001":{"id":1001,"currentProgress":20,"status":2,"reachedTimestampMs":)" +
                                             std::to_string(nowMs) + R"(,"tasks":{}}})");
  Start();
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  Tap("courseTab");
  EXPECT_TRUE(Visible("bannerSeal"));
  const auto& rows = CoursePage(*window).Rows();
  // Six main achievements and one side one were reached; the newest, the side one, is left out.
  ASSERT_EQ(rows.size(), 6u);
  // Achievement 6, one day old, is the newest entry once the side one is gone.
  EXPECT_EQ(rows.front()->AchievementId(), 6);
  for (const auto& row : rows) EXPECT_NE(row->AchievementId(), 1001);
}

TEST_F(TaskWindowTest, ALateGameReadsInBothLanguages) {
  PutLateGame();
  Start();
  for (const LanguageEnum language : {LanguageEnum::CHINESE_TRADITIONAL, LanguageEnum::ENGLISH}) {
    // The language changes before the window opens, so its texts are filled in the new one and
    // Lookup below answers in the same one.
    LocalizationMgr::INSTANCE.SwitchLanguage(language);
    TaskWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Keeps the pictures of the second round from replacing those of the first.
    const std::string suffix = language == LanguageEnum::ENGLISH ? "_en.png" : "_zh.png";
    Shot("task_main_late" + suffix);
    EXPECT_EQ(Text("achievementNameText"), Lookup("main_achievement_5_title"));
    Tap("sideTab");
    Shot("task_side_late" + suffix);
    Tap("courseTab");
    Shot("task_course_late" + suffix);
    Tap("TaskWindow/closeBtn");
    // Lets the closed window go before the next round, which would otherwise find two of them.
    Wait(0.5);
  }
}

// Every task and side goal, in every language, fits the row's labels: a text that the best fit cannot shrink into
// its box is cut off at the edge.
TEST_F(TaskWindowTest, EveryTaskTextFitsItsRowInEveryLanguage) {
  PutLateGame();
  Start();
  TaskWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(MainPage(*window).Rows().empty());
  // A single row's label serves to measure every task text, including tasks that are not on the
  // page at this moment. This relies on all rows sharing one layout.
  Label* mainTitle = MainPage(*window).Rows().front()->GetNode().FindDeep("titleText")->GetComponent<Label>();
  // The main label is still written to after this switch, so the page behind it has to keep its
  // rows while another tab is shown.
  Tap("sideTab");
  ASSERT_FALSE(SidePage(*window).Rows().empty());
  Node& side = SidePage(*window).Rows().front()->GetNode();
  Label* sideTitle = side.FindDeep("titleText")->GetComponent<Label>();
  Label* sideText = side.FindDeep("describeText")->GetComponent<Label>();
  // Holds text keys, not finished texts, because each key is looked up again in every language.
  std::vector<std::pair<Label*, std::string>> texts;
  const AchievementConfigMgr& configs = *AchievementConfigMgr::INSTANCE;
  for (const MainAchievementConfig& achievement : configs.GetAllMainAchievement()) {
    // An achievement holds several chains of task ids, and all their links are collected, not only
    // the one in progress.
    for (const auto& chain : achievement.taskIdSquareList) {
      for (const int id : chain) {
        texts.emplace_back(mainTitle, configs.GetTaskConfig(id)->description);
      }
    }
  }
  // Side goals are chains as well; every link adds two texts, each paired with the label that has
  // to hold it.
  for (const auto& chain : configs.GetAllBranchAchievementConfig()) {
    for (const BranchAchievementConfig& link : chain) {
      texts.emplace_back(sideTitle, link.title);
      texts.emplace_back(sideText, link.description);
    }
  }
  // Without this, empty tables would let the loops below pass without measuring anything.
  ASSERT_GT(texts.size(), 50u);
  for (const LanguageEnum language : {LanguageEnum::CHINESE_SIMPLIFIED, LanguageEnum::CHINESE_TRADITIONAL,
                                      LanguageEnum::ENGLISH, LanguageEnum::JAPANESE, LanguageEnum::KOREAN}) {
    LocalizationMgr::INSTANCE.SwitchLanguage(language);
    for (const auto& [label, key] : texts) {
      // The text has to be set before Overflowing is asked, because the answer concerns the
      // label's current text in its own box.
      label->SetText(Lookup(key));
      EXPECT_FALSE(label->Overflowing()) << key << " in language " << static_cast<int>(language) << ": "
                                         << label->Text();
    }
  }
}

}  // namespace
}  // namespace lk::test
