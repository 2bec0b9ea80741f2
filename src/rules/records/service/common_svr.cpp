/*
 * Moves the shared record between memory and its single document. RealInit replaces the whole
 * record from the store, and each setter changes one field and marks the service, leaving the
 * write to a later save turn or flush.
 */
#include "rules/records/service/common_svr.h"

#include "foundation/util/log.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {

void CommonSvr::RealInit() {
  // A missing or unreadable document gives a fresh record, so a first start needs no special case.
  svrLayerCommonData =
      LoadSvrDocument<SvrLayerCommonData>(SvrSavePathConfig::SVR_LAYER_COMMON).value_or(SvrLayerCommonData{});
}

bool CommonSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::SVR_LAYER_COMMON, svrLayerCommonData);
}

void CommonSvr::SetHasPraise() {
  svrLayerCommonData.hasPraise = true;
  MarkSave();
}

void CommonSvr::SetLastShowRewardAdMillisecond(std::int64_t millisecond) {
  svrLayerCommonData.lastShowRewardAdMillisecond = millisecond;
  MarkSave();
}

void CommonSvr::SetLastShowFullScreenAdMillisecond(std::int64_t millisecond) {
  svrLayerCommonData.lastShowFullScreenAdMillisecond = millisecond;
  MarkSave();
}

void CommonSvr::SetFreeLevelUpRemainBuildDishNum(int dishNum) {
  svrLayerCommonData.freeLevelUpRemainBuildDishNum = dishNum;
  MarkSave();
}

void CommonSvr::SetContinuousNotClickFreeLevelUpAdNum(int adNum) {
  svrLayerCommonData.continuousNotClickFreeLevelUpAdNum = adNum;
  MarkSave();
}

void CommonSvr::SetLevelTwoBuildLastStartTime(std::int64_t time) {
  svrLayerCommonData.levelTwoBuildLastStartTime = time;
  MarkSave();
}

void CommonSvr::SetShopLastAutoRefreshTime(std::int64_t time) {
  svrLayerCommonData.shopLastAutoRefreshTime = time;
  MarkSave();
}

// Returns a writable reference and sets no mark: a caller that changes the record must call
// MarkSave itself, or the change stays in memory. Each call logs a warning.
SvrLayerCommonData& CommonSvr::GetCommonData() {
  Log::Warning("只有 BackupDataRecoverySvr 可以调用这里！");
  return svrLayerCommonData;
}

}  // namespace lk
