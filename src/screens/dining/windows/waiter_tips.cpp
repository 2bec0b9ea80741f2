/*
 * Shows one waiter hint from arrival to removal. Init fills in the text and dish picture,
 * schedules the beginner's build pointer and ends in ShowTips, which slides the bubble in and
 * starts the auto-hide timer. The timer, a tap and a room drag all end in HideTips, which slides
 * it out and then removes the window. The two slides share one tween handle, and the removing flag
 * lets only the first hide request through.
 */
#include "screens/dining/windows/waiter_tips.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/random_util.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/model/guest_data.h"
#include "rules/records/profile/user_svr.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/dining_ports.h"
#include "screens/dining/room/seat.h"

namespace lk {

LK_REGISTER_COMPONENT(WaiterTips);
LK_REGISTER_WINDOW(WaiterTips, "Prefab/Window/WaiterTips/WaiterTips", GuestPause::IGNORE);

void WaiterTips::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("dishImg", dishImg);
  bind("contentText", contentText);
  bind("tipsGroup", tipsGroup);
  // The x set in the template is the resting place. It is read here, before a slide moves the
  // node, because both slides measure from it.
  shownX = bind.GetNode().LocalPosition().x;
}

void WaiterTips::AddEvent() { StoreSceneEventHolder::ON_SCENE_DO_DRAG.Add(this, &WaiterTips::OnSceneDrag); }
void WaiterTips::RemoveEvent() { StoreSceneEventHolder::ON_SCENE_DO_DRAG.RemoveOwner(this); }

// It slides in by itself; the windows' grow-in does not apply.
void WaiterTips::TransIn(Action complete) {
  if (complete) {
    complete();
  }
}

void WaiterTips::OnPointerClick(PointerEvent&) { HideTips(); }

void WaiterTips::Init(const Guest& guest, const DemandData& data) {
  LanguageText(guest, data);
  if (TextureMgr::INSTANCE != nullptr) {
    dishImg->SetSprite(TextureMgr::INSTANCE->GetDemandItemSprite(&data));
  }
  tipsGroup->SetActive(false);
  const int level = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  // The limit is inclusive, so levels 1 to 4 get the pointer, and only for a dish. Without a user
  // service the level counts as 1.
  if (level <= BEGINNER_LEVEL && data.type == ItemTypeEnum::DISH_IN_INVENTORY) {
    // The id is copied because the callback runs after Init has returned, when the data reference
    // may no longer be valid.
    const int dishId = data.id;
    Tweens::DelayedCall(*this, POINTER_DELAY, [dishId] { DiningPorts::ShowDishBuildHint(dishId); });
  }
  ShowTips();
}

void WaiterTips::LanguageText(const Guest& guest, const DemandData& data) {
  const bool drink = data.type == ItemTypeEnum::DRINK;
  const int pick = drink ? RandomUtil::RandomInclude(4, 6) : RandomUtil::RandomInclude(1, 2);
  const int table = guest.AimSeat() != nullptr ? guest.AimSeat()->TableId() : 0;
  // Order matters, as the text refers to these by position. The flag marks values that are
  // themselves localization keys, such as the dish name, while the table number goes in as it is.
  const std::vector<LocalizationParam> params = {
      {"", false},
      {std::to_string(table), false},
      {std::to_string(RandomUtil::RandomInclude(5, 14)), false},
      {data.name, true},
      {"waiter_dialogue_taste_" + std::to_string(RandomUtil::RandomInclude(1, 5)), true},
  };
  contentText->SetKeyWithParam("waiter_dialogue_" + std::to_string(pick), params);
}

// In from beyond the left edge, then the words fade in.
void WaiterTips::ShowTips() {
  removing = false;
  moveTweener.Kill();
  autoHideCor.Kill();
  autoHideCor = Tweens::DelayedCall(*this, SHOW_SECONDS, [this] { HideTips(); });
  Node& self = GetNode();
  const float width = self.Size().x;
  const float y = self.LocalPosition().y;
  // With a resting x of 20 and a width of 300, the slide starts at -280 and ends at 20.
  self.SetLocalPosition(glm::vec2(shownX - width, y));
  moveTweener = Tweens::Move(self, glm::vec2(shownX, y), SLIDE_SECONDS);
  moveTweener.OnComplete([this] {
    Node& group = *tipsGroup;
    group.SetAlpha(0.0f);
    group.SetActive(true);
    Tweens::Fade(group, 1.0f, FADE_SECONDS);
  });
}

void WaiterTips::HideTips() {
  if (removing) {
    return;
  }
  DiningPorts::HideDishBuildHint();
  removing = true;
  moveTweener.Kill();
  autoHideCor.Kill();
  tipsGroup->SetActive(false);
  Node& self = GetNode();
  moveTweener = Tweens::Move(self, glm::vec2(shownX - self.Size().x, self.LocalPosition().y), SLIDE_SECONDS);
  // The window goes only once the slide has ended; until then the removing flag turns further taps
  // and drags away.
  moveTweener.OnComplete([this] {
    RemoveEvent();
    Remove();
  });
}

}  // namespace lk
