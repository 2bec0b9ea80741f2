#pragma once

#include <map>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/enums/scene_enums.h"
#include "rules/records/model/store_scene_data.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

struct StoreSceneConfig;
struct SubSceneConfig;

// Which of the six store scenes the restaurant is in, and which of its two side rooms (0 left, 2 right) are open.
// A side room opens for coins or after enough advertisements; moving to another scene locks both again.
class StoreSceneSvr : public AbstractSvr, public SingleInstance<StoreSceneSvr> {
 public:
  using SingleInstance<StoreSceneSvr>::INSTANCE;
  static constexpr int MAX_SCENE = 6;

  StoreSceneSvr();
  ~StoreSceneSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;

  StoreSceneData& GetStoreSceneData() { return sceneData; }
  int GetCurStoreSceneStay() const { return sceneData.storeSceneId; }
  // A negative id means the current scene.
  const StoreSceneConfig* GetStoreSceneConfig(int sceneId) const;
  bool StoreSceneUpgrade(int sceneId);
  bool StoreSceneDemotion();
  void UpgradeFinished();
  const std::vector<int>* GetNewUnlockGuest() const;
  int GetSceneRanGuestId() const;
  bool CheckUnlockGuest(int guestId) const;
  float GetCurSceneGain() const;

  const SubSceneConfig* GetSubSceneConfig(int subSceneId) const;
  int GetUnlockCost(int subSceneId) const;
  bool GetSubSceneUnLockState(int subSceneId) const;
  SceneUnlockResultEnum UnlockSubSceneByCoin(int subSceneId);
  SceneUnlockResultEnum UnlockSubSceneByAd(int subSceneId);
  bool UnlockSubScene(int subSceneId);
  int GetSubSceneUnlockAdCount(int subSceneId);

  void Recovery(int storeSceneId, std::map<int, bool> subSceneLockState);
  void ToSceneUnlockVersion();

 protected:
  void RealInit() override;

 private:
  void LockSideRooms();

  StoreSceneData sceneData;
};

}  // namespace lk
