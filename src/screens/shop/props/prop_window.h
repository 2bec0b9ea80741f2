#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/model/prop_data.h"

namespace lk {

class Button;
class Image;
class LayoutGroup;
class LocalizationText;
class Node;

// One owned prop in the prop window: its picture, name, validity and count, and the button that uses one.
// Rows are pooled.
class PropItem : public Component {
  LK_COMPONENT(PropItem)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void Init(const PropData& prop);
  void Refresh(const PropData* prop);
  void UIRefresh();
  void AddEvent();
  void RemoveEvent();
  void Remove();
  void PropGetClick();
  const PropData& Data() const { return data; }

 private:
  PropData data;
  Handle<LocalizationText> nameText;
  Handle<Image> iconImage;
  Handle<LocalizationText> descriptionText;
  Handle<Node> countObj;
  Handle<LocalizationText> countText;
  Handle<Button> useButton;
  bool bound = false;
};

// What the prop window shows when nothing is owned: a word and a way to the mall's prop page.
class NoPropTips : public Component {
  LK_COMPONENT(NoPropTips)
 public:
  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;
  void TipsState(bool show);
  void OnGoBtnClick();
  void AniState(bool) {}

 private:
  Handle<Button> goButton;
  bool bound = false;
};

// The props the player owns, following the prop service live: a prop that arrives gets its row at its sorted
// place, one used up loses it, and with none left the hint shows the way to the mall.
class PropWindow : public WindowBase {
  LK_COMPONENT(PropWindow)
 public:
  static constexpr float LAYOUT_DELAY = 0.1f;

  void Bind(Binder& bind) override;
  void Start() override;
  void AddEvent() override;
  void RemoveEvent() override;

  void Init();
  void PanelInit();
  void PanelClear();
  void AddPropItem(const PropData* prop, bool refresh);
  void AddPropItem(const std::vector<PropData>& list);
  void RemovePropItem(const PropData& prop);
  void SortItem(const PropData& prop);
  void PropLayoutRefresh();
  void NoPropTipsCheck();
  void NoPropTipsState(bool show);
  const PropData* GetAimPropData(int index) const;
  // Runs `action` on every owned prop, in order.
  void IteratePropDataList(const std::function<void(const PropData&)>& action) const;
  PropItem* RowOf(int propId) const;

 private:
  void AddPropToPanel(const PropData& prop);
  void TryRemovePropFromPanel(const PropData& prop);
  const std::vector<PropData>& UserPropDataList() const;

  bool needClassify = false;
  std::vector<Handle<Node>> propItemParentList;
  Handle<LayoutGroup> propLayout;
  Handle<Node> notClassifyLayout;
  Handle<NoPropTips> noPropTips;
  std::map<int, Handle<PropItem>> rowsById;
};

}  // namespace lk
