/*
 * Builds the home screen's top bar and keeps its level, coin, diamond, achievement and income
 * displays in step with the services. The setup hook instantiates the bar and calls Init, which
 * subscribes to the static events, fills the first values and publishes the landing point lookup
 * for flying rewards; the two counters do the same for themselves in Start. Most handlers reread
 * the service rather than trust the event's argument, and fall back to a plain value while a
 * service is absent. The events and the port outlive the bar, so OnDestroy has to undo these
 * registrations.
 */
#include "screens/shop/top_user_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "foundation/util/num_util.h"
#include "presentation/events/anim_event.h"
#include "presentation/ports.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/achievement_event.h"
#include "rules/events/user_event_holder.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/enums/environment_enum.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/home_setup.h"

namespace lk {

LK_REGISTER_COMPONENT(CoinUI);
LK_REGISTER_COMPONENT(DiamondUI);
LK_REGISTER_COMPONENT(TopUserBar);

// The top bar is built and filled first among the home screen's parts, so that flying rewards have a target.
LK_HOME_SETUP(HomeSetup::TOP_BAR, "top bar", [](Node& sceneRoot) {
  Node& bar = Engine::Get().Templates().Instantiate("Prefab/Home/TopUserBar/TopUserBar", sceneRoot);
  // The bar subscribes in Init and not in a Start of its own, so a bar instantiated without this
  // call would show no values and follow no events.
  if (auto* topBar = bar.GetComponent<TopUserBar>()) {
    topBar->Init();
  }
});

namespace {

// Opens a window of another screen when that screen has registered it.
void OpenIfRegistered(const char* typeName) {
  // The registry is asked first, so a button whose window is not registered simply does nothing.
  // Going by name also spares this file the headers of those windows.
  if (WindowMgr::INSTANCE != nullptr && WindowRegistry::Find(typeName) != nullptr) {
    WindowMgr::INSTANCE->ShowByName(typeName);
  }
}

}  // namespace

// -- Coins --

void CoinUI::Bind(Binder& bind) {
  bind("coinImg", coinImg);
  bind("coinText", coinText);
  // An optional part may be absent from a template, so its handle is tested before use; the image
  // and text are dereferenced without a test and must exist.
  bind.Optional("coinBtn", coinBtn);
}

void CoinUI::Start() {
  UserEventHolder::ON_COIN_CHANGE.Add(this, &CoinUI::RefreshCoin);
  if (coinBtn) {
    coinBtn->onClick.Add(this, &CoinUI::OnClickCoin);
  }
  InitNum();
}

void CoinUI::OnDestroy() { UserEventHolder::ON_COIN_CHANGE.RemoveOwner(this); }

void CoinUI::InitNum() { RefreshCoin(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetCoin() : 0); }

// The argument is shown as the whole balance, not added to what stands there. The diamond counter
// differs: it ignores its argument and asks UserSvr.
void CoinUI::RefreshCoin(int coin) { coinText->SetText(NumUtil::ConvertNumber(coin)); }

glm::vec2 CoinUI::FlyPos() const {
  const glm::vec3 at = coinImg->GetNode().WorldPosition();
  return {at.x, at.y};
}

void CoinUI::OnClickCoin() {
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_COIN_SHOP, "");
  Log::Info("open the bank on its coin tab from the coin counter");
  OpenIfRegistered("BankWindow");
}

// -- Diamonds --

void DiamondUI::Bind(Binder& bind) {
  bind("diamondImg", diamondImg);
  bind("diamondText", diamondText);
  bind.Optional("diamondBtn", diamondBtn);
}

// Two events drive this counter: the balance change itself, and the landing of the flying
// diamonds. RefreshDiamond leaves a change flagged as animated alone, and RefreshDiamondAnim picks
// it up on landing.
void DiamondUI::Start() {
  UserEventHolder::ON_DIAMOND_CHANGE.Add(this, &DiamondUI::RefreshDiamond);
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Add(this, &DiamondUI::RefreshDiamondAnim);
  if (diamondBtn) {
    diamondBtn->onClick.Add(this, [] {
      Log::Info("open the bank on its diamond tab from the diamond counter");
      AnalysisMgr::SendShowRewardPageEvent(Analysis::RewardEvent::GLOD_SUPPLEMENT);
      AnalysisMgr::SendShowRewardAdBtnEvent(Analysis::RewardEvent::GLOD_SUPPLEMENT);
      if (WindowMgr::INSTANCE != nullptr && WindowRegistry::Find("BankWindow") != nullptr) {
        // The cast reaches the tab switch through an interface, without knowing the window's
        // class. It yields null when no window came back or when the window has no diamond tab,
        // and then no tab is chosen.
        if (auto* bank = dynamic_cast<IDiamondTab*>(WindowMgr::INSTANCE->ShowByName("BankWindow"))) {
          bank->DiamondTagButton();
        }
      }
    });
  }
  InitNum();
}

void DiamondUI::OnDestroy() {
  UserEventHolder::ON_DIAMOND_CHANGE.RemoveOwner(this);
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.RemoveOwner(this);
  // The pending wait's callback holds a raw pointer to this counter, so it must not outlive it.
  StopCount();
}

void DiamondUI::InitNum() {
  diamondShowNum = 0;
  // The 0 is only a filler for the ignored parameter; the call replaces the zero set above with
  // the real balance.
  RefreshDiamond(0, false);
}

void DiamondUI::ShowNum(int num) { diamondText->SetText(NumUtil::ConvertNumber(num)); }

void DiamondUI::StopCount() { counterCor.Kill(); }

void DiamondUI::RefreshDiamond(int, bool needAnim) {
  if (needAnim) {
    return;  // the flying diamonds' landing starts the count-up
  }
  // A count-up still waiting would otherwise wake later and overwrite this balance with its older
  // aim.
  StopCount();
  diamondShowNum = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetDiamond() : 0;
  ShowNum(diamondShowNum);
}

// Counts from the number on display to the balance at the moment of landing. A second landing
// during a count stops the first and goes on from the number reached, so the display doesn't jump
// back.
void DiamondUI::RefreshDiamondAnim(int) {
  StopCount();
  const int aim = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetDiamond() : 0;
  const int diff = aim - diamondShowNum;
  // Nothing to count up when the balance is equal or has dropped meanwhile. Leaving here also
  // keeps a zero out of the division below.
  if (diff <= 0) {
    diamondShowNum = aim;
    ShowNum(aim);
    return;
  }
  // Small gains spread over ANI_TIME, larger ones are held to one tick per DEFAULT_TIME. A gain of
  // 20 ticks every 0.05 s; a gain of 500 would need 0.002 s and is raised to 0.02 s.
  const float interval = std::max(ANI_TIME / static_cast<float>(diff), DEFAULT_TIME);
  // The step makes up for the raised interval: 500 over 50 ticks gives 10 a tick. Rounding down
  // can stretch the count past ANI_TIME: 120 gives 2.4, so 2 a tick, 60 ticks and about 1.2 s. At
  // least 1 is needed for the count to advance.
  const int step = std::max(1, static_cast<int>(std::floor(static_cast<float>(diff) / (ANI_TIME / interval))));
  CountStep(aim, step, interval);
}

// Adds one step at once, then waits and calls itself again until the aim is reached. The aim stays
// fixed for the whole run.
void DiamondUI::CountStep(int aim, int step, float interval) {
  if (diamondShowNum >= aim) {
    diamondShowNum = aim;
    ShowNum(aim);
    return;
  }
  // Capped so that the last step cannot overshoot: from 118 with step 5 and aim 120 it shows 120.
  // The wait after it leads to one closing call, which ends the chain.
  diamondShowNum = std::min(aim, diamondShowNum + step);
  ShowNum(diamondShowNum);
  counterCor = Tweens::Start(Tweens::Make::Wait(GetNode(), interval)).OnComplete([this, aim, step, interval] {
    CountStep(aim, step, interval);
  });
}

glm::vec2 DiamondUI::FlyPos() const {
  const glm::vec3 at = diamondImg->GetNode().WorldPosition();
  return {at.x, at.y};
}

// -- The bar --

void TopUserBar::Bind(Binder& bind) {
  bind("userLevelTxt", userLevelTxt);
  bind("levelProgressBarImg", levelProgressBarImg);
  bind("coinUI", coinUI);
  bind("diamondUI", diamondUI);
  bind("currentAchievementTitleText", currentAchievementTitleText);
  bind("finishAchievementTips", finishAchievementTips);
  bind("sceneGainText", sceneGainText);
  bind("achievementNumText", achievementNumText);
  bind("firstAchievementFinishTips", firstAchievementFinishTips);
  bind.Optional("avatarBtn", avatarBtn);
  bind.Optional("achievementBtn", achievementBtn);
  bind.Optional("cheatBtn", cheatBtn);
}

void TopUserBar::Init() {
  AddEvent();
  InitNum();
  // Flying rewards land on the bar's counters.
  PresentationPorts::itemFlyTarget = [](int itemType) {
    // The bar is looked up at each call instead of being captured, so the lambda holds no pointer
    // that could go stale. Without a bar the target is the origin.
    return TopUserBar::INSTANCE != nullptr ? TopUserBar::INSTANCE->GetItemPoint(static_cast<ItemTypeEnum>(itemType))
                                           : glm::vec2(0.0f);
  };
}

// Each event subscribed here has its matching RemoveOwner in OnDestroy; a new one needs adding in
// both places.
void TopUserBar::AddEvent() {
  UserEventHolder::ON_EXP_CHANGE.Add(this, &TopUserBar::RefreshExp);
  UserEventHolder::ON_LEVEL_CHANGE.Add(this, &TopUserBar::RefreshLevel);
  AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT.Add(this, &TopUserBar::RefreshAchievement);
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.Add(this,
                                                           &TopUserBar::RefreshAndCheckFirstFinishMainAchievementTask);
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT.Add(this, &TopUserBar::RefreshAchievement);
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_TASK_REWARD_EVENT.Add(this, &TopUserBar::RefreshAchievement);
  AchievementEvent::BRANCH_ACHIEVEMENT_FINISH_EVENT.Add(this, &TopUserBar::RefreshAchievement);
  AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT.Add(this, &TopUserBar::RefreshAchievement);
  if (avatarBtn) {
    avatarBtn->onClick.Add(this, &TopUserBar::OnClickAvatar);
  }
  if (achievementBtn) {
    achievementBtn->onClick.Add(this, &TopUserBar::OnClickAchievement);
  }
  // The developer window exists only outside production builds.
  if (cheatBtn) {
    cheatBtn->GetNode().SetActive(MainSvr::ENVIRONMENT != EnvironmentEnum::PROD);
    cheatBtn->onClick.Add(this, [] { OpenIfRegistered("CheatWindow"); });
  }
}

void TopUserBar::OnDestroy() {
  PresentationPorts::itemFlyTarget = nullptr;
  UserEventHolder::ON_EXP_CHANGE.RemoveOwner(this);
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT.RemoveOwner(this);
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.RemoveOwner(this);
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT.RemoveOwner(this);
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_TASK_REWARD_EVENT.RemoveOwner(this);
  AchievementEvent::BRANCH_ACHIEVEMENT_FINISH_EVENT.RemoveOwner(this);
  AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT.RemoveOwner(this);
}

void TopUserBar::InitNum() {
  RefreshExp(0);
  // Without a user service the bar reads level 1 with an empty fill.
  RefreshLevel(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1);
  RefreshAchievement();
}

glm::vec2 TopUserBar::GetItemPoint(ItemTypeEnum type) const {
  switch (type) {
    case ItemTypeEnum::DIAMOND: return diamondUI->FlyPos();
    case ItemTypeEnum::COIN: return coinUI->FlyPos();
    // Kinds without a counter of their own land on the level text.
    default: {
      const glm::vec3 at = userLevelTxt->GetNode().WorldPosition();
      return {at.x, at.y};
    }
  }
}

void TopUserBar::RefreshExp(int) {
  levelProgressBarImg->SetFillAmount(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetExpPercent() : 0.0f);
}

void TopUserBar::RefreshLevel(int level) {
  // A level change redraws the fill too, so the two agree even if no experience event accompanies
  // it.
  RefreshExp(0);
  userLevelTxt->SetText("Lv." + std::to_string(level));
}

void TopUserBar::RefreshAchievement() {
  AchievementSvr* achievements = AchievementSvr::INSTANCE;
  const int count = achievements != nullptr ? achievements->GetFinishedCountByType(AchievementTypeEnum::ALL) : 0;
  const MainAchievementConfig* reached =
      achievements != nullptr && AchievementConfigMgr::INSTANCE != nullptr
          ? AchievementConfigMgr::INSTANCE->GetMainAchievementConfig(achievements->GetLastReachedMainAchievementId())
          : nullptr;
  // The title is hidden when a service is absent, no config is found for the last reached id, or
  // its title is empty. The key is then left unset, and the hidden label keeps its old one.
  currentAchievementTitleText->GetNode().SetActive(reached != nullptr && !reached->title.empty());
  if (reached != nullptr && !reached->title.empty()) {
    currentAchievementTitleText->SetKeyWithParam(reached->title);
  }
  const float gain = StoreSceneSvr::INSTANCE != nullptr ? StoreSceneSvr::INSTANCE->GetCurSceneGain() : 0.0f;
  // The gain is already in percent and is not scaled: 12.5 reads "+12.5%".
  sceneGainText->SetText(fmt::format("+{0}%", gain));
  // The first restaurant earns no bonus; the label shows once there is one.
  sceneGainText->GetNode().SetActive(gain > 0.0f);
  finishAchievementTips->SetActive(count > 0);
  achievementNumText->SetText(std::to_string(count));
}

// Does the ordinary refresh, then shows a tip at one point of the progression: when the running
// main achievement is the one following the default config's and has no progress yet. If the
// default names 2 as its next, the tip needs id 2 at progress 0.
void TopUserBar::RefreshAndCheckFirstFinishMainAchievementTask() {
  RefreshAchievement();
  AchievementSvr* achievements = AchievementSvr::INSTANCE;
  if (achievements == nullptr || AchievementConfigMgr::INSTANCE == nullptr) {
    return;
  }
  const auto* executing = achievements->GetExecutingMainAchievementData();
  const auto* first = AchievementConfigMgr::INSTANCE->GetDefaultAchievementConfig();
  if (executing != nullptr && first != nullptr && executing->id == first->nextAchievementId &&
      executing->currentProgress == 0) {
    firstAchievementFinishTips->SetActive(true);
  }
}

void TopUserBar::OnClickAvatar() { OpenIfRegistered("UserDetailWindow"); }

void TopUserBar::OnClickAchievement() {
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::OPEN_ACHIEVEMENT_PAGE, "");
  Log::Info("open the task window from the achievement area");
  OpenIfRegistered("TaskWindow");
  // The tip goes away on the click itself, whether or not the task window could be opened.
  firstAchievementFinishTips->SetActive(false);
}

}  // namespace lk
