/*
 * Drives one free-diamond offer through waiting, claimable and claimed. Evaluate picks the state
 * from the last watch and today's play time, and while the row waits, the count-down tick calls
 * Refresh until enough time has been played. AdButton then starts the advertisement, whose
 * callbacks pay the diamonds, save the watch and update the row. Fill must run before Evaluate,
 * and play times are in milliseconds.
 */
#include "screens/shop/bank/bank_window_diamond_layout_item.h"

#include <string>

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/clock/time_sync_mgr.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/bank_svr.h"
#include "screens/shop/offers/reward_ad.h"

namespace lk {

LK_REGISTER_COMPONENT(BankWindowDiamondLayoutItem);

namespace {

constexpr const char* AD_ID = "free_get_reward_in_bank_ad";
constexpr const char* AMOUNT_MARK = "[$1]";

// A moment's local date, as the log shows it.
std::string ShortDate(std::int64_t ms) {
  const LocalDateTime date = DateUtil::ConvertIntDateTime(ms);
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

// Without the time service the play time counts as 0, so an offer that needs play time keeps
// waiting.
std::int64_t TodayPlay() {
  return TimeFilterSvr::INSTANCE != nullptr ? TimeFilterSvr::INSTANCE->GetTodayOnlineTime() : 0;
}

}  // namespace

void BankWindowDiamondLayoutItem::Bind(Binder& bind) {
  bind("diamondNumText", diamondNumText);
  bind("timeText", timeText);
  bind("adSmallButton", adSmallButton);
  bind("disableSmallButton", disableSmallButton);
  bind("timeSmallButton", timeSmallButton);
}

void BankWindowDiamondLayoutItem::Awake() { adSmallButton->onClick.Add(this, &BankWindowDiamondLayoutItem::AdButton); }

// The tick event is static and outlives the row, so the row has to leave it here or be called
// after its end.
void BankWindowDiamondLayoutItem::OnDestroy() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  if (Button* button = adSmallButton.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

void BankWindowDiamondLayoutItem::Fill(int id, int diamonds, std::int64_t playTimeNeeded) {
  itemId = id;
  diamondNum = diamonds;
  needPlayTime = playTimeNeeded;
  std::string text = diamondNumText->Text();
  const std::size_t at = text.find(AMOUNT_MARK);
  if (at != std::string::npos) {
    text.replace(at, std::string(AMOUNT_MARK).size(), std::to_string(diamonds));
  } else {
    Log::Error("a bank diamond label has no {0}", AMOUNT_MARK);
  }
  diamondNumText->SetText(text);
}

// Exactly one of the three buttons is active after this call, as each is compared with the same
// state.
void BankWindowDiamondLayoutItem::SetState(State next) {
  state = next;
  adSmallButton->GetNode().SetActive(next == State::CLAIM);
  disableSmallButton->GetNode().SetActive(next == State::CLAIMED);
  timeSmallButton->GetNode().SetActive(next == State::WAITING);
}

// A watch today outranks play time, so a claimed offer is not offered again however long the
// player stays. Play time exactly equal to the need lands in WAITING at first, but the closing
// Refresh finds 0 remaining and turns it into CLAIM at once.
void BankWindowDiamondLayoutItem::Evaluate() {
  todayPlayTime = TodayPlay();
  Log::Info("今天用户游戏时长为{0}", todayPlayTime);
  lastWatchTime = BankSvr::INSTANCE != nullptr ? BankSvr::INSTANCE->GetLastWatchTimeById(itemId) : 0;
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  Log::Info("ID为{0},最后观看日期 {1} ，现在日期{2}", itemId, ShortDate(lastWatchTime), ShortDate(now));
  needShowTimeButton = false;
  if (DateUtil::IsSameDay(lastWatchTime, now)) {
    SetState(State::CLAIMED);
  } else if (needPlayTime < todayPlayTime) {
    SetState(State::CLAIM);
  } else {
    SetState(State::WAITING);
    needShowTimeButton = true;
  }
  // The flag keeps a repeated Evaluate from adding a second listener to the tick.
  if (!evaluated) {
    evaluated = true;
    RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &BankWindowDiamondLayoutItem::OnEachRefresh);
  }
  Refresh();
}

void BankWindowDiamondLayoutItem::OnEachRefresh(int) { Refresh(); }

// Acts only while the row waits, so later ticks cannot overwrite a claimed state. With 600000 ms
// needed and 538500 played, 61500 remain and the label gets 61 seconds, the fraction being cut
// off.
void BankWindowDiamondLayoutItem::Refresh() {
  if (!needShowTimeButton) {
    return;
  }
  todayPlayTime = TodayPlay();
  const std::int64_t remaining = needPlayTime - todayPlayTime;
  if (remaining <= 0) {
    SetState(State::CLAIM);
    needShowTimeButton = false;
    return;
  }
  timeText->SetText(DateUtil::ConvertSecond(remaining / 1000));
}

void BankWindowDiamondLayoutItem::AdButton() {
  // The granted flag is tested besides the state, because it is shared with earlier requests and
  // may change while the row still shows CLAIM.
  if (state != State::CLAIM || *granted) {
    return;
  }
  Log::Info("点击了广告，观看完成应该奖励coin数量：{0}", diamondNum);
  // The moment of the tap is what gets saved as the watch time, so an advertisement begun just
  // before midnight and finished after it uses up the old day's claim.
  const std::int64_t tapTime = TimeSyncMgr::GetCurMillisecond();
  Handle<BankWindowDiamondLayoutItem> self(this);
  // Amount and id are copied so that the payout can still be booked and saved after the row is
  // destroyed.
  const int diamonds = diamondNum;
  const int id = itemId;
  RewardAd::Play(
      AD_ID, Analysis::RewardEvent::GLOD_SUPPLEMENT,
      [self, diamonds, id, tapTime] {
        // The counter counts up when the diamonds land; with no row left to fly from, it shows them at once.
        if (UserSvr::INSTANCE != nullptr) UserSvr::INSTANCE->IncreaseDiamond(diamonds, static_cast<bool>(self));
        if (BankSvr::INSTANCE != nullptr) BankSvr::INSTANCE->SaveBankDataById(id, tapTime);
        Log::Info("观看广告成功，加钻石{0}", diamonds);
      },
      Handle<Component>(this),
      [self, diamonds] {
        // The state changes first, so the button the diamonds fly from is already the active one
        // when its position is read.
        self->SetState(State::CLAIMED);
        if (EffectMgr::INSTANCE != nullptr) {
          EffectMgr::INSTANCE->PlayDiamondFlyToBar(diamonds, nullptr,
                                                   glm::vec2(self->disableSmallButton->GetNode().WorldPosition()));
        }
      },
      granted);
}

}  // namespace lk
