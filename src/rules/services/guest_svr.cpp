/*
 * Keeps the guests in the store, the one special guest and the hour steps in which special guests
 * were appointed, all in one saved document. Ordinary guests are created, changed and removed
 * through methods that mark the document for saving. For special guests, CheckCanCreatSpecialGuest
 * tells whether an appointment is allowed and AppointGetSure records it; the records are cleared
 * when the day changes. AddEvent has to be called for that to happen during play.
 */
#include "rules/services/guest_svr.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/date_util.h"
#include "foundation/util/random_util.h"
#include "rules/events/time_filter_event.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/store_scene_svr.h"

namespace lk {
namespace {

constexpr int MAX_APPOINTMENTS_PER_DAY = 2;
constexpr int BASE_COIN = 10000;
constexpr float COIN_PER_LOG_LEVEL = 1000.0f;
constexpr float LOG_BASE = 1.5f;

// UNSET is included, so a guest saved before its first flow was set is dropped on loading as well.
bool IsWalkingOrLeaving(GuestFlowEnum flow) {
  return flow == GuestFlowEnum::UNSET || flow == GuestFlowEnum::GUEST_REMOVE ||
         flow == GuestFlowEnum::GUEST_GO_TO_SEAT || flow == GuestFlowEnum::GUEST_LEAVE;
}

}  // namespace

// Without this the event would keep a handler that points to a destroyed service.
GuestSvr::~GuestSvr() { TimeFilterEvent::ON_DAY_CHANGE.Remove(this, &GuestSvr::ClearSpecialGuestCreatData); }

void GuestSvr::RealInit() {
  guestTotalData = LoadSvrDocument<GuestTotalData>(SvrSavePathConfig::ALL_GUEST).value_or(GuestTotalData{});
  // Guests still walking in or already leaving are not rebuilt.
  std::erase_if(guestTotalData.guestDataList,
                [](const GuestData& guest) { return IsWalkingOrLeaving(guest.guestFlowEnum); });
  // Covers a day change that is already known at loading, when the event handler has not cleared
  // the list.
  if (TimeFilterSvr::INSTANCE != nullptr && TimeFilterSvr::INSTANCE->DayHadChange()) {
    guestTotalData.specialGuestCreatHour.clear();
  }
}

void GuestSvr::AddEvent() { TimeFilterEvent::ON_DAY_CHANGE.Add(this, &GuestSvr::ClearSpecialGuestCreatData); }

bool GuestSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::ALL_GUEST, guestTotalData);
}

// Goes from the last guest to the first, so the action may remove the guest it is given: with
// three guests, removing index 2 leaves 0 and 1 still to visit. The bounds check covers an action
// that removes several. After such a removal the action must not use its reference again.
void GuestSvr::IterateGuestList(const std::function<void(GuestData&)>& action) {
  for (std::size_t i = guestTotalData.guestDataList.size(); i-- > 0;) {
    if (i < guestTotalData.guestDataList.size()) {
      action(guestTotalData.guestDataList[i]);
    }
  }
}

// The reference is valid only until the list changes next.
GuestData& GuestSvr::CreatNewGuest(int guestId) {
  GuestData& guest = guestTotalData.guestDataList.emplace_back();
  guest.id = guestId;
  MarkSave();
  return guest;
}

void GuestSvr::RemoveGuest(const GuestData* data) {
  if (data == nullptr) {
    return;
  }
  auto& list = guestTotalData.guestDataList;
  // Compares addresses, not ids, because several guests may share an id. The pointer therefore has
  // to come from this list; a copy of a guest removes nothing.
  const auto it = std::find_if(list.begin(), list.end(), [&](const GuestData& guest) { return &guest == data; });
  if (it != list.end()) {
    list.erase(it);
  }
  MarkSave();
}

void GuestSvr::UpdateGuestFlow(GuestData& data, GuestFlowEnum flow) {
  data.guestFlowEnum = flow;
  MarkSave();
}

void GuestSvr::UpdateGuestAni(GuestData& data, GuestAniEnum ani) {
  data.guestAniEnum = ani;
  MarkSave();
}

int GuestSvr::GetAngryGuestCnt() const {
  return static_cast<int>(
      std::count_if(guestTotalData.guestDataList.begin(), guestTotalData.guestDataList.end(),
                    [](const GuestData& guest) { return guest.guestAniEnum == GuestAniEnum::ANGRY; }));
}

// There is at most one special guest: while it exists, further calls return it unchanged, and its
// coins and hours stay as first set. Without a scene service its id is -1.
SpecialGuestData& GuestSvr::CreatSpecialGuest() {
  if (guestTotalData.specialGuestData == nullptr) {
    auto guest = std::make_shared<SpecialGuestData>();
    guest->id = StoreSceneSvr::INSTANCE != nullptr ? StoreSceneSvr::INSTANCE->GetSceneRanGuestId() : -1;
    guest->coinSet = GetSpecialGuestCoinSet();
    guest->hourSet = GetSpecialGuestHourSet();
    guestTotalData.specialGuestData = std::move(guest);
    MarkSave();
  }
  return *guestTotalData.specialGuestData;
}

void GuestSvr::UpdateSpecialGuestFlow(SpecialGuestFlow flow) {
  if (guestTotalData.specialGuestData == nullptr) {
    return;
  }
  guestTotalData.specialGuestData->guestFlow = flow;
  MarkSave();
}

// Allows two appointments a day, and not both in the same hour step.
bool GuestSvr::CheckCanCreatSpecialGuest() const {
  const auto& used = guestTotalData.specialGuestCreatHour;
  if (used.empty()) {
    return true;
  }
  if (used.size() >= MAX_APPOINTMENTS_PER_DAY) {
    return false;
  }
  return std::find(used.begin(), used.end(), GetHourStep()) == used.end();
}

void GuestSvr::AppointGetSure() {
  guestTotalData.specialGuestCreatHour.push_back(GetHourStep());
  MarkSave();
}

void GuestSvr::RemoveSpecialGuest() {
  guestTotalData.specialGuestData = nullptr;
  MarkSave();
}

void GuestSvr::ClearSpecialGuestCreatData() {
  guestTotalData.specialGuestCreatHour.clear();
  MarkSave();
}

// Grows with the logarithm of the level, so later levels add less and less. Level 1 gives 0 +
// 10000 = 10000; level 10 gives log 5.678, so 5678 + 10000 = 15678. The level has to be at least 1
// for the logarithm to be usable.
int GuestSvr::GetSpecialGuestCoinSet() const {
  const int level = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  const float logLevel = std::log(static_cast<float>(level)) / std::log(LOG_BASE);
  return static_cast<int>(std::floor(logLevel * COIN_PER_LOG_LEVEL)) + BASE_COIN;
}

// From 13 to 17 o'clock the result is 4, from 6 to 12 it is drawn between 4 and 6, and from 18
// through the night to 5 it is 12.
int GuestSvr::GetSpecialGuestHourSet() const {
  const int hour = DateUtil::ConvertIntDateTime(DateUtil::GetCurMillisecond()).hour;
  if (hour >= 13 && hour <= 17) {
    return 4;
  }
  if (hour >= 6 && hour <= 12) {
    return RandomUtil::RandomInclude(4, 6);
  }
  return 12;
}

// Integer division puts neighbouring hours into one step, so two appointments close together can
// count as the same one.
int GuestSvr::GetHourStep() const {
  return DateUtil::ConvertIntDateTime(DateUtil::GetCurMillisecond()).hour / HOURS_PER_STEP;
}

}  // namespace lk
