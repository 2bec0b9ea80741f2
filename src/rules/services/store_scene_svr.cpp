/*
 * Keeps the current store scene and the state of its side rooms, and answers questions about
 * guests, gain and prices from the scene's config row. Queries go through GetStoreSceneConfig and
 * must cope with a scene that has no row. Both ways to open a room end in UnlockSubScene, which
 * changes the saved lock state.
 */
#include "rules/services/store_scene_svr.h"

#include <algorithm>

#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "rules/events/person_event.h"
#include "rules/records/config/game_config.h"
#include "rules/records/config/store_scene_config_mgr.h"
#include "rules/records/enums/scene_enums.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {
namespace {

// Room ids are the keys of the saved maps and are compared with the index of a room's config row;
// they are not positions in a list.
constexpr int LEFT_ROOM = 0;
constexpr int RIGHT_ROOM = 2;
constexpr int SCENE_UNLOCK_VERSION_LEVEL = 2;

}  // namespace

StoreSceneSvr::StoreSceneSvr() : AbstractSvr(SvrKind::STORE_SCENE) {
  // Cleared again in the destructor, because the link holds a pointer to this object.
  SvrLinks::Get().sceneUnlockUpgradeVersion = [this] { ToSceneUnlockVersion(); };
}

StoreSceneSvr::~StoreSceneSvr() { SvrLinks::Get().sceneUnlockUpgradeVersion = nullptr; }

void StoreSceneSvr::RealInit() {
  sceneData = LoadSvrDocument<StoreSceneData>(SvrSavePathConfig::STORE_SCENE).value_or(StoreSceneData{});
  // With no stored rooms both start locked with no advertisements counted. Without these entries
  // UnlockSubScene would find no room to open.
  if (sceneData.subSceneLockState.empty()) {
    sceneData.subSceneLockState = {{LEFT_ROOM, false}, {RIGHT_ROOM, false}};
    sceneData.subSceneAdCount = {{LEFT_ROOM, 0}, {RIGHT_ROOM, 0}};
  }
}

bool StoreSceneSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::STORE_SCENE, sceneData);
}

const StoreSceneConfig* StoreSceneSvr::GetStoreSceneConfig(int sceneId) const {
  return StoreSceneConfigMgr::INSTANCE->Get(sceneId < 0 ? sceneData.storeSceneId : sceneId);
}

void StoreSceneSvr::LockSideRooms() {
  sceneData.subSceneLockState = {{LEFT_ROOM, false}, {RIGHT_ROOM, false}};
  // The advertisement counts go back to 0 as well, so views from the former scene do not help to
  // open a room in the new one.
  sceneData.subSceneAdCount = {{LEFT_ROOM, 0}, {RIGHT_ROOM, 0}};
}

bool StoreSceneSvr::StoreSceneUpgrade(int sceneId) {
  const int current = sceneData.storeSceneId;
  // A positive id names the target scene, while zero or less means the next one. From scene 3, 0
  // leads to 4 and 5 leads to 5, but 3 and 7 are refused; from scene 6, 0 is refused too.
  if (sceneId > MAX_SCENE || sceneId == current || (sceneId <= 0 && current >= MAX_SCENE)) {
    return false;
  }
  sceneData.storeSceneId = sceneId > 0 ? sceneId : current + 1;
  LockSideRooms();
  MarkSave();
  return true;
}

bool StoreSceneSvr::StoreSceneDemotion() {
  // Scene 1 is the lowest: 2 goes down to 1, and 1 stays.
  if (sceneData.storeSceneId < 2) {
    return false;
  }
  sceneData.storeSceneId -= 1;
  MarkSave();
  return true;
}

void StoreSceneSvr::UpgradeFinished() {
  const std::vector<int>* guests = GetNewUnlockGuest();
  // The event is raised even when the scene has no row, then with an empty list.
  PersonEvent::ON_GUEST_UNLOCK.Raise(guests != nullptr ? *guests : std::vector<int>{});
}

const std::vector<int>* StoreSceneSvr::GetNewUnlockGuest() const {
  const StoreSceneConfig* row = GetStoreSceneConfig(-1);
  return row != nullptr ? &row->unlockGuest : nullptr;
}

int StoreSceneSvr::GetSceneRanGuestId() const {
  const StoreSceneConfig* row = GetStoreSceneConfig(-1);
  // RandomElement needs something to choose from; -1 stands for no guest.
  if (row == nullptr || row->appearGuest.empty()) {
    return -1;
  }
  return RandomUtil::RandomElement(row->appearGuest);
}

bool StoreSceneSvr::CheckUnlockGuest(int guestId) const {
  const StoreSceneConfig* row = GetStoreSceneConfig(-1);
  return row != nullptr &&
         std::find(row->appearGuest.begin(), row->appearGuest.end(), guestId) != row->appearGuest.end();
}

float StoreSceneSvr::GetCurSceneGain() const {
  const StoreSceneConfig* row = GetStoreSceneConfig(-1);
  return row != nullptr ? static_cast<float>(row->gain) : 0.0f;
}

const SubSceneConfig* StoreSceneSvr::GetSubSceneConfig(int subSceneId) const {
  const StoreSceneConfig* row = GetStoreSceneConfig(-1);
  if (row == nullptr) {
    return nullptr;
  }
  for (const SubSceneConfig& sub : row->subSceneConfigList) {
    if (sub.index == subSceneId) {
      return &sub;
    }
  }
  return nullptr;
}

int StoreSceneSvr::GetUnlockCost(int subSceneId) const {
  const SubSceneConfig* sub = GetSubSceneConfig(subSceneId);
  // -1 means the scene has no such room; a cost of 0 is a real price.
  return sub != nullptr ? sub->unlockCost : -1;
}

bool StoreSceneSvr::GetSubSceneUnLockState(int subSceneId) const {
  const auto it = sceneData.subSceneLockState.find(subSceneId);
  return it != sceneData.subSceneLockState.end() && it->second;
}

SceneUnlockResultEnum StoreSceneSvr::UnlockSubSceneByCoin(int subSceneId) {
  const SubSceneConfig* sub = GetSubSceneConfig(subSceneId);
  // All of this is checked before the payment, so no coins go for a room that is open, has no row
  // or has a negative cost.
  if (GetSubSceneUnLockState(subSceneId) || sub == nullptr || sub->unlockCost < 0) {
    return SceneUnlockResultEnum::RETRY;
  }
  if (!UserSvr::INSTANCE->ReduceCoin(sub->unlockCost)) {
    return SceneUnlockResultEnum::LACK_OF_COIN;
  }
  UnlockSubScene(subSceneId);
  MarkSave();
  return SceneUnlockResultEnum::SUCCESS;
}

SceneUnlockResultEnum StoreSceneSvr::UnlockSubSceneByAd(int subSceneId) {
  // A room not yet in the map starts from 0. The current view is counted before the comparison: if
  // 3 were needed, the first two calls would return FAILED with their progress saved, and the
  // third would open the room.
  const int count = ++sceneData.subSceneAdCount[subSceneId];
  MarkSave();
  const int needed =
      subSceneId == LEFT_ROOM ? GameConfig::SUB_SCENE_LEFT_AD_COUNT : GameConfig::SUB_SCENE_RIGHT_AD_COUNT;
  if (count < needed) {
    return SceneUnlockResultEnum::FAILED;
  }
  UnlockSubScene(subSceneId);
  MarkSave();
  return SceneUnlockResultEnum::SUCCESS;
}

bool StoreSceneSvr::UnlockSubScene(int subSceneId) {
  const auto it = sceneData.subSceneLockState.find(subSceneId);
  // Using find keeps an unknown id from adding a room; an open room is reported as false and not
  // saved again.
  if (it == sceneData.subSceneLockState.end() || it->second) {
    return false;
  }
  it->second = true;
  MarkSave();
  return true;
}

// The lookup adds a zero entry for an unknown room, which is why this method is not const.
int StoreSceneSvr::GetSubSceneUnlockAdCount(int subSceneId) { return sceneData.subSceneAdCount[subSceneId]; }

void StoreSceneSvr::Recovery(int storeSceneId, std::map<int, bool> subSceneLockState) {
  sceneData.storeSceneId = storeSceneId;
  sceneData.subSceneLockState = std::move(subSceneLockState);
  MarkSave();
}

void StoreSceneSvr::ToSceneUnlockVersion() {
  // Both rooms get the same state, whatever they had before: level 3 and above opens them, level 2
  // and below locks them.
  const bool unlocked = UserSvr::INSTANCE->GetLevel() > SCENE_UNLOCK_VERSION_LEVEL;
  sceneData.subSceneLockState = {{LEFT_ROOM, unlocked}, {RIGHT_ROOM, unlocked}};
  MarkSave();
}

}  // namespace lk
