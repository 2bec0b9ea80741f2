#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Image;
class Node;
class Seat;
class SubSceneMask;
class Table;

// One of the three rooms: 0 left, 1 main, 2 right, by its place among its siblings. Its first children are
// its tables. A side room opens as a whole; the main room shows its second and third tables as the player
// reaches levels 3 and 2.
class StoreSubScene : public Component {
  LK_COMPONENT(StoreSubScene)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void Init();
  void InitSceneMask(SubSceneMask* mask);
  void SceneRefresh();
  void IterateTableList(const std::function<void(Table&)>& fun);
  std::vector<Seat*> GetVacancySeatList();
  std::vector<Seat*> GetUnlockSeatList();
  Node* GetUnlockButton() const;
  int SceneId() const { return sceneId; }
  bool Unlock() const { return unlock; }
  const std::vector<Table*>& TableList() const { return tableList; }
  // The room's picture, which lies apart from the tables so that they stay its first children.
  void SetBackground(Image* image) { background = image; }

 private:
  void TableLockCheck(int level);
  void RefreshBackground();

  int sceneId = -1;
  std::vector<Table*> tableList;
  bool unlock = false;
  bool isMainScene = false;
  SubSceneMask* subSceneMask = nullptr;
  Image* background = nullptr;
};

}  // namespace lk
