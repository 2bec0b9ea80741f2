#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Image;
class Node;
class Seat;
class StoreSubScene;
class SubSceneMask;

// The dining room: three rooms side by side under the store scene's décor. It answers the seat questions of
// the guests and the orders, gives the entry points, orders the drawing of everything standing in the room,
// holds back table upgrades until they can be shown, runs the change to the next restaurant, and tells once
// when the right room has become affordable.
class StoreScene : public Component, public SingleInstance<StoreScene> {
  LK_COMPONENT(StoreScene)
 public:
  // Room units: the rules give these; the room uses pixels.
  static constexpr glm::vec2 GUEST_CREAT_POS{1275.0001f, -265.0f};
  static constexpr glm::vec2 SPECIAL_GUEST_CREAT_POS{1275.0001f, 0.0f};
  static constexpr glm::vec2 SPECIAL_GUEST_STAY_POS{185.0f, 0.0f};

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void Init();
  static int GetSortingOrder(glm::vec2 worldPixels);
  std::vector<Seat*> GetVacancySeatList();
  Seat* GetRanVacancySeat();
  std::vector<Seat*> GetUnlockSeatList();
  int GetUnlockSeatCnt();
  StoreSubScene* GetAimSubScene(int sceneId);
  void IterateSubSceneList(const std::function<void(StoreSubScene&)>& fun);
  const std::map<int, std::vector<int>>& TableMap() const { return tableMap; }
  bool Transitioning() const { return transitioning; }
  bool MysteriousBoxExist() const { return mysteriousBoxExist; }
  int MysteriousBoxCheckInterval() const { return mysteriousBoxCheckInterval; }
  void StoreSceneRefresh(int ms);

  void UnlockSubScene(int id);
  void StoreSceneUpgrade();
  void OnTableUpgrade(int tableId);
  void OnTableAnimCanPlay();

 private:
  void SceneRefresh();
  bool CheckShowTableTips();
  void TableTipsWaiting();
  void RemoveTipsListeners();

  std::vector<StoreSubScene*> subSceneList;
  std::vector<SubSceneMask*> subSceneMaskList;
  std::map<int, StoreSubScene*> subSceneDict;
  Handle<Image> storeSceneBg;
  Handle<Node> roomHolder;
  Handle<Node> maskHolder;
  Handle<Node> backgrounds;
  Handle<Node> effectHolder;
  Handle<Node> boxPoints;
  Handle<Node> boxHolder;
  int mysteriousBoxCheckInterval = 0;
  bool mysteriousBoxExist = false;
  std::map<int, std::vector<int>> tableMap;
  bool tipsWaiting = false;
  bool transitioning = false;
};

}  // namespace lk
