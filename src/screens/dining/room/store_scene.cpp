/*
 * Sets up the dining scene and connects its rooms, masks, gift box and camera to the game's
 * events. Init subscribes, collects the rooms and masks from their holders and indexes the rooms
 * by scene id; seat queries and room unlocks then work on those lists. A scene upgrade runs as a
 * timed transition that holds back guests and scrolling. Table upgrades are gathered in tableMap
 * and played when OnTableAnimCanPlay comes. OnDestroy takes back the subscriptions, because the
 * event holders are static and outlive the scene.
 */
#include "screens/dining/room/store_scene.h"

#include <fmt/format.h>

#include "engine/anim/armature.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/random_util.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/scene_effect_mgr.h"
#include "rules/events/table_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/config/game_config.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/dining_space.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/mysterious_box.h"
#include "screens/dining/room/store_sub_scene.h"
#include "screens/dining/room/sub_scene_mask.h"

namespace lk {

LK_REGISTER_COMPONENT(StoreScene);

namespace {
constexpr const char* CHANGE_EFFECT = "Prefab/Home/StoreScene/StoreSceneChange";
constexpr float CHANGE_FALLBACK_SECONDS = 1.0f;
constexpr float SIDE_ROOM_X = 750.0f;
constexpr float UNLOCK_FX_Y = 0.0f;
constexpr float UNLOCK_FX_LIFE = 9.0f;
}  // namespace

void StoreScene::Bind(Binder& bind) {
  bind.Optional("storeSceneBg", storeSceneBg);
  bind("roomHolder", roomHolder);
  bind("maskHolder", maskHolder);
  bind("backgrounds", backgrounds);
  bind("effectHolder", effectHolder);
  bind("boxPoints", boxPoints);
  bind("boxHolder", boxHolder);
}

void StoreScene::OnDestroy() {
  StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS.RemoveOwner(this);
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.RemoveOwner(this);
  StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.RemoveOwner(this);
  TableEventHolder::ON_TABLE_UPGRADE.RemoveOwner(this);
  TableEventHolder::ON_TABLE_UNLOCK.RemoveOwner(this);
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.RemoveOwner(this);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.RemoveOwner(this);
  // Needed besides the calls above: one of the tips listeners is registered under &tipsWaiting,
  // which RemoveOwner(this) does not reach.
  RemoveTipsListeners();
}

int StoreScene::GetSortingOrder(glm::vec2 worldPixels) { return DiningSpace::GetSortingOrder(worldPixels); }

void StoreScene::Init() {
  StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS.Add(this, &StoreScene::UnlockSubScene);
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.Add(this, &StoreScene::SceneRefresh);
  StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.Add(this, &StoreScene::StoreSceneUpgrade);
  TableEventHolder::ON_TABLE_UPGRADE.Add(this, &StoreScene::OnTableUpgrade);
  TableEventHolder::ON_TABLE_UNLOCK.Add(this, &StoreScene::OnTableUpgrade);
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.Add(this, &StoreScene::OnTableAnimCanPlay);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.Add(this, &StoreScene::StoreSceneRefresh);
  mysteriousBoxCheckInterval = GameConfig::MYSTERIOUS_BOX_CHECK_INTERVAL();
  SceneRefresh();

  subSceneList.clear();
  for (const auto& child : roomHolder->Children()) {
    if (auto* room = child->GetComponent<StoreSubScene>()) {
      subSceneList.push_back(room);
    }
  }
  for (std::size_t i = 0; i < subSceneList.size(); ++i) {
    StoreSubScene* room = subSceneList[i];
    room->Init();
    // Backgrounds belong to rooms by position, so both holders must keep the same order. A room
    // beyond the last background gets none.
    if (i < backgrounds->ChildCount()) {
      room->SetBackground(backgrounds->Child(i).GetComponent<Image>());
    }
    // If two rooms share a scene id, the first keeps the entry and GetAimSubScene never returns
    // the second, though it stays in subSceneList.
    subSceneDict.try_emplace(room->SceneId(), room);
  }
  subSceneMaskList.clear();
  for (const auto& child : maskHolder->Children()) {
    if (auto* mask = child->GetComponent<SubSceneMask>()) {
      subSceneMaskList.push_back(mask);
    }
  }
  for (SubSceneMask* mask : subSceneMaskList) {
    mask->GameInit();
    mask->SceneRefresh();
    // Looks the room up in subSceneDict, so the masks have to come after the room loop. A mask
    // without a matching room is still set up.
    if (StoreSubScene* room = GetAimSubScene(mask->MaskIndex())) {
      room->InitSceneMask(mask);
    }
  }
  // A pass of its own, so that each room is refreshed with its mask already attached.
  for (StoreSubScene* room : subSceneList) {
    room->SceneRefresh();
  }
  // This check can raise the tip right away; listeners are added only if its conditions are still
  // open.
  if (CheckShowTableTips()) {
    tipsWaiting = true;
    UserEventHolder::ON_COIN_CHANGE.Add(this, [this](int) { TableTipsWaiting(); });
    // Registered under the address of tipsWaiting and not under this: UnlockSubScene listens to
    // the same event under this, and ending the tips must not remove it too.
    StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS.Add(&tipsWaiting, [this](int) { TableTipsWaiting(); });
  }
}

void StoreScene::SceneRefresh() {
  if (Image* bg = storeSceneBg.Get(); bg != nullptr && StoreSceneSvr::INSTANCE != nullptr) {
    bg->SetSprite(fmt::format("texture/home/store_scene/store_scene_item/scene_{0}",
                              StoreSceneSvr::INSTANCE->GetCurStoreSceneStay()));
  }
}

void StoreScene::TableTipsWaiting() {
  // tipsWaiting is tested first because CheckShowTableTips raises the tip as a side effect; once
  // the wait is over it must not run again.
  if (tipsWaiting && !CheckShowTableTips()) {
    RemoveTipsListeners();
  }
}

void StoreScene::RemoveTipsListeners() {
  if (!tipsWaiting) {
    return;
  }
  tipsWaiting = false;
  UserEventHolder::ON_COIN_CHANGE.RemoveOwner(this);
  StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS.RemoveOwner(&tipsWaiting);
}

// True means keep waiting. False means the wait is over, either because the tip does not apply
// (another scene, or room 2 already open) or because it has just been raised. It is raised in
// scene 1 once room 0 is open, the level is at least 3 and the coins cover the cost of room 2.
bool StoreScene::CheckShowTableTips() {
  StoreSceneSvr* svr = StoreSceneSvr::INSTANCE;
  if (svr == nullptr || svr->GetCurStoreSceneStay() != 1 || svr->GetSubSceneUnLockState(2)) {
    return false;
  }
  if (!svr->GetSubSceneUnLockState(0) || UserSvr::INSTANCE->GetLevel() <= 2 ||
      UserSvr::INSTANCE->GetCoin() < svr->GetUnlockCost(2)) {
    return true;
  }
  StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_TIPS.Raise();
  return false;
}

std::vector<Seat*> StoreScene::GetVacancySeatList() {
  std::vector<Seat*> list;
  for (StoreSubScene* room : subSceneList) {
    for (Seat* seat : room->GetVacancySeatList()) {
      list.push_back(seat);
    }
  }
  return list;
}

Seat* StoreScene::GetRanVacancySeat() {
  const auto list = GetVacancySeatList();
  // Null when no seat is free, so callers have to check.
  return list.empty() ? nullptr : RandomUtil::RandomElement(list);
}

std::vector<Seat*> StoreScene::GetUnlockSeatList() {
  std::vector<Seat*> list;
  for (StoreSubScene* room : subSceneList) {
    for (Seat* seat : room->GetUnlockSeatList()) {
      list.push_back(seat);
    }
  }
  return list;
}

int StoreScene::GetUnlockSeatCnt() { return static_cast<int>(GetUnlockSeatList().size()); }

StoreSubScene* StoreScene::GetAimSubScene(int sceneId) {
  auto it = subSceneDict.find(sceneId);
  return it == subSceneDict.end() ? nullptr : it->second;
}

void StoreScene::IterateSubSceneList(const std::function<void(StoreSubScene&)>& fun) {
  if (!fun) {
    return;
  }
  for (StoreSubScene* room : subSceneList) {
    if (room != nullptr) {
      fun(*room);
    }
  }
}

void StoreScene::UnlockSubScene(int id) {
  StoreSubScene* room = GetAimSubScene(id);
  if (room == nullptr) {
    return;
  }
  room->SceneRefresh();
  // The room is already refreshed at this point; without the effect manager only the burst is left
  // out.
  if (SceneEffectMgr::INSTANCE == nullptr) {
    return;
  }
  // Over the opened room itself, so the burst scrolls with it.
  const float x = id == 0 ? -SIDE_ROOM_X : SIDE_ROOM_X;
  Node* effect = SceneEffectMgr::INSTANCE->ShowEffectAt(SceneEffectEnum::SUB_SCENE_UNLOCK, glm::vec2(x, UNLOCK_FX_Y),
                                                        roomHolder->Parent());
  if (effect == nullptr) {
    return;
  }
  auto* armature = effect->GetComponentInChildren<Armature>();
  // The burst stays for three lengths of its clip: a clip of 2 s gives 6 s. Without an armature it
  // stays 9 s.
  const float life = armature != nullptr ? 3.0f * armature->ClipLength("default") : UNLOCK_FX_LIFE;
  // The node may be destroyed before the delay ends, so the call keeps a handle and checks it.
  Handle<Node> made = effect;
  Tweens::DelayedCall(*this, life, [made] {
    if (Node* node = made.Get()) {
      node->Destroy();
    }
  });
}

void StoreScene::StoreSceneUpgrade() {
  // The service must already hold the new scene when this runs. If it says 3, the clip played
  // below is "2-3".
  const int previous = StoreSceneSvr::INSTANCE->GetCurStoreSceneStay() - 1;
  const int next = StoreSceneSvr::INSTANCE->GetCurStoreSceneStay();
  if (GuestMgr::INSTANCE != nullptr) {
    // A count and not a flag: the delayed call at the end adds back exactly this one, so other
    // holds on the guests remain.
    --GuestMgr::INSTANCE->guestComeSwitch;
  }
  transitioning = true;
  // Raised before the effect starts, so SceneRefresh has already swapped the background when the
  // transition plays over it.
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.Raise();

  // Also times the end of the transition. If the template or its armature is missing, the scene is
  // still held for one second and then released.
  float length = CHANGE_FALLBACK_SECONDS;
  Node* holder = effectHolder.Get();
  TemplateLibrary& templates = Engine::INSTANCE->Templates();
  if (holder != nullptr && templates.Exists(CHANGE_EFFECT)) {
    Node& effect = templates.Instantiate(CHANGE_EFFECT, *holder);
    if (auto* armature = effect.GetComponentInChildren<Armature>()) {
      armature->Play(fmt::format("{0}-{1}", previous, next), -1, Armature::kDefaultFade);
      length = armature->ClipLength("default");
    }
    Handle<Node> made = &effect;
    Tweens::DelayedCall(*this, length, [made] {
      if (Node* node = made.Get()) {
        node->Destroy();
      }
    });
  }
  HomeCameraMgr* camera = HomeCameraMgr::INSTANCE;
  if (camera != nullptr) {
    // Player drags are refused from here on, while GoToSubScene ignores the lock and can still
    // bring the middle room into view at once.
    camera->ChangeLockType(SubSceneChangeLockEnum::LOCK_ALL);
    camera->GoToSubScene(1, 0.0f);
  }
  Tweens::DelayedCall(*this, length, [this] {
    if (HomeCameraMgr* cam = HomeCameraMgr::INSTANCE) {
      // Puts back the lock from before LOCK_ALL. This relies on nobody else calling ChangeLockType
      // during the transition, since only one earlier lock is remembered.
      cam->ChangeLockType(cam->LastLockType());
    }
    // Cleared before UpgradeFinished, so whatever that call sets off already sees the transition
    // as over.
    transitioning = false;
    StoreSceneSvr::INSTANCE->UpgradeFinished();
    if (GuestMgr::INSTANCE != nullptr) {
      ++GuestMgr::INSTANCE->guestComeSwitch;
    }
  });
}

// A gift box now and then, one at a time; the count-down waits while a box is in the room.
void StoreScene::StoreSceneRefresh(int ms) {
  if (mysteriousBoxExist) {
    return;
  }
  // Time beyond zero is dropped: with 400 ms left, a step of 1000 ends the wait and the next one
  // starts at the full interval.
  mysteriousBoxCheckInterval -= ms;
  if (mysteriousBoxCheckInterval > 0) {
    return;
  }
  // Reset before the checks below, so an attempt that fails for want of a drop point or a box
  // waits a whole interval before the next.
  mysteriousBoxCheckInterval = GameConfig::MYSTERIOUS_BOX_CHECK_INTERVAL();
  if (boxPoints->ChildCount() == 0 || ObjectMgr::INSTANCE == nullptr) {
    return;
  }
  const auto pick = static_cast<std::size_t>(RandomUtil::RandomExclude(0, static_cast<int>(boxPoints->ChildCount())));
  auto* box = ObjectMgr::INSTANCE->Get<MysteriousBox>(boxHolder.Get());
  if (box == nullptr) {
    return;
  }
  mysteriousBoxExist = true;
  box->Init(boxPoints->Child(pick).LocalPosition());
  box->GetNode().SetActive(true);
  // A box from the pool can still carry the listener of its last drop; clearing first keeps one
  // listener per box.
  box->onBoxRemove.Clear();
  box->onBoxRemove.Add(this, [this] { mysteriousBoxExist = false; });
}

void StoreScene::OnTableUpgrade(int tableId) {
  // Tables 1 to 3 stand in the middle room 1, 4 to 6 in room 0 and 7 to 9 in room 2.
  const int room = tableId < 4 ? 1 : (tableId > 6 ? 2 : 0);
  tableMap[room].push_back(tableId);
}

void StoreScene::OnTableAnimCanPlay() {
  // The gathered tables are moved out before any event is raised, so an upgrade reported by a
  // listener goes into the next batch and does not disturb this loop. The clear gives the
  // moved-from map a known empty state.
  auto map = std::move(tableMap);
  tableMap.clear();
  bool animated = false;
  // The camera can show one room, so only the first room with upgrades, in the order middle, 0, 2,
  // is animated. With table 5 and tables 8 and 9 waiting, the view jumps to room 0 and table 5
  // animates, while 8 and 9 change without animation.
  for (int room : {1, 0, 2}) {
    auto it = map.find(room);
    if (it == map.end()) {
      continue;
    }
    if (!animated) {
      animated = true;
      if (HomeCameraMgr::INSTANCE != nullptr) {
        HomeCameraMgr::INSTANCE->GoToSubScene(room, 0.0f);
      }
      for (int id : it->second) {
        TableEventHolder::ON_TABLE_UPGRADE_WITH_ANIM.Raise(id);
      }
    } else {
      for (int id : it->second) {
        TableEventHolder::ON_TABLE_UPGRADE_WITHOUT_ANIM.Raise(id);
      }
    }
  }
}

}  // namespace lk
