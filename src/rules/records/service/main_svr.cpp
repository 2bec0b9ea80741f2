/*
 * Runs the life of the service list: start, data upgrade, rotating saves, flush on pause, and
 * removal. The list order set by Join decides both whose turn comes next and the order of
 * documents in a flush. All saving works from the marks, which are cleared only after a successful
 * write. The disableSave flag stops the rotation and the flush, but not the direct store calls in
 * Reset and SetDataLevel.
 */
#include "rules/records/service/main_svr.h"

#include <algorithm>

#include "foundation/events/refresh_event_holder.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/log.h"
#include "foundation/util/version_util.h"
#include "rules/records/config/config_table.h"
#include "rules/records/service/data_version_upgrade_svr.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {
namespace {

constexpr std::string_view JSON_SUFFIX = ".json";

}  // namespace

MainSvr::MainSvr() : AbstractSvr(SvrKind::MAIN), dataVersionUpgradeSvr(std::make_unique<DataVersionUpgradeSvr>()) {
  ENVIRONMENT = VersionUtil::IsProdVersion() ? EnvironmentEnum::PROD : EnvironmentEnum::TEST;
}

// Without this the events would go on calling a destroyed object.
MainSvr::~MainSvr() {
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.RemoveOwner(this);
  RefreshEventHolder::ON_GAME_PAUSE.RemoveOwner(this);
}

void MainSvr::Join(AbstractSvr* svr) {
  // A service that runs Init again keeps its first place and gets no second turn.
  if (std::find(svrList.begin(), svrList.end(), svr) == svrList.end()) {
    svrList.push_back(svr);
  }
}

void MainSvr::Forget(AbstractSvr* svr) {
  const auto it = std::find(svrList.begin(), svrList.end(), svr);
  if (it == svrList.end()) {
    return;
  }
  const int index = static_cast<int>(it - svrList.begin());
  svrList.erase(it);
  // Keeps the rotation from skipping a service. With the index at 2, erasing entry 1 moves the
  // last saved service to 1, so the index becomes 1 and the next turn takes entry 2. Erasing entry
  // 2 itself also gives 1, and the next turn takes the service that moved into its place.
  if (curSaveSvrIndex >= index) {
    --curSaveSvrIndex;
  }
}

void MainSvr::RealInit() {
  Log::Info("main svr init");
  hasInit = false;
  // Starts at COMMON because MAIN would call its own Init again without end. Kinds with no live
  // service are skipped.
  for (int kind = static_cast<int>(SvrKind::COMMON); kind < SVR_KIND_COUNT; ++kind) {
    if (AbstractSvr* svr = AbstractSvr::Find(static_cast<SvrKind>(kind))) {
      svr->Init();
    }
  }
  dataVersionUpgradeSvr->Init();
  // Taken after the loads, so repairs made while loading do not cause a full rewrite.
  repairsSeen = LocalStorageUtil::RepairCount();
  hasInit = true;
}

void MainSvr::RewriteAfterRepair() {
  // A damaged file found during play is replaced with only the rows it still gave up; what the services hold
  // is the whole game, so all of it is written again.
  const std::size_t repairs = LocalStorageUtil::RepairCount();
  if (!hasInit || repairs == repairsSeen) {
    return;
  }
  repairsSeen = repairs;
  for (AbstractSvr* svr : svrList) {
    svr->MarkSave();
  }
}

void MainSvr::NextSvrDoSave() {
  if (disableSave || svrList.empty()) {
    return;
  }
  RewriteAfterRepair();
  // The index starts at -1, so the first turn takes entry 0. With 3 entries, 2 becomes 3 and wraps
  // to 0.
  ++curSaveSvrIndex;
  if (curSaveSvrIndex >= static_cast<int>(svrList.size())) {
    curSaveSvrIndex = 0;
  }
  svrList[static_cast<std::size_t>(curSaveSvrIndex)]->Save();
}

bool MainSvr::FlushMarked() {
  if (disableSave || !hasInit) {
    return true;
  }
  RewriteAfterRepair();
  DocumentBatch batch;
  std::vector<AbstractSvr*> written;
  for (AbstractSvr* svr : svrList) {
    // A service that cannot give its documents adds nothing and keeps its mark, while the others
    // are still written.
    if (svr->GetIsNeedToSaveData() && svr->CollectDocuments(batch)) {
      written.push_back(svr);
    }
  }
  if (batch.empty()) {
    // What a store without a file holds is written as soon as it has one again.
    return LocalStorageUtil::Flush();
  }
  if (!LocalStorageUtil::SaveMany(batch)) {
    Log::Error("flush of {0} service documents failed", batch.size());
    return false;
  }
  // Clearing waits for SaveMany to succeed, so a failed flush can be tried again.
  for (AbstractSvr* svr : written) {
    svr->ResetSaveMark();
  }
  return true;
}

void MainSvr::Reset() {
  Log::Warning("reset svr data");
  LocalStorageUtil::RemovePrefix(std::string(SvrSavePathConfig::PREFIX));
}

void MainSvr::SetDataLevel(std::string_view resourcePathPrefix) {
  Log::Warning("set svr data level, from resource path:{0}", resourcePathPrefix);
  // Comes first so that records still in memory cannot overwrite the copied documents. Saving
  // stays off afterwards, until EnableSaveData is called.
  DisableSaveData();
  LocalStorageUtil::RemovePrefix(std::string(SvrSavePathConfig::PREFIX));
  for (const std::string_view key : SvrSavePathConfig::GetAllPath()) {
    ReadFromResourceWriteToLocalStorage(resourcePathPrefix, key);
  }
}

void MainSvr::ReadFromResourceWriteToLocalStorage(std::string_view resourcePathPrefix, std::string_view svrSavePath) {
  std::string path = std::string(resourcePathPrefix) + "/" + std::string(svrSavePath);
  // The resource is looked up without its extension: "FakeData/20" and "Service/user.json" give
  // "FakeData/20/Service/user". The store key keeps the extension.
  if (path.ends_with(JSON_SUFFIX)) {
    path.resize(path.size() - JSON_SUFFIX.size());
  }
  const std::optional<std::string> text = ConfigUtil::LoadResourceText(path);
  // The key was already removed by SetDataLevel, so it stays absent when there is no resource for
  // it.
  if (!text) {
    Log::Warning("res path:{0} not exist", path);
    return;
  }
  Log::Info("data: {0} -> {1}", path, svrSavePath);
  LocalStorageUtil::SaveStr(std::string(svrSavePath), *text);
}

void MainSvr::AddEvent() {
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Add(this, &MainSvr::OnReachSvrSaveTargetSpaceFrame);
  // The count includes the listener just added, so a value above 1 means there is another.
  if (RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.ListenerCount() > 1) {
    Log::Error("RefreshEventHolder.ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME listener > 1");
  }
  // After every service has subscribed its own listeners, so that the flush runs after their pause stamps.
  RefreshEventHolder::ON_GAME_PAUSE.Add(this, &MainSvr::OnGamePause);
}

}  // namespace lk
