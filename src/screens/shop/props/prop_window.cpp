/*
 * Lists the player's props as pooled rows and keeps the list in step with PropSvr. PanelInit
 * clears the panel and builds one row per prop; after that the add and consume events refresh, add
 * or remove single rows. rowsById leads from a prop id to its row, while the service's list
 * decides the order of the rows and whether the empty hint shows. A press on a row passes its prop
 * to PropSvr, and the row itself changes only when an event comes back.
 */
#include "screens/shop/props/prop_window.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/prop_event_holder.h"
#include "rules/records/config/prop_config.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/services/prop_svr.h"
#include "screens/shop/mall/icon_fit.h"
#include "screens/shop/mall/mall_mgr.h"
#include "screens/shop/mall/mall_texts.h"

namespace lk {

LK_REGISTER_COMPONENT(PropItem);
LK_REGISTER_COMPONENT(NoPropTips);
LK_REGISTER_COMPONENT(PropWindow);
LK_REGISTER_POOLED(PropItem, "Prefab/Window/Prop/PropItem");
LK_REGISTER_WINDOW(PropWindow, "Prefab/Window/Prop/PropWindow");

namespace {

constexpr glm::vec2 kIconBox{75.0f, 75.0f};

// Gives back every row under a layout and destroys whatever else it holds.
void ClearRows(Node& layout) {
  // The children are gathered first, because removing a row can change the list that would
  // otherwise be walked.
  std::vector<Node*> children;
  for (const auto& child : layout.Children()) {
    children.push_back(child.get());
  }
  for (Node* child : children) {
    if (auto* row = child->GetComponent<PropItem>()) {
      row->Remove();
    } else {
      child->Destroy();
    }
  }
}

}  // namespace

// -- Row --

void PropItem::Bind(Binder& bind) {
  bind("nameText", nameText);
  bind("iconImage", iconImage);
  bind("descriptionText", descriptionText);
  bind("countObj", countObj);
  bind("countText", countText);
  bind("useButton", useButton);
}

void PropItem::OnDestroy() { RemoveEvent(); }

void PropItem::Init(const PropData& prop) { Refresh(&prop); }

void PropItem::Refresh(const PropData* prop) {
  if (prop == nullptr) {
    Remove();
    return;
  }
  data = *prop;
  UIRefresh();
}

void PropItem::UIRefresh() {
  const PropConfig* row = data.config();
  // A prop with no config row is drawn as type NONE instead of being dropped.
  const PropTypeEnum type = row != nullptr ? row->type : PropTypeEnum::NONE;
  nameText->SetKeyWithParam(MallTexts::PropNameKey(type));
  descriptionText->SetText(PropConfigMgr::GetPropDescription(&data));
  // The count badge is for stacks only: a count of 1 hides it, a count of 2 shows "2".
  countObj->SetActive(data.count > 1);
  countText->SetText(std::to_string(data.count));
  FitIcon(*iconImage, TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetPropSprite(type) : std::string(),
          kIconBox);
}

void PropItem::AddEvent() {
  // Rows are reused, so the flag keeps a second call from adding a second click handler, which
  // would use two props on one press.
  if (bound) {
    return;
  }
  bound = true;
  useButton->onClick.Add(this, &PropItem::PropGetClick);
}

void PropItem::RemoveEvent() {
  if (bound && useButton) {
    useButton->onClick.RemoveOwner(this);
  }
  bound = false;
}

void PropItem::Remove() {
  // The handler comes off before the row goes back to the pool, so that it starts its next use
  // unbound and AddEvent can bind it again.
  RemoveEvent();
  if (ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->Free(*this);
  } else {
    GetNode().Destroy();
  }
}

void PropItem::PropGetClick() {
  if (PropSvr::INSTANCE != nullptr) {
    // If UseProp raises the consume event while it runs, the window refreshes or removes this very
    // row and `data` changes; the copy keeps the argument steady.
    const PropData prop = data;
    PropSvr::INSTANCE->UseProp(prop);
  }
}

// -- Empty hint --

void NoPropTips::Bind(Binder& bind) { bind("goButton", goButton); }

void NoPropTips::Start() {
  if (!bound) {
    bound = true;
    goButton->onClick.Add(this, &NoPropTips::OnGoBtnClick);
  }
}

void NoPropTips::OnDestroy() {
  if (bound && goButton) {
    goButton->onClick.RemoveOwner(this);
  }
  bound = false;
}

void NoPropTips::TipsState(bool show) { GetNode().SetActive(show); }

void NoPropTips::OnGoBtnClick() {
  if (MallMgr::INSTANCE != nullptr) {
    MallMgr::INSTANCE->ShowShopWindow(ShopPageEnum::PROP);
  }
}

// -- Window --

void PropWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind.Series("propGroup", propItemParentList);
  bind("content", propLayout);
  bind("notClassifyLayout", notClassifyLayout);
  bind("noPropTips", noPropTips);
}

void PropWindow::Start() { Init(); }

void PropWindow::AddEvent() {
  PropEventHolder::ON_PROP_ADD.Add(this, &PropWindow::AddPropToPanel);
  PropEventHolder::ON_PROP_CONSUME.Add(this, &PropWindow::TryRemovePropFromPanel);
}

void PropWindow::RemoveEvent() {
  PropEventHolder::ON_PROP_ADD.RemoveOwner(this);
  PropEventHolder::ON_PROP_CONSUME.RemoveOwner(this);
}

const std::vector<PropData>& PropWindow::UserPropDataList() const {
  // Static, because the function returns a reference that has to stay valid after the call.
  static const std::vector<PropData> none;
  return PropSvr::INSTANCE != nullptr ? PropSvr::INSTANCE->GetAllProp() : none;
}

void PropWindow::Init() { PanelInit(); }

void PropWindow::PanelInit() {
  // Clearing comes first, so that a repeated Init does not leave the old rows beside the new ones.
  PanelClear();
  NoPropTipsCheck();
  AddPropItem(UserPropDataList());
}

void PropWindow::PanelClear() {
  for (const Handle<Node>& group : propItemParentList) {
    if (Node* layout = group.Get()) {
      ClearRows(*layout);
      if (Node* holder = layout->Parent()) {
        holder->SetActive(false);
      }
    }
  }
  ClearRows(*notClassifyLayout);
  // A handle to a row in the pool may still resolve, so an entry left here could lead RowOf to a
  // row that now shows another prop.
  rowsById.clear();
}

void PropWindow::AddPropItem(const std::vector<PropData>& list) {
  // A copy: adding rows must not walk the service's list while something changes it.
  const std::vector<PropData>& props = list;
  for (const PropData& prop : props) {
    // `false` holds back the layout rebuild, so ten props ask for one rebuild after the loop and
    // not for ten.
    AddPropItem(&prop, false);
  }
  PropLayoutRefresh();
}

void PropWindow::AddPropItem(const PropData* prop, bool refresh) {
  if (prop == nullptr || ObjectMgr::INSTANCE == nullptr) {
    return;
  }
  auto* row = ObjectMgr::INSTANCE->Get<PropItem>(notClassifyLayout.Get());
  if (row == nullptr) {
    return;
  }
  row->Refresh(prop);
  // Entered before SortItem runs, since that finds the row through this map.
  rowsById[prop->id] = row;
  row->AddEvent();
  notClassifyLayout->Parent()->SetActive(notClassifyLayout->ChildCount() > 0);
  SortItem(*prop);
  if (refresh) {
    PropLayoutRefresh();
  }
}

PropItem* PropWindow::RowOf(int propId) const {
  const auto found = rowsById.find(propId);
  return found == rowsById.end() ? nullptr : found->second.Get();
}

// Puts a row right behind the row of the prop before it in the service's list. A prop that is
// first, or not in the list at all, goes to the front; if the prop before it has no row, the row
// stays where it is.
void PropWindow::SortItem(const PropData& prop) {
  PropItem* row = RowOf(prop.id);
  if (row == nullptr) {
    return;
  }
  const std::vector<PropData>& list = UserPropDataList();
  int index = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].id == prop.id) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (index <= 0) {
    row->GetNode().SetSiblingIndex(0);
    return;
  }
  if (PropItem* before = RowOf(list[static_cast<std::size_t>(index - 1)].id)) {
    const std::size_t at = before->GetNode().SiblingIndex();
    const std::size_t mine = row->GetNode().SiblingIndex();
    // Taking the row out shifts those behind it down by one. With `at` 0 and `mine` 2 the row goes
    // to 1, just behind its neighbour; with `at` 2 and `mine` 0 the neighbour drops to 1, so 2 is
    // the place behind it.
    row->GetNode().SetSiblingIndex(mine > at ? at + 1 : at);
  }
}

void PropWindow::RemovePropItem(const PropData& prop) {
  PropItem* row = RowOf(prop.id);
  // Erased only after the lookup above, and even when the row itself has gone, so that no dead
  // entry stays behind.
  rowsById.erase(prop.id);
  if (row == nullptr) {
    return;
  }
  row->Remove();
  notClassifyLayout->Parent()->SetActive(notClassifyLayout->ChildCount() > 0);
  PropLayoutRefresh();
}

void PropWindow::AddPropToPanel(const PropData& prop) {
  // A prop already on the panel only has its row redrawn, which keeps one row per id and leaves
  // order and layout alone.
  if (PropItem* row = RowOf(prop.id)) {
    row->Refresh(&prop);
    return;
  }
  AddPropItem(&prop, true);
  NoPropTipsCheck();
}

void PropWindow::TryRemovePropFromPanel(const PropData& prop) {
  // A consume event with some left, say 3 down to 2, only redraws the row; at 0 the row goes and
  // the hint is checked again.
  if (prop.count <= 0) {
    RemovePropItem(prop);
    NoPropTipsCheck();
    return;
  }
  if (PropItem* row = RowOf(prop.id)) {
    row->Refresh(&prop);
  }
}

void PropWindow::PropLayoutRefresh() {
  if (LayoutGroup* layout = propLayout.Get()) {
    layout->RebuildAfter(LAYOUT_DELAY);
  }
}

// Asks the service's list and not the rows, so the hint is right only if the service has updated
// its list before it raises the event.
void PropWindow::NoPropTipsCheck() { NoPropTipsState(UserPropDataList().empty()); }

void PropWindow::NoPropTipsState(bool show) { noPropTips->TipsState(show); }

// With three props, indexes 0 to 2 give a prop, while -1 and 3 give null. The pointer leads into
// the list itself, so it must not be kept across a change to the props.
const PropData* PropWindow::GetAimPropData(int index) const {
  const std::vector<PropData>& list = UserPropDataList();
  if (index < 0 || index >= static_cast<int>(list.size())) {
    return nullptr;
  }
  return &list[static_cast<std::size_t>(index)];
}

void PropWindow::IteratePropDataList(const std::function<void(const PropData&)>& action) const {
  if (!action) {
    return;
  }
  // The action runs while the list is being walked, so it must not add or remove props.
  for (const PropData& prop : UserPropDataList()) {
    action(prop);
  }
}

}  // namespace lk
