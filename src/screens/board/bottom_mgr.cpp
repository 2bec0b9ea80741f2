/*
 * Fills two horizontal lists of build buttons from the dish tables and shows one of them at a
 * time. BottomMgr fills them one frame after Init, each list sorts its entries and sorts again
 * when a dish is unlocked, and the toggle button moves itself and tells BottomMgr which list to
 * show. Indexes handed out here are places in the sorted list, so they hold only until the next
 * Reorder.
 */
#include "screens/board/bottom_mgr.h"

#include <algorithm>
#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/util/log.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/services/dish_svr.h"
#include "screens/board/build_dish_button_render.h"

namespace lk {

LK_REGISTER_COMPONENT(BottomNormalDishScrollList);
LK_REGISTER_COMPONENT(BottomSpecialDishScrollList);
LK_REGISTER_COMPONENT(SwitchButton);
LK_REGISTER_COMPONENT(BottomMgr);

namespace {

// The fallback is static because a reference to it is returned and has to outlive the call.
const std::vector<DishConfig>& Rows(DishTypeEnum type) {
  static const std::vector<DishConfig> none;
  return DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->GetDishConfigList(type) : none;
}

// The entry points at the row instead of copying it, so the config table must stay in place as
// long as the list does.
BuildDishEntry Wrap(const DishConfig& row) {
  BuildDishEntry wrapper(&row);
  wrapper.unlock = DishSvr::INSTANCE != nullptr && DishSvr::INSTANCE->IsDishUnlock(row.id);
  return wrapper;
}

}  // namespace

// -- Lists --

void BottomScrollList::Init() {
  // Rows are appended without a check for duplicates, so a second Init would list every dish
  // twice; BottomMgr::Fill guards against that.
  for (const DishConfig& row : GetDishConfigList()) {
    Add(Wrap(row), ITEM_WIDTH, ITEM_HEIGHT, std::string(BuildDishButtonRender::kTypeName));
  }
  Reorder();
  DishDataEventHolder::ON_UNLOCK.Add(this, &BottomScrollList::OnDishUnlock);
}

void BottomScrollList::OnDestroy() {
  DishDataEventHolder::ON_UNLOCK.RemoveOwner(this);
  ScrollListHorizontal<BuildDishEntry>::OnDestroy();
}

void BottomScrollList::OnDishUnlock(const DishConfig& config) {
  const int index = FindIndexByDishId(config.id);
  if (index < 0) {
    return;
  }
  dataList[static_cast<std::size_t>(index)]->GetData().unlock = true;
  Reorder();
}

int BottomScrollList::FindIndexByDishId(int dishId) const {
  for (std::size_t i = 0; i < dataList.size(); ++i) {
    if (dataList[i]->GetData().config != nullptr && dataList[i]->GetData().config->id == dishId) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The order changes while the scroll position does not, so the scroll step is run by hand at the
// end. lastPos is reset just before it, so that the position from the old order is not taken as
// current.
void BottomScrollList::Reorder() {
  HideAll();
  // The stable sort keeps entries that compare equal in the order they already had.
  std::stable_sort(dataList.begin(), dataList.end(),
                   [](const auto& a, const auto& b) { return a->GetData().CompareTo(&b->GetData()) < 0; });
  MarkLayoutDirty();
  lastPos = glm::vec2(-1.0f);
  UpdateLayout();
  OnScroll(View().NormalizedPosition());
}

void BottomScrollList::ScrollToDishId(int dishId) {
  const int index = FindIndexByDishId(dishId);
  if (index >= 0) {
    ScrollTo(index);
  }
}

void BottomScrollList::SetActive(bool active) { GetNode().SetActive(active); }

const std::vector<DishConfig>& BottomNormalDishScrollList::GetDishConfigList() const {
  return Rows(DishTypeEnum::NORMAL);
}

int BottomNormalDishScrollList::FindFirstFormulaUnlockDishIndex() const {
  for (std::size_t i = 0; i < dataList.size(); ++i) {
    if (dataList[i]->GetData().config != nullptr && dataList[i]->GetData().config->IsUnlockByFormula()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const std::vector<DishConfig>& BottomSpecialDishScrollList::GetDishConfigList() const {
  return Rows(DishTypeEnum::SPECIAL);
}

// -- Toggle --

void SwitchButton::Bind(Binder& bind) {
  bind("buttonRectTransform", buttonRectTransform);
  bind.Field("diffY", diffY);
  button = bind.GetNode().GetComponent<Button>();
}

void SwitchButton::Start() {
  if (button) {
    button->onClick.Add(this, &SwitchButton::OnClick);
  }
}

void SwitchButton::OnClick() {
  Log::Info("switch button");
  if (onTop) {
    ToBottom();
  } else {
    ToTop();
  }
}

void SwitchButton::SetOnTop(bool newOnTop) {
  if (newOnTop) {
    ToTop();
  } else {
    ToBottom();
  }
}

// The move is relative, so the early return matters: without it a second call would shift the
// button again. With diffY at 40, a button at y 10 goes down to -30 and back up to 10. Since onTop
// starts as true, the position set in the template counts as the upper one.
void SwitchButton::ToTop() {
  if (onTop) {
    return;
  }
  onTop = true;
  buttonRectTransform->SetLocalPosition(glm::vec2(buttonRectTransform->LocalPosition()) +
                                        glm::vec2(0.0f, static_cast<float>(diffY)));
  if (BottomMgr::INSTANCE != nullptr) {
    BottomMgr::INSTANCE->ChangeBottomScrollList(true);
  }
}

void SwitchButton::ToBottom() {
  if (!onTop) {
    return;
  }
  onTop = false;
  buttonRectTransform->SetLocalPosition(glm::vec2(buttonRectTransform->LocalPosition()) -
                                        glm::vec2(0.0f, static_cast<float>(diffY)));
  if (BottomMgr::INSTANCE != nullptr) {
    BottomMgr::INSTANCE->ChangeBottomScrollList(false);
  }
}

// -- The bar --

void BottomMgr::Bind(Binder& bind) {
  bind("normalList", normalList);
  bind("specialList", specialList);
}

void BottomMgr::OnDestroy() {
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->StopDelaysOf(this);
  }
}

// The delay is registered under this object, which lets OnDestroy cancel it before Fill could run
// on a bar that is gone.
void BottomMgr::Init() {
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->NextFrameDo([this] { Fill(); }, this);
  } else {
    Fill();
  }
}

// Fill can be called directly while the delayed call from Init is still waiting; whichever comes
// first does the work and the other returns.
void BottomMgr::Fill() {
  if (filled) {
    return;
  }
  filled = true;
  normalList->Init();
  specialList->Init();
  ChangeBottomScrollList(true);
}

void BottomMgr::ChangeBottomScrollList(bool showNormalDish) {
  normalList->SetActive(showNormalDish);
  specialList->SetActive(!showNormalDish);
}

// When no dish in the list is unlocked by a formula the result is -1 and nothing scrolls. Passing
// that -1 to GetBuildNormalDishButton gives null.
int BottomMgr::ScrollToFirstFormulaUnlockNormalDishButtonAndGetIndex() {
  const int index = normalList->FindFirstFormulaUnlockDishIndex();
  if (index >= 0) {
    normalList->ScrollTo(index);
  }
  return index;
}

namespace {

// The negative test comes first because -1 cast to size_t would turn into a huge number.
BuildDishButtonRender* RenderAt(const BottomScrollList& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.Count()) {
    return nullptr;
  }
  return dynamic_cast<BuildDishButtonRender*>(list.GetRender(static_cast<std::size_t>(index)));
}

}  // namespace

BuildDishButtonRender* BottomMgr::GetBuildNormalDishButton(int index) const { return RenderAt(*normalList, index); }

BuildDishButtonRender* BottomMgr::GetBuildSpecialDishButton(int index) const { return RenderAt(*specialList, index); }

void BottomMgr::EnableHorizontal(bool enable) {
  normalList->View().SetEnabled(enable);
  specialList->View().SetEnabled(enable);
}

}  // namespace lk
