/*
 * Places a table, its chairs and its two seats, and runs the upgrade sequence. Init fixes the
 * identity and the positions that the seat and place queries rely on. An upgrade event pauses the
 * people, then goes through clip, flash and light to UpgradeEnd, each step starting the next by
 * callback or delay. The pause is released once per upgrade: at the end, when the view moves to
 * another room, or when the table is destroyed. The flag hadCancel records that the release has
 * been done.
 */
#include "screens/dining/room/table.h"

#include <fmt/format.h>

#include "engine/anim/armature.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/object_mgr.h"
#include "rules/events/person_event.h"
#include "rules/events/table_event_holder.h"
#include "rules/services/table_svr.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/dining_space.h"
#include "screens/dining/room/table_light_anim.h"
#include "screens/dining/room/table_upgrade_anim.h"

namespace lk {

LK_REGISTER_COMPONENT(Table);

namespace {
constexpr int TABLE_BEHIND_PEOPLE = 40;
constexpr float FLASH_SECONDS = 0.7f;
constexpr float FLASH_REPORT_SECONDS = 1.2f;
constexpr float TABLE_DEPTH = 10.0f;
}  // namespace

void Table::Bind(Binder& bind) {
  tableSpriteRenderer = bind.GetNode().GetComponent<Image>();
  bind.Optional("chair0", chair0);
  bind.Optional("chair1", chair1);
}

void Table::Init(int sceneIndex) {
  Node& node = GetNode();
  glm::vec3 pos = node.LocalPosition();
  node.SetLocalPosition(glm::vec3(pos.x, pos.y, TABLE_DEPTH));
  // The width is held in room units and the offsets in pixels. A picture 200 pixels wide puts
  // guests 70 and waiters 34 pixels to either side of the table's position.
  tableWidth = node.Size().x / DiningSpace::UNIT;
  waiterOffSet = glm::vec2(0.17f * tableWidth, -0.05f) * DiningSpace::UNIT;
  guestOffSet = glm::vec2(0.35f * tableWidth, 0.25f) * DiningSpace::UNIT;
  // Lowered by 40 so that people at about the same height are drawn over the table.
  const int order = DiningSpace::GetSortingOrder(node.WorldPosition()) - TABLE_BEHIND_PEOPLE;
  node.SetSortingLayer(DiningSpace::LAYER);
  node.SetSortingOrder(order);
  TableEventHolder::ON_TABLE_UPGRADE_WITH_ANIM.Add(this, &Table::OnUpgradeWithAnim);
  TableEventHolder::ON_TABLE_UPGRADE_WITHOUT_ANIM.Add(this, &Table::OnUpgradeWithoutAnim);

  sceneId = sceneIndex;
  tableIdx = static_cast<int>(node.SiblingIndex());
  // Ids run through the rooms starting with the main one: 1 to 3 there, 4 to 6 on the left, 7 to 9
  // on the right. Index 1 in the right room gives 1 + 6 + 1 = 8.
  const int offset = sceneId == 1 ? 0 : (sceneId == 0 ? 3 : 6);
  tableId = tableIdx + offset + 1;

  unlock = true;
  // Has to follow the id, which is used to look up the level.
  ChangeTablePic();
  node.SetActive(true);
  seatList.clear();
  seatList.push_back(std::make_unique<Seat>(*this, 0));
  seatList.push_back(std::make_unique<Seat>(*this, 1));
  // The chairs stand just behind whoever sits on them.
  Handle<Image>* chairs[2] = {&chair0, &chair1};
  for (int seat = 0; seat < 2; ++seat) {
    if (Image* chair = chairs[seat]->Get()) {
      // Guest places are in the parent's coordinates, so the table's own position is taken off to
      // get a place local to the table. The sorting order below needs the world position instead,
      // hence the conversion through the parent.
      chair->GetNode().SetLocalPosition(GetGuestPos(seat) - glm::vec2(pos));
      const glm::vec2 world = node.Parent()->LocalToWorld(GetGuestPos(seat));
      chair->GetNode().SetSortingLayer(DiningSpace::LAYER);
      chair->GetNode().SetSortingOrder(DiningSpace::GetSortingOrder(world) - 2);
    }
  }
}

void Table::OnDestroy() {
  TableEventHolder::ON_TABLE_UPGRADE_WITH_ANIM.RemoveOwner(this);
  TableEventHolder::ON_TABLE_UPGRADE_WITHOUT_ANIM.RemoveOwner(this);
  StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.RemoveOwner(this);
  // A table destroyed in mid-upgrade still owes the release; without it the people would be left
  // paused.
  if (upgrading && !hadCancel) {
    ReleasePause();
  }
}

void Table::LockState(bool locked) {
  unlock = !locked;
  GetNode().SetActive(unlock);
}

glm::vec2 Table::GetGuestPos(int seatId) const {
  const glm::vec2 at(GetNode().LocalPosition());
  // Seat 0 is on the left and any other number on the right: with the table at x 300 and an offset
  // of 70, the guests are at 230 and 370.
  return seatId == 0 ? glm::vec2(at.x - guestOffSet.x, at.y + guestOffSet.y)
                     : glm::vec2(at.x + guestOffSet.x, at.y + guestOffSet.y);
}

glm::vec2 Table::GetWaiterPos(int seatId) const {
  const glm::vec2 at(GetNode().LocalPosition());
  return seatId == 0 ? glm::vec2(at.x - waiterOffSet.x, at.y + waiterOffSet.y)
                     : glm::vec2(at.x + waiterOffSet.x, at.y + waiterOffSet.y);
}

std::vector<Seat*> Table::GetVacancySeat() {
  std::vector<Seat*> list;
  if (!unlock) {
    return list;
  }
  for (auto& seat : seatList) {
    if (seat->IsVacancy()) {
      list.push_back(seat.get());
    }
  }
  return list;
}

std::vector<Seat*> Table::GetUnlockSeatList() {
  std::vector<Seat*> list;
  if (unlock) {
    for (auto& seat : seatList) {
      list.push_back(seat.get());
    }
  }
  return list;
}

void Table::IterateSeatList(const std::function<void(Seat&)>& fun) {
  for (auto& seat : seatList) {
    fun(*seat);
  }
}

void Table::ChangeTablePic() {
  const int level = TableSvr::INSTANCE != nullptr ? TableSvr::INSTANCE->GetTableLevel(tableId) : 0;
  // Levels 0 and 1 share the first picture.
  const int shown = level < 2 ? 1 : level;
  if (Image* image = tableSpriteRenderer.Get()) {
    image->SetSprite(fmt::format("texture/home/store_scene/store_scene_item/tables_{0}", shown));
    // Brings the picture back after PlayUpgradeAnim has hidden it behind the clip.
    image->SetEnabled(true);
  }
  for (Image* chair : {chair0.Get(), chair1.Get()}) {
    if (chair != nullptr) {
      chair->SetSprite(fmt::format("texture/home/chair/tables{0}", shown));
    }
  }
}

void Table::ShowGuest(bool isShow) {
  for (auto& seat : seatList) {
    if (auto guest = seat->GetGuest()) {
      guest->UIState(isShow);
    }
  }
}

void Table::OnUpgradeWithAnim(int id) { OnUpgrade(id, true); }
void Table::OnUpgradeWithoutAnim(int id) { OnUpgrade(id, false); }

void Table::OnUpgrade(int id, bool withAnim) {
  // The event is shared by the tables, so each picks out its own id.
  if (id != tableId) {
    return;
  }
  if (!unlock) {
    unlock = true;
  }
  // A table out of sight could never finish its clip, and the room would stay paused.
  if (!withAnim || !GetNode().ActiveInHierarchy() || upgrading) {
    // This also covers a further upgrade during a running one: the picture follows the new level,
    // while the sequence and its single pause go on undisturbed.
    ChangeTablePic();
    return;
  }
  upgrading = true;
  ShowGuest(false);
  PersonEvent::ON_PERSON_STATE_CHANGE.Raise(false);
  // From here on the table owes one release of the pause.
  hadCancel = false;
  StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.Add(this, [this](int room) {
    // Leaving the room ends the pause early, but the clip and the light still run to their end.
    if (room != sceneId && !hadCancel) {
      ReleasePause();
    }
  });
  PlayUpgradeAnim();
}

void Table::ReleasePause() {
  // Set before the event goes out, so that neither UpgradeEnd nor OnDestroy releases a second
  // time.
  hadCancel = true;
  StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.RemoveOwner(this);
  PersonEvent::ON_PERSON_STATE_CHANGE.Raise(true);
}

void Table::PlayUpgradeAnim() {
  const int level = TableSvr::INSTANCE != nullptr ? TableSvr::INSTANCE->GetTableLevel(tableId) : 2;
  // The stored level is taken as the one being reached: level 3 plays "2-3". Without the service
  // the fallback of 2 gives "1-2".
  const std::string clip = fmt::format("{0}-{1}", level - 1, level);
  Log::Info("table upgrade {0}", clip);
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::TableBuyAndUpgrade, 1.0f);
  }
  TableUpgradeAnim* anim =
      ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get<TableUpgradeAnim>(&GetNode()) : nullptr;
  // The new picture must be in place and enabled before the flash, which acts on it. The flash
  // lasts 0.7 seconds and the light starts after 1.2, so the two do not overlap.
  auto afterClip = [this] {
    ChangeTablePic();
    if (Node* effect = upgradeAnim.Get()) {
      ObjectMgr::INSTANCE->Free<TableUpgradeAnim>(*effect->GetComponent<TableUpgradeAnim>());
    }
    upgradeAnim = nullptr;
    if (Image* image = tableSpriteRenderer.Get()) {
      image->Flash(FLASH_SECONDS);
    }
    Tweens::DelayedCall(*this, FLASH_REPORT_SECONDS, [this] { PlayLightAnim(); });
  };
  if (anim == nullptr) {
    // With no clip to play the remaining steps still run, so the upgrade reaches its end and the
    // pause is lifted.
    afterClip();
    return;
  }
  if (Image* image = tableSpriteRenderer.Get()) {
    // The table's picture is hidden while the clip plays in its place.
    image->SetEnabled(false);
  }
  // Kept so that afterClip can hand the effect back to the pool.
  upgradeAnim = &anim->GetNode();
  anim->GetNode().SetLocalPosition(glm::vec3(0.0f, 0.0f, -1.0f));
  anim->PlayAnim(clip, 1, afterClip);
}

// After the flash the table is showered with light; the upgrade ends when the light has gone.
void Table::PlayLightAnim() {
  TableLightAnim* light =
      ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get<TableLightAnim>(&GetNode()) : nullptr;
  if (light == nullptr) {
    // Without the effect the same time is waited out, and the upgrade still ends.
    Tweens::DelayedCall(*this, TableLightAnim::LIGHT_SECONDS, [this] { UpgradeEnd(); });
    return;
  }
  light->GetNode().SetLocalPosition(glm::vec3(0.0f, 0.0f, -1.0f));
  light->PlayAnim([this] { UpgradeEnd(); });
}

void Table::UpgradeEnd() {
  // Cleared first, so the next upgrade event can start a new sequence.
  upgrading = false;
  ChangeTablePic();
  ShowGuest(true);
  // The release is skipped if the player has already left the room during the upgrade.
  if (!hadCancel) {
    ReleasePause();
  }
}

}  // namespace lk
