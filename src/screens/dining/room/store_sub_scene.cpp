/*
 * Keeps one room's lock state and passes it down to its tables and its cover. Init must come
 * first, since it derives the room index and gathers the tables that the other methods walk.
 * SceneRefresh then sets the locks, from the store scene service for a side room and from the
 * player's level for the main one. The seat queries build on that result, so a closed room offers
 * no seats.
 */
#include "screens/dining/room/store_sub_scene.h"

#include <fmt/format.h>

#include "engine/render/image.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/events/store_scene_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/dining/room/sub_scene_mask.h"
#include "screens/dining/room/table.h"

namespace lk {

LK_REGISTER_COMPONENT(StoreSubScene);

namespace {
// Walks depth first, so tables come out in the order of the tree. An inactive child is skipped
// with all below it, and a table that is inactive during Init stays out of the list.
void CollectTables(Node& node, std::vector<Table*>& out) {
  for (const auto& child : node.Children()) {
    if (!child->ActiveSelf()) {
      continue;
    }
    if (auto* table = child->GetComponent<Table>()) {
      out.push_back(table);
    }
    CollectTables(*child, out);
  }
}
}  // namespace

void StoreSubScene::Bind(Binder&) {}

void StoreSubScene::Init() {
  sceneId = static_cast<int>(GetNode().SiblingIndex());
  isMainScene = sceneId == 1;
  unlock = isMainScene;
  tableList.clear();
  CollectTables(GetNode(), tableList);
  for (Table* table : tableList) {
    // Table::Init leaves the table open and visible; the real lock state arrives with
    // SceneRefresh.
    table->Init(sceneId);
  }
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.Add(this, &StoreSubScene::SceneRefresh);
  if (isMainScene) {
    // Side rooms do not depend on the level, so the main room alone listens for it.
    UserEventHolder::ON_LEVEL_CHANGE.Add(this, &StoreSubScene::TableLockCheck);
  }
}

void StoreSubScene::OnDestroy() {
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.RemoveOwner(this);
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
}

void StoreSubScene::InitSceneMask(SubSceneMask* mask) {
  if (mask != nullptr) {
    subSceneMask = mask;
  }
}

void StoreSubScene::SceneRefresh() {
  if (!isMainScene) {
    // Without the service a side room counts as locked.
    unlock = StoreSceneSvr::INSTANCE != nullptr && StoreSceneSvr::INSTANCE->GetSubSceneUnLockState(sceneId);
    if (subSceneMask != nullptr) {
      subSceneMask->LockState(!unlock);
    }
  }
  const int level = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  for (Table* table : tableList) {
    if (!isMainScene) {
      table->LockState(!unlock);
    } else if (table->TableIdx() == 0) {
      table->LockState(false);
    } else if (table->TableIdx() == 2) {
      // At level 2 the table with index 2 opens while index 1 stays shut; at level 3 both are
      // open.
      table->LockState(level < 2);
    } else {
      table->LockState(level < 3);
    }
  }
  RefreshBackground();
}

void StoreSubScene::RefreshBackground() {
  if (background == nullptr || StoreSceneSvr::INSTANCE == nullptr) {
    return;
  }
  static constexpr const char* ROOM_PART[] = {"side0", "main", "side2"};
  // Values outside the range fall back: a scene below 1 uses the pictures of scene 1, and an
  // unknown room index uses the main part. Scene 3 with room 2 gives "room/3/side2".
  const int scene = StoreSceneSvr::INSTANCE->GetCurStoreSceneStay();
  background->SetSprite(fmt::format("texture/home/store_scene/room/{0}/{1}", scene < 1 ? 1 : scene,
                                    ROOM_PART[sceneId < 0 || sceneId > 2 ? 1 : sceneId]));
}

void StoreSubScene::TableLockCheck(int level) {
  for (Table* table : tableList) {
    // Open tables are passed over, so a level change can open a table here but never shut one.
    if (table->Unlock()) {
      continue;
    }
    if (table->TableIdx() == 2) {
      table->LockState(level < 2);
    } else if (table->TableIdx() == 1) {
      table->LockState(level < 3);
    }
  }
}

void StoreSubScene::IterateTableList(const std::function<void(Table&)>& fun) {
  for (Table* table : tableList) {
    fun(*table);
  }
}

std::vector<Seat*> StoreSubScene::GetVacancySeatList() {
  std::vector<Seat*> list;
  // The room's own lock is tested before the tables, whose flags may still say open from Init.
  if (!unlock) {
    return list;
  }
  for (Table* table : tableList) {
    for (Seat* seat : table->GetVacancySeat()) {
      list.push_back(seat);
    }
  }
  return list;
}

std::vector<Seat*> StoreSubScene::GetUnlockSeatList() {
  std::vector<Seat*> list;
  if (!unlock) {
    return list;
  }
  for (Table* table : tableList) {
    for (Seat* seat : table->GetUnlockSeatList()) {
      list.push_back(seat);
    }
  }
  return list;
}

Node* StoreSubScene::GetUnlockButton() const {
  // Null until InitSceneMask has supplied a cover.
  return subSceneMask != nullptr ? subSceneMask->UnlockButton() : nullptr;
}

}  // namespace lk
