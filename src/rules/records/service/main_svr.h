#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/enums/environment_enum.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

class DataVersionUpgradeSvr;

// Starts every service in its fixed order, then saves them one at a time, in rotation, on the clock's save tick:
// a service writes only when it was marked since its last write. When the game pauses or quits, everything still
// marked is written at once, in one transaction. Saving can be switched off (logout, reset, developer data); the
// reset removes every service document.
class MainSvr : public AbstractSvr, public SingleInstance<MainSvr> {
 public:
  using SingleInstance<MainSvr>::INSTANCE;

  // PROD when the application's version is at least "1.0.0", else TEST; set when the main service is made.
  static inline EnvironmentEnum ENVIRONMENT = EnvironmentEnum::TEST;

  MainSvr();
  ~MainSvr() override;

  // The services started so far, in start order, this one first.
  const std::vector<AbstractSvr*>& SvrList() const { return svrList; }
  bool hasInit = false;

  // One turn of the rotation.
  void NextSvrDoSave();
  void OnReachSvrSaveTargetSpaceFrame() { NextSvrDoSave(); }
  // Writes every marked service in one transaction and clears their marks once it is stored. Nothing while
  // saving is off or before the start has finished. False when the write failed (the marks stay).
  bool FlushMarked();
  void OnGamePause() { FlushMarked(); }

  void DisableSaveData() { disableSave = true; }
  void EnableSaveData() { disableSave = false; }
  bool IsDisableSave() const { return disableSave; }
  int CurSaveSvrIndex() const { return curSaveSvrIndex; }

  // Removes every service document from the store; the records in memory stay.
  void Reset();
  // Replaces every service document by the developer data set under `resourcePathPrefix` ("FakeData/20").
  void SetDataLevel(std::string_view resourcePathPrefix);
  void ReadFromResourceWriteToLocalStorage(std::string_view resourcePathPrefix, std::string_view svrSavePath);

  // Called by the services as they start and as they are destroyed.
  void Join(AbstractSvr* svr);
  void Forget(AbstractSvr* svr);

 protected:
  void RealInit() override;
  void AddEvent() override;

 private:
  // Marks every service for saving when the store replaced a damaged file since the last look.
  void RewriteAfterRepair();

  std::vector<AbstractSvr*> svrList;
  std::size_t repairsSeen = 0;
  int curSaveSvrIndex = -1;
  bool disableSave = false;
  std::unique_ptr<DataVersionUpgradeSvr> dataVersionUpgradeSvr;
};

}  // namespace lk
