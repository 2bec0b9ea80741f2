#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/handle.h"
#include "rules/records/model/guest_data.h"
#include "screens/dining/characters/person.h"
#include "screens/dining/characters/scene_leave_hook.h"

namespace lk {

class GuestDemandInfo;
class GuestDemandUI;
class GuestSettleUI;

// A customer at a seat. The guest walks in, waits for the order taker, shows the order, pays (by a tap on the
// pay bubble or after ten seconds), is served, eats and walks out; an unserved guest fumes after 30 s and
// leaves after 90 s. The steps and what each one does stand in the table in guest.cpp; every step is written
// to the guest record and marked, so a restart resumes where the guest stood.
class Guest : public Person, public std::enable_shared_from_this<Guest> {
 public:
  static constexpr std::int64_t ANGRY_MS = 30000;
  static constexpr std::int64_t LEAVE_MS = 90000;
  static constexpr float SETTLE_MS = 10000.0f;

  Guest() { moveSpeed = DEFAULT_SPEED; }
  ~Guest() override;

  bool Init(const GuestData& data, Node* guestUI, glm::vec2 getIn, glm::vec2 getOut);
  std::string GetSkinName(const std::string& skinKey) override;
  void ChooseTheSeat(Seat* seat) override;
  void TryRecovery();
  void GoToSeat(Action fun) override;
  void Leave() override;
  std::string GetAniName(int aniFlow) override;

  void OrderWaiting();
  void OrderCreatSuccess(const GuestDemandInfo& info, GuestDemandUI* ui);
  void OrderSettle();
  void StartSettle(GuestSettleUI* ui);
  void DoingSettle();
  void SettleEnd();
  bool RefreshSettle(int ms);
  void RemoveSettleUI();
  void RefreshSeatTime(int ms);
  void OrderFinished();

  void AniStand(int playTime, Action complete);
  void AniHappy(int playTime, Action complete);
  void AniAngry(int playTime, Action complete);
  void AniEat(int playTime, Action complete);

  void DoCommand(GuestFlowEnum flow);
  void Remove();
  void Clear();
  void StopTheTask();
  void UIState(bool state);
  bool Shown() const { return shown; }

  // Writes the guest's record into the guest service and marks it for saving.
  void SaveRecord();
  // Copies the order's lines, with their latest stock flags, into the record.
  void SetDemandLines(const std::vector<DemandData>& lines);

  GuestData guestData;
  bool autoSettle = true;
  float settleTime = 0.0f;
  bool Removed() const { return removed; }
  GuestDemandUI* DemandUI() const { return demandUI.Get(); }
  GuestSettleUI* SettleUI() const { return settleUI.Get(); }
  void ForgetDemandUI(const GuestDemandUI* ui);

 private:
  void OnStoreSceneChange();
  void LeanDemandUI(GuestDemandUI& ui) const;
  float SideOffset(bool leaving) const;

  Handle<GuestDemandUI> demandUI;
  Handle<GuestSettleUI> settleUI;
  bool removed = false;
  SceneLeaveHook sceneLeave;
  bool shown = true;
};

// The armature of a guest id: the first of the twelve guest armatures whose name begins with it.
std::string GuestArmatureName(const std::string& skinKey);

}  // namespace lk
