/*
 * Runs the entry buttons beside the board and swaps them for a second part while a normal dish is
 * dragged. ButtonEntrySwitch::Init starts both components: it listens to tile drags, then calls
 * Init on the click component, which wires the taps, closes the level-gated buttons and reopens
 * those the player has reached. After that, level changes open gates, while table, shop and
 * explore events switch the red dots. Bind must have filled the handles before Init runs, and
 * OnDestroy takes the subscriptions back.
 */
#include "screens/board/button_entry_switch.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/events/tile_event_holder.h"
#include "presentation/ui/click_once_button.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/explore_event.h"
#include "rules/events/shop_event_holder.h"
#include "rules/events/table_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/table_svr.h"
#include "screens/tutorial/game_tutorial.h"

namespace lk {

LK_REGISTER_COMPONENT(ButtonEntryClickEvent);
LK_REGISTER_COMPONENT(ButtonEntrySwitch);

namespace {

constexpr float UNLOCKED_PUNCH = 0.2f;

// Without a user service the level counts as 1, which is below all three gate levels, so the gated
// buttons stay closed.
int PlayerLevel() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }

// Opens a window of another screen when that screen has registered it.
constexpr const char* EXPLORE_WINDOW = "ExploreWindow";

// Returns null when there is no window manager or the name is not registered, so a tap on such a
// button opens nothing and callers must cope with null.
Component* Open(const char* typeName) {
  if (WindowMgr::INSTANCE != nullptr && WindowRegistry::Find(typeName) != nullptr) {
    return WindowMgr::INSTANCE->ShowByName(typeName);
  }
  return nullptr;
}

}  // namespace

// -- Buttons --

void ButtonEntryClickEvent::Bind(Binder& bind) {
  bind("propBtn", propBtn);
  bind("cookbookBtn", cookbookBtn);
  bind("businessSkillBtn", businessSkill.button);
  bind("businessSkillUnlockText", businessSkill.unlockText);
  bind("businessSkillNameText", businessSkill.nameText);
  bind("businessSkillLock", businessSkill.lock);
  bind("shopBtn", shop.button);
  bind("shopUnlockText", shop.unlockText);
  bind("shopNameText", shop.nameText);
  bind("shopLock", shop.lock);
  bind("exploreBtn", explore.button);
  bind("exploreUnlockText", explore.unlockText);
  bind("exploreNameText", explore.nameText);
  bind("exploreLock", explore.lock);
  // One local handle serves all three dots: each bind fills it, and it is copied into the map
  // before the next bind overwrites it.
  Handle<Node> dot;
  bind("businessSkillDot", dot);
  redDic[RedDotTipsEnum::BUSINESS_SKILL] = dot;
  bind("shopDot", dot);
  redDic[RedDotTipsEnum::SHOP] = dot;
  bind("exploreDot", dot);
  redDic[RedDotTipsEnum::EXPLORE] = dot;
}

void ButtonEntryClickEvent::Init() {
  propBtn->onClick.Add(this, [] { Open("PropWindow"); });
  cookbookBtn->onClick.Add(this, [] {
    AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_COOK_BOOK, "");
    // The cast gives null both for a window that did not open and for one without this interface,
    // and the guest list is then skipped.
    if (auto* cookbook = dynamic_cast<ICookbookWindow*>(Open("Cookbook"))) {
      cookbook->ShowGuestHandbookList();
    }
  });
  businessSkill.button->onClick.Add(this, [this] {
    AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_BUSINESS_SKILL_PAGE, "");
    SetRedDotTip(RedDotTipsEnum::BUSINESS_SKILL, false);
    Open("BusinessSkillWindow");
  });
  shop.button->onClick.Add(this, [this] {
    SetRedDotTip(RedDotTipsEnum::SHOP, false);
    Open("ShopWindow");
  });
  // Unlike the two buttons above, this tap leaves its red dot on. The dot goes out when
  // EXPLORE_FINISH_GET_RESULT is raised.
  explore.button->onClick.Add(this, [] { Open(EXPLORE_WINDOW); });
  UserEventHolder::ON_LEVEL_CHANGE.Add(this, &ButtonEntryClickEvent::CheckBtnUnlockState);
  TableEventHolder::ON_TABLE_UNLOCK.Add(this, [this](int) { HideBusinessSkillSpot(); });
  TableEventHolder::ON_TABLE_CAN_UNLOCK_OR_UPGRADE.Add(this,
                                                       [this] { SetRedDotTip(RedDotTipsEnum::BUSINESS_SKILL, true); });
  ShopEventHolder::ON_COUNT_DOWN_REFRESH.Add(this, &ButtonEntryClickEvent::OnShopCountDownRefresh);
  ExploreEvent::EXPLORE_FINISH.Add(this, &ButtonEntryClickEvent::OnExploreFinish);
  ExploreEvent::EXPLORE_FINISH_GET_RESULT.Add(this, &ButtonEntryClickEvent::CloseExploreRedDot);
  for (auto& [kind, dot] : redDic) {
    dot->SetActive(false);
  }
  businessSkill.unlockText->SetText("Lv." + std::to_string(BUSINESS_SKILL_LEVEL));
  shop.unlockText->SetText("Lv." + std::to_string(SHOP_LEVEL));
  explore.unlockText->SetText("Lv." + std::to_string(EXPLORE_LEVEL));
  // Every gate starts closed, and the level check below opens those already earned. At level 12
  // the business skill (5) and the shop (10) open, while explore (15) keeps its lock.
  for (Gate* gate : {&businessSkill, &shop, &explore}) {
    gate->button->SetInteractable(false);
    gate->nameText->GetNode().SetActive(false);
  }
  CheckBtnUnlockState(PlayerLevel());
}

void ButtonEntryClickEvent::OnDestroy() {
  for (Button* button :
       {propBtn.Get(), cookbookBtn.Get(), businessSkill.button.Get(), shop.button.Get(), explore.button.Get()}) {
    // The handle may already be empty at teardown, so it is tested before use. The events below
    // outlive this component and their callbacks hold a pointer to it, so they must be dropped
    // here.
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  TableEventHolder::ON_TABLE_UNLOCK.RemoveOwner(this);
  TableEventHolder::ON_TABLE_CAN_UNLOCK_OR_UPGRADE.RemoveOwner(this);
  ShopEventHolder::ON_COUNT_DOWN_REFRESH.RemoveOwner(this);
  ExploreEvent::EXPLORE_FINISH.RemoveOwner(this);
  ExploreEvent::EXPLORE_FINISH_GET_RESULT.RemoveOwner(this);
}

void ButtonEntryClickEvent::Unlock(Gate& gate) {
  // This runs again for gates that are already open at each later level change. It sets fixed
  // values, so repeating it changes nothing. No code here closes a gate again after Init.
  gate.button->SetInteractable(true);
  // A locked button stays still under the finger; an open one answers with a punch.
  if (auto* punch = gate.button->GetNode().GetComponent<ScaleButton>()) {
    punch->scale = UNLOCKED_PUNCH;
  }
  gate.unlockText->GetNode().SetActive(false);
  gate.nameText->GetNode().SetActive(true);
  gate.lock->SetActive(false);
}

void ButtonEntryClickEvent::CheckBtnUnlockState(int level) {
  // The three levels are tested independently, so a jump from 4 to 10 opens both the business
  // skill and the shop in one call.
  if (level >= EXPLORE_LEVEL) {
    Unlock(explore);
  }
  if (level >= SHOP_LEVEL) {
    Unlock(shop);
  }
  if (level >= BUSINESS_SKILL_LEVEL) {
    Unlock(businessSkill);
  }
}

void ButtonEntryClickEvent::SetRedDotTip(RedDotTipsEnum kind, bool state) {
  const auto found = redDic.find(kind);
  // A kind that is not in the map, or whose handle is empty, is ignored.
  if (found != redDic.end() && found->second) {
    found->second->SetActive(state);
  }
}

void ButtonEntryClickEvent::OnShopCountDownRefresh() {
  if (PlayerLevel() >= SHOP_LEVEL) {
    SetRedDotTip(RedDotTipsEnum::SHOP, true);
  }
}

void ButtonEntryClickEvent::OnExploreFinish(int) {
  if (PlayerLevel() < EXPLORE_LEVEL) {
    return;
  }
  // The dot is set before the window checks, so it shows even when the explore window cannot be
  // queued.
  SetRedDotTip(RedDotTipsEnum::EXPLORE, true);
  WindowMgr* windows = WindowMgr::INSTANCE;
  if (windows == nullptr || WindowRegistry::Find(EXPLORE_WINDOW) == nullptr) {
    return;
  }
  // The result waits its turn behind other queued windows, unless the player is looking at the map already.
  const bool exploreOpen = (windows->layer1 && windows->layer1->FindDeep(EXPLORE_WINDOW) != nullptr) ||
                           (windows->layer2 && windows->layer2->FindDeep(EXPLORE_WINDOW) != nullptr);
  if (!exploreOpen) {
    // The queue runs this later, when the manager seen above may be gone. It therefore reads the
    // instance again instead of capturing the pointer.
    windows->AddToWindowQueue([] {
      return WindowMgr::INSTANCE != nullptr ? dynamic_cast<WindowBase*>(WindowMgr::INSTANCE->ShowByName(EXPLORE_WINDOW))
                                            : nullptr;
    });
  }
}

void ButtonEntryClickEvent::HideBusinessSkillSpot() {
  if (TableSvr::INSTANCE != nullptr) {
    TableSvr::INSTANCE->SetNeedScroll();
  }
  SetRedDotTip(RedDotTipsEnum::BUSINESS_SKILL, false);
}

void ButtonEntryClickEvent::CloseExploreRedDot() {
  if (PlayerLevel() >= EXPLORE_LEVEL) {
    SetRedDotTip(RedDotTipsEnum::EXPLORE, false);
  }
}

// -- The switch --

void ButtonEntrySwitch::Bind(Binder& bind) {
  bind("normalPart", normalPart);
  bind("specialPart", specialPart);
  clickEvent = bind.GetNode().GetComponentInChildren<ButtonEntryClickEvent>(true);
}

void ButtonEntrySwitch::Init() {
  normalPart->SetActive(true);
  specialPart->SetActive(false);
  TileEventHolder::ON_TILE_DRAG_BEGIN.Add(this, &ButtonEntrySwitch::HideNormalShowSpecial);
  TileEventHolder::ON_TILE_DRAG_END.Add(this, &ButtonEntrySwitch::ShowNormalHideSpecial);
  // ButtonEntryClickEvent has no start hook of its own, so its taps, gates and dots are set up by
  // this call.
  if (clickEvent) {
    clickEvent->Init();
  }
}

void ButtonEntrySwitch::OnDestroy() {
  TileEventHolder::ON_TILE_DRAG_BEGIN.RemoveOwner(this);
  TileEventHolder::ON_TILE_DRAG_END.RemoveOwner(this);
}

void ButtonEntrySwitch::HideNormalShowSpecial(const std::shared_ptr<MergeTileData>& data) {
  // Null data passes this test and still switches the parts. A known dish that is not a normal one
  // leaves the entry buttons in place.
  if (data && !TileStateUtil::IsNormalDish(data->state)) {
    return;
  }
  // No sale while a tutorial leads the dish somewhere.
  if (GameTutorial::instance != nullptr && GameTutorial::instance->isInHardTutorial) {
    return;
  }
  normalPart->SetActive(false);
  specialPart->SetActive(true);
}

void ButtonEntrySwitch::ShowNormalHideSpecial(const std::shared_ptr<MergeTileData>&) {
  // Runs at the end of any drag, including those that never switched the parts. Both nodes are set
  // outright, so no record of the earlier state is needed.
  normalPart->SetActive(true);
  specialPart->SetActive(false);
}

}  // namespace lk
