/*
 * Keeps a button in step with the one-click merge countdown and decides what a press does. Start
 * hooks the click and the shared countdown event, and each tick runs Refresh, which reads the
 * state afresh from OneClickMergeSvr instead of keeping a copy. OnClick asks the same service
 * again, so a press follows the state of that moment and not the label last drawn.
 */
#include "screens/shop/offers/one_click_merge_button.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/date_util.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/enums/prop_type_enum.h"
#include "rules/services/buff_svr.h"
#include "rules/services/one_click_merge_svr.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/shop/offers/one_click_merge_window.h"

namespace lk {

LK_REGISTER_COMPONENT(OneClickMergeButton);

namespace {

constexpr const char* PERMANENT_TEXT = "永久";

}  // namespace

void OneClickMergeButton::Bind(Binder& bind) {
  button = bind.GetNode().GetComponent<Button>();
  if (!button) {
    bind.Fail("the one-click merge button sits on a button");
  }
  bind("nameTxt", nameTxt);
  bind("countDownTxt", countDownTxt);
}

void OneClickMergeButton::Start() {
  button->onClick.Add(this, &OneClickMergeButton::OnClick);
  // The event holder is shared and does not belong to this button, so OnDestroy has to take the
  // handler out again, or a later tick would call a destroyed component.
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &OneClickMergeButton::OnEachRefresh);
  Refresh();
}

void OneClickMergeButton::OnDestroy() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  if (Button* own = button.Get()) {
    own->onClick.RemoveOwner(this);
  }
}

void OneClickMergeButton::OnEachRefresh(int) { Refresh(); }

void OneClickMergeButton::Refresh() {
  OneClickMergeSvr* svr = OneClickMergeSvr::INSTANCE;
  // A missing service counts as not running, so `svr` is not null past the early return below.
  const bool running = svr != nullptr && svr->IsCountDowning();
  nameTxt->GetNode().SetActive(!running);
  countDownTxt->GetNode().SetActive(running);
  if (!running) {
    return;
  }
  const bool permanent =
      BuffSvr::INSTANCE != nullptr && BuffSvr::INSTANCE->CheckHadBuff(PropTypeEnum::PERMANENT_ONE_CLICK_MERGE);
  // A permanent buff replaces the time with fixed text, but only while the service reports a
  // running countdown.
  countDownTxt->SetText(permanent ? PERMANENT_TEXT : DateUtil::ConvertMilliSecondInMin(svr->GetCountDown()));
}

void OneClickMergeButton::OnClick() {
  if (OneClickMergeSvr::INSTANCE != nullptr && OneClickMergeSvr::INSTANCE->IsCountDowning()) {
    if (AudioMgr::INSTANCE != nullptr) {
      AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::Synthesis, 1.0f);
    }
    if (MergeTileMgr::INSTANCE != nullptr) {
      MergeTileMgr::INSTANCE->OneClickMerge();
    }
    return;
  }
  // The page-shown event is sent here because OneClickMergeWindow::Start does not send it, unlike
  // the other offer windows; sending it there too would count one opening twice.
  AnalysisMgr::SendShowRewardPageEvent(Analysis::RewardEvent::AUTO_MERGE_DISH);
  if (WindowMgr::INSTANCE == nullptr) {
    return;
  }
  if (auto* window = WindowMgr::INSTANCE->Show<OneClickMergeWindow>()) {
    window->UpdateData();
  }
}

}  // namespace lk
