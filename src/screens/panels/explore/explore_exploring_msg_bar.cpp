/*
 * Shows a running expedition and lets the player shorten it. UpdateDate takes in the area and
 * record, sets the buttons and draws once; after Start, each count-down tick redraws the time and
 * progress from the explore service. The diamond button finishes the expedition through that
 * service, and the advertisement button halves the time when the advertisement has played to its
 * end. The bar keeps the area's id and fetches the record through Record() whenever it needs it,
 * so each user must handle null.
 */
#include "screens/panels/explore/explore_exploring_msg_bar.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/services/explore_records.h"
#include "rules/services/explore_svr.h"
#include "screens/panels/explore/explore_time_text.h"

namespace lk {

LK_REGISTER_COMPONENT(ExploreExploringMsgBar);

namespace {

// Without an SDK manager no advertisement can be shown, so the answer is then false.
bool AdAvailable() {
  return SdkMgr::INSTANCE != nullptr && SdkMgr::INSTANCE->ShouldShowAdButton(ExploreExploringMsgBar::HALF_TIME_AD);
}

}  // namespace

void ExploreExploringMsgBar::Bind(Binder& bind) {
  bind("TargetAreaNameText", TargetAreaNameText);
  bind("reaminTimeText", reaminTimeText);
  bind("completeBtnCostDiamondText", completeBtnCostDiamondText);
  bind("btnCompleteByDiamond", btnCompleteByDiamond);
  bind("btnReduceHalfByAd", btnReduceHalfByAd);
  bind("progressBarFillImg", progressBarFillImg);
  bind("progressBarPersonRectTransform", progressBarPersonRectTransform);
}

// The bar starts on its first showing, after the window filled it: only then does it listen, and only then does
// it take the advertisement button away when no advertisement is loaded.
void ExploreExploringMsgBar::Start() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &ExploreExploringMsgBar::OnEachRefresh);
  btnCompleteByDiamond->onClick.Add(this, &ExploreExploringMsgBar::OnBtnCompleteByDiamondClick);
  btnReduceHalfByAd->onClick.Add(this, &ExploreExploringMsgBar::OnBtnReduceHalfByTime);
  if (!AdAvailable()) {
    btnReduceHalfByAd->GetNode().SetActive(false);
  }
}

void ExploreExploringMsgBar::OnDestroy() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  // The buttons may be destroyed before the bar, so each handle is resolved and tested before its
  // listener is removed.
  if (Button* button = btnCompleteByDiamond.Get()) {
    button->onClick.RemoveOwner(this);
  }
  if (Button* button = btnReduceHalfByAd.Get()) {
    button->onClick.RemoveOwner(this);
  }
  if (RefreshMgr::INSTANCE != nullptr) {
    // Drops the delayed layout step that CheckADBtnStateAndPos may have queued under this owner.
    RefreshMgr::INSTANCE->StopDelaysOf(this);
  }
}

// The order counts: the configuration and area id must be set before the helpers, which read them
// through the members and Record(), and the total time must be known before the closing refresh
// works out the fill.
void ExploreExploringMsgBar::UpdateDate(const ExploreAreaConfig& config, ExploreAreaData& record) {
  MarkDiamondBtnOriginPos();
  // Only the address is kept, so the configuration must outlive its use by this bar.
  exploringAreaConfig = &config;
  exploringAreaId = record.id;
  TargetAreaNameText->SetKeyWithParam(config.name);
  SetDiamondBtnNumText();
  CheckAdAndShowButton();
  exploreCostSecond = ExploreSvr::INSTANCE != nullptr ? ExploreSvr::INSTANCE->GetCurrentExploreTotalTimeMs() / 1000 : 0;
  if (record.type == ExploreAreaTypeEnum::SPECIAL) {
    HideAllBtn();
  } else {
    CheckADBtnStateAndPos();
  }
  // Draws at once instead of leaving old figures up until the next tick. The argument is not used.
  OnEachRefresh(0);
}

void ExploreExploringMsgBar::MarkDiamondBtnOriginPos() {
  btnCompleteByDiamondOriginAnchroedPos = glm::vec2(btnCompleteByDiamond->GetNode().LocalPosition());
}

void ExploreExploringMsgBar::SetDiamondBtnNumText() {
  if (exploringAreaConfig == nullptr || ExploreSvr::INSTANCE == nullptr) {
    return;
  }
  completeBtnCostDiamondText->SetText(
      std::to_string(ExploreSvr::INSTANCE->CalculateFinishExploreCostDiamond(exploringAreaConfig->id)));
}

void ExploreExploringMsgBar::CheckAdAndShowButton() {
  const bool available = AdAvailable();
  const ExploreAreaData* record = Record();
  // A special expedition offers no speed-up, so its buttons are left to UpdateDate, which hides
  // both, and no button-shown event is sent.
  if (record == nullptr || record->type == ExploreAreaTypeEnum::SPECIAL) {
    return;
  }
  btnReduceHalfByAd->GetNode().SetActive(available);
  if (available) {
    AnalysisMgr::SendShowRewardAdBtnEvent(Analysis::RewardEvent::RECHARGE_EXPLORE_TIME);
  }
}

void ExploreExploringMsgBar::CheckADBtnStateAndPos() {
  const ExploreAreaData* record = Record();
  if (record != nullptr && record->useHalf) {
    // On a later frame, once the buttons are laid out: the diamond button then stands alone in the middle.
    if (RefreshMgr::INSTANCE != nullptr) {
      // The callback holds a handle, not a bare pointer, so it can tell whether the bar still
      // exists when it runs.
      Handle<ExploreExploringMsgBar> self(this);
      RefreshMgr::INSTANCE->DelayDo(
          0.0f,
          [self] {
            if (!self) {
              return;
            }
            self->btnReduceHalfByAd->GetNode().SetActive(false);
            Node& diamond = self->btnCompleteByDiamond->GetNode();
            // Only x changes: a button at (-141, 78) moves to (0, 78).
            diamond.SetLocalPosition(glm::vec2(0.0f, diamond.LocalPosition().y));
          },
          this);
    }
    return;
  }
  // With the halving still unused both buttons are needed, so the diamond button returns to its
  // place beside the other.
  btnCompleteByDiamond->GetNode().SetLocalPosition(btnCompleteByDiamondOriginAnchroedPos);
  btnReduceHalfByAd->GetNode().SetActive(true);
}

void ExploreExploringMsgBar::HideAllBtn() {
  btnCompleteByDiamond->GetNode().SetActive(false);
  btnReduceHalfByAd->GetNode().SetActive(false);
}

void ExploreExploringMsgBar::OnEachRefresh(int) {
  if (ExploreSvr::INSTANCE == nullptr) {
    return;
  }
  // Whole seconds, rounded down: 1999 ms left shows as 1 second.
  const std::int64_t remainSecond = ExploreSvr::INSTANCE->GetRestExploreTimeMs() / 1000;
  SetRemainTimeText(remainSecond);
  SetProgressBar(remainSecond);
}

void ExploreExploringMsgBar::SetRemainTimeText(std::int64_t remainSecond) {
  reaminTimeText->SetText(ExploreTimeText(remainSecond));
}

void ExploreExploringMsgBar::SetProgressBar(std::int64_t remainSecond) {
  // After a halving the time left counts against half the duration while the bar counts against all of it.
  const float fill =
      exploreCostSecond > 0
          ? 1.0f - static_cast<float>(static_cast<double>(remainSecond) / static_cast<double>(exploreCostSecond))
          : 1.0f;
  progressBarFillImg->SetFillAmount(fill);
  Node& runner = *progressBarPersonRectTransform;
  runner.SetLocalPosition(glm::vec2(fill * kRunnerTrackWidth + kRunnerStartX, runner.LocalPosition().y));
}

float ExploreExploringMsgBar::Fill() const { return progressBarFillImg ? progressBarFillImg->FillAmount() : 0.0f; }

ExploreAreaData* ExploreExploringMsgBar::Record() const {
  // An id of -1 means UpdateDate has not run yet, so there is no record to ask for.
  return ExploreSvr::INSTANCE != nullptr && exploringAreaId >= 0
             ? ExploreSvr::INSTANCE->GetExploreAreaData(exploringAreaId)
             : nullptr;
}

void ExploreExploringMsgBar::OnBtnCompleteByDiamondClick() {
  // A record also proves that the service exists, which is why the call below uses it without a
  // test of its own.
  if (Record() == nullptr) {
    return;
  }
  // Copied first, because finishing refills the window during the call and may change the member
  // before the error log reads it.
  const int areaId = exploringAreaId;
  const auto result = static_cast<DiamondAccelerateExploreResultEnum>(ExploreSvr::INSTANCE->DiamondAccelerate(areaId));
  switch (result) {
    case DiamondAccelerateExploreResultEnum::SUCCESS:
      // The finish event has already refilled the window: this bar's record may be gone now.
      AnalysisMgr::SendDiamondConsumeEvent(Analysis::GoldConsumeEvent::CUT_DOWN_EXPLORE_TIME, {});
      Log::Info("diamond acclerte success");
      break;
    case DiamondAccelerateExploreResultEnum::DIAMOND_NOT_ENOUGH:
      if (WindowMgr::INSTANCE != nullptr) {
        WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
      }
      break;
    default: Log::Error("explore accelerate by diamond error, cur explore id:{0}", areaId); break;
  }
}

void ExploreExploringMsgBar::OnBtnReduceHalfByTime() {
  const ExploreAreaData* record = Record();
  if (record == nullptr) {
    return;
  }
  // Checked before the advertisement starts, so that nobody watches one for a halving that has
  // already been used.
  if (record->useHalf) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("explore_can_only_speed_up_once"));
    }
    return;
  }
  AnalysisMgr::SendClickRewardAdBtnEvent(Analysis::RewardEvent::RECHARGE_EXPLORE_TIME);
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_ADVERTISEMENT, "");
  if (SdkMgr::INSTANCE == nullptr) {
    return;
  }
  // The result arrives later, when the bar may show another area or be gone; the copied id keeps
  // the reward with the expedition it was watched for.
  const int areaId = exploringAreaId;
  Handle<ExploreExploringMsgBar> self(this);
  SdkMgr::INSTANCE->ShowRewardAd(HALF_TIME_AD, [self, areaId](AdResultEnum result) {
    // The order of these tests matters. The service is asked to halve the time before the bar's
    // handle is tested, so the player gets the reward even if the window has closed; only the
    // redraw needs the bar.
    if (result == AdResultEnum::PLAY_SUCCESS && ExploreSvr::INSTANCE != nullptr &&
        ExploreSvr::INSTANCE->AdAccelerate(areaId) == static_cast<int>(AdAccelerateExploreResultEnum::SUCCESS) &&
        self) {
      self->OnEachRefresh(0);
      self->SetDiamondBtnNumText();
      self->CheckADBtnStateAndPos();
    }
    // Sent for every result, failed or broken-off advertisements included.
    AnalysisMgr::SendAdCallbackEvent(Analysis::RewardEvent::RECHARGE_EXPLORE_TIME, result);
  });
}

}  // namespace lk
