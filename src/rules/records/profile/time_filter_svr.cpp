#include "rules/records/profile/time_filter_svr.h"

#include <algorithm>

#include "foundation/clock/time_sync_mgr.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/log.h"
#include "rules/events/time_filter_event.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {
namespace {

std::int64_t Now() { return TimeSyncMgr::GetCurMillisecond(); }

// An old game whose play-time record is lost must not be taken for a first play: the beginner's tutorial would
// then overwrite its board.
bool StoredGameHasProgress() {
  const std::optional<UserData> user = UserSvr::GetUserDataFromLocalStorage();
  return user && (user->level > 1 || user->exp > 0);
}

}  // namespace

void TimeFilterSvr::RealInit() {
  const std::int64_t now = Now();
  std::optional<TimeFilterData> stored = LoadSvrDocument<TimeFilterData>(SvrSavePathConfig::TIME_FILTER);
  const bool found = stored.has_value();
  if (found) {
    data = *stored;
    // No clock reading nor play time lies past now: a figure beyond it comes from a damaged document, and
    // would overflow the sums and the dates that start from it.
    for (std::int64_t* ms :
         {&data.firstLoginTime, &data.curLogoutTime, &data.totalOnlineDuration, &data.todayOnlineDuration}) {
      *ms = std::clamp<std::int64_t>(*ms, 0, now);
    }
  } else {
    data = TimeFilterData{};
    data.firstLoginTime = now;
    data.curLogoutTime = now;
  }
  loaded = true;
  data.curLoginTime = now;
  data.curOnlineDuration = 0;
  lastLogoutMs = data.curLogoutTime;
  if (!found && StoredGameHasProgress()) {
    Log::Warning("play-time record missing for a game in progress");
    lastLogoutMs = now - RECOVERED_LOGOUT_OFFSET_MS;
  } else if (found && lastLogoutMs >= now) {
    // A clock set back before the last logout leaves it clamped to now, which would read as a first play and
    // start the opening story and the beginner's tutorial over the stored board.
    Log::Warning("last logout lies at or after now: the clock was set back");
    lastLogoutMs = now - RECOVERED_LOGOUT_OFFSET_MS;
  }
  dateTimeOfOnlineTimeStatics = DateUtil::ConvertIntDateTime(lastLogoutMs);
  curHour = DateUtil::ConvertIntDateTime(now).hour;
  CheckIsToday(now);
}

TimeFilterSvr::~TimeFilterSvr() {
  RefreshEventHolder::ON_GAME_PAUSE.RemoveOwner(this);
  RefreshEventHolder::ON_GAME_RESUME.RemoveOwner(this);
}

void TimeFilterSvr::AddEvent() {
  RefreshEventHolder::ON_GAME_PAUSE.Add(this, &TimeFilterSvr::OnGamePause);
  RefreshEventHolder::ON_GAME_RESUME.Add(this, &TimeFilterSvr::OnGameResume);
}

bool TimeFilterSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::TIME_FILTER, data);
}

bool TimeFilterSvr::IsNewUser() const { return DateUtil::IsSameDay(data.firstLoginTime, Now()); }

void TimeFilterSvr::OnEachRefresh(int ms) {
  const std::int64_t now = Now();
  data.curLogoutTime = now;
  CheckIsToday(now);
  CheckHourChange(now);
  data.curOnlineDuration += ms;
  data.todayOnlineDuration += ms;
  data.totalOnlineDuration += ms;
  MarkSave();
}

void TimeFilterSvr::OnGamePause() { data.curLogoutTime = Now(); }

void TimeFilterSvr::CheckIsToday(std::int64_t now) {
  const LocalDateTime today = DateUtil::ConvertIntDateTime(now);
  if (DateUtil::IsSameDay(today, dateTimeOfOnlineTimeStatics)) {
    return;
  }
  dayHadChange = true;
  data.todayOnlineDuration = 0;
  dateTimeOfOnlineTimeStatics = today;
  TimeFilterEvent::ON_DAY_CHANGE.Raise();
}

void TimeFilterSvr::CheckHourChange(std::int64_t now) {
  const int hour = DateUtil::ConvertIntDateTime(now).hour;
  if (hour == curHour) {
    return;
  }
  curHour = hour;
  TimeFilterEvent::ON_HOUR_CHANGE.Raise(hour);
}

void TimeFilterSvr::Recovery(std::int64_t creatTimestamp, std::int64_t totalOnlineTimestamp) {
  const std::int64_t now = Now();
  lastLogoutMs = now - RECOVERED_LOGOUT_OFFSET_MS;
  dateTimeOfOnlineTimeStatics = DateUtil::ConvertIntDateTime(now);
  data.firstLoginTime = creatTimestamp;
  data.curLoginTime = now;
  data.curLogoutTime = now;
  data.totalOnlineDuration = totalOnlineTimestamp;
  data.todayOnlineDuration = 0;
  data.curOnlineDuration = 0;
  loaded = true;
  MarkSave();
}

}  // namespace lk
