#pragma once

#include <cstdint>

#include "engine/core/single_instance.h"
#include "foundation/util/date_util.h"
#include "rules/records/profile/time_filter_data.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

// Measures the player's time: the first play, this visit, the last time the game was seen, the play time of this
// visit, of today and in all, and the time away before this visit (the base of the offline earnings). On every
// count-down tick it advances the durations and watches the local calendar, announcing a new hour and a new day.
class TimeFilterSvr : public AbstractSvr, public SingleInstance<TimeFilterSvr> {
 public:
  using SingleInstance<TimeFilterSvr>::INSTANCE;

  // How far back an imported or recovered game's last visit is put, so that it is not a first play.
  static constexpr std::int64_t RECOVERED_LOGOUT_OFFSET_MS = 10;

  TimeFilterSvr() : AbstractSvr(SvrKind::TIME_FILTER) {}
  ~TimeFilterSvr() override;

  const TimeFilterData& GetTimeFilterData() const { return data; }
  bool IsDataNull() const { return !loaded; }
  // How long the game was away before this visit; negative when the clock was set back.
  std::int64_t GetOfflineTime() const { return data.curLoginTime - lastLogoutMs; }
  bool IsFirstTimePlay() const { return lastLogoutMs == data.curLoginTime; }
  bool IsNewUser() const;
  std::int64_t GetCurOnlineTime() const { return data.curOnlineDuration; }
  std::int64_t GetTodayOnlineTime() const { return data.todayOnlineDuration; }
  std::int64_t GetTotalOnlineTime() const { return data.totalOnlineDuration; }
  bool DayHadChange() const { return dayHadChange; }
  std::int64_t LastLogoutMs() const { return lastLogoutMs; }

  void OnEachRefresh(int ms);
  void OnGamePause();
  void OnGameResume() {}
  // Rebuilds the record from an earlier version's save.
  void Recovery(std::int64_t creatTimestamp, std::int64_t totalOnlineTimestamp);

  bool CollectDocuments(DocumentBatch& batch) override;

 protected:
  void RealInit() override;
  void AddEvent() override;

 private:
  void CheckIsToday(std::int64_t now);
  void CheckHourChange(std::int64_t now);

  TimeFilterData data;
  bool loaded = false;
  std::int64_t lastLogoutMs = 0;
  LocalDateTime dateTimeOfOnlineTimeStatics;
  int curHour = 0;
  bool dayHadChange = false;
};

}  // namespace lk
