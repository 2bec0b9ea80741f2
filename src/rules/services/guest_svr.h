#pragma once

#include <functional>
#include <memory>

#include "engine/core/single_instance.h"
#include "rules/records/model/guest_data.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

// The guests of the dining room, kept so that the room can be rebuilt after a restart, and the special guest
// with the rules of appointments: at most two confirmed a day, never two in one six-hour period. Every change of
// a guest's flow goes through here and is marked, so a restart cannot serve or bill a guest twice.
class GuestSvr : public AbstractSvr, public SingleInstance<GuestSvr> {
 public:
  using SingleInstance<GuestSvr>::INSTANCE;
  static constexpr int HOURS_PER_STEP = 6;

  GuestSvr() : AbstractSvr(SvrKind::GUEST) {}
  ~GuestSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;

  GuestTotalData& GetGuestTotalData() { return guestTotalData; }
  // From the last guest to the first, so the action may remove the guest it is given.
  void IterateGuestList(const std::function<void(GuestData&)>& action);
  // The new record stays valid until the next guest is added or removed.
  GuestData& CreatNewGuest(int guestId);
  void RemoveGuest(const GuestData* data);
  void UpdateGuestFlow(GuestData& data, GuestFlowEnum flow);
  void UpdateGuestAni(GuestData& data, GuestAniEnum ani);
  int GetAngryGuestCnt() const;

  SpecialGuestData& CreatSpecialGuest();
  SpecialGuestData* GetCurSpecialGuestData() { return guestTotalData.specialGuestData.get(); }
  void UpdateSpecialGuestFlow(SpecialGuestFlow flow);
  bool CheckCanCreatSpecialGuest() const;
  void AppointGetSure();
  void RemoveSpecialGuest();
  void ClearSpecialGuestCreatData();
  int GetSpecialGuestCoinSet() const;
  int GetSpecialGuestHourSet() const;
  int GetHourStep() const;

 protected:
  void RealInit() override;
  void AddEvent() override;

 private:
  GuestTotalData guestTotalData;
};

}  // namespace lk
