#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "foundation/util/log.h"
#include "presentation/ui/item_holder.h"
#include "presentation/ui/scroll_list_base.h"

namespace lk {

// A horizontal scroll list of records of type T: entries laid out from left to right, with pooled views only for
// the entries inside the visible range (widened by half the first entry's width on each side). The layout is
// worked out again only when entries change, and the visibility pass finds the range by bisection and touches
// only the entries entering or leaving it, so a frame costs the same for ten thousand entries as for twenty.
template <class T>
class ScrollListHorizontal : public ScrollListBase {
 public:
  using Holder = ItemHolder<T>;

  float minVisitableX = 0.0f;
  float maxVisitableX = 0.0f;
  glm::vec2 lastPos{-1.0f, -1.0f};

  Holder& Add(T data, int width, int height, const std::string& renderType) {
    return Add(std::make_unique<Holder>(std::move(data), static_cast<float>(width), static_cast<float>(height),
                                        Handle<Node>(&Content()), renderType));
  }
  Holder& Add(std::unique_ptr<Holder> item) {
    dataList.push_back(std::move(item));
    layoutDirty = true;
    return *dataList.back();
  }

  std::size_t Count() const { return dataList.size(); }
  Holder& At(std::size_t index) const { return *dataList.at(index); }
  // Null when the entry is hidden; an index out of range is logged and gives null.
  ItemRender<T>* GetRender(std::size_t index) const {
    if (index >= dataList.size()) {
      Log::Error("scroll list index {0} out of range {1}", index, dataList.size());
      return nullptr;
    }
    return dataList[index]->GetRender();
  }

  void RefreshItem() {
    for (std::size_t i = shownBegin; i < shownEnd && i < dataList.size(); ++i) {
      dataList[i]->Refresh();
    }
  }
  void HideAll() {
    for (std::size_t i = shownBegin; i < shownEnd && i < dataList.size(); ++i) {
      dataList[i]->Hide();
    }
    shownBegin = shownEnd = 0;
  }
  void ScrollTo(int index) {
    Log::Info("target idx:{0}", index);
    if (dataList.empty()) {
      return;
    }
    View().SetHorizontalNormalizedPosition(static_cast<float>(index) / static_cast<float>(dataList.size()));
    View().SetVerticalNormalizedPosition(0.0f);
  }

  // Marks the layout for the next pass, after the entries were reordered in place.
  void MarkLayoutDirty() { layoutDirty = true; }

  void UpdateLayout() override {
    if (!layoutDirty || dataList.empty()) {
      return;
    }
    layoutDirty = false;
    // Entries may have moved: every view goes back, and the visibility pass brings back the range.
    for (auto& item : dataList) {
      item->Hide();
    }
    shownBegin = shownEnd = 0;
    const float w0 = dataList.front()->GetWidth();
    const float h0 = dataList.front()->GetHeight();
    float x = listPadding.left + w0 / 2.0f;
    const float y = -(listPadding.top + h0 / 2.0f);
    for (auto& item : dataList) {
      item->SetPos({x, y});
      x += item->GetWidth() + itemSpacing;
    }
    SetContentSize({x - w0 / 2.0f + listPadding.right, listPadding.top + listPadding.bottom + h0});
  }

  void OnScroll(glm::vec2 pos) override {
    if (dataList.empty() || pos == lastPos) {
      return;
    }
    onScrollEvent.Raise();
    lastPos = pos;
    const float viewport = ViewportWidth();
    minVisitableX = (contentSize.x - viewport) * pos.x;
    maxVisitableX = minVisitableX + viewport;
    const float w0 = dataList.front()->GetWidth();
    minVisitableX -= w0 / 2.0f;
    maxVisitableX += w0 / 2.0f;
    UpdateVisitable();
  }

  void UpdateVisitable() override {
    if (dataList.empty()) {
      return;
    }
    auto byX = [](const std::unique_ptr<Holder>& item, float x) { return item->GetPos().x < x; };
    const auto lo = static_cast<std::size_t>(std::lower_bound(dataList.begin(), dataList.end(), minVisitableX, byX) -
                                             dataList.begin());
    const auto hi = static_cast<std::size_t>(
        std::upper_bound(dataList.begin(), dataList.end(), maxVisitableX,
                         [](float x, const std::unique_ptr<Holder>& item) { return x < item->GetPos().x; }) -
        dataList.begin());
    for (std::size_t i = shownBegin; i < shownEnd && i < dataList.size(); ++i) {
      if (i < lo || i >= hi) {
        dataList[i]->Hide();
      }
    }
    for (std::size_t i = lo; i < hi; ++i) {
      dataList[i]->Show();
    }
    shownBegin = lo;
    shownEnd = std::max(lo, hi);
  }

  void Awake() override {
    ScrollListBase::Awake();
    minVisitableX = 0.0f;
    maxVisitableX = ViewportWidth();
  }

 protected:
  std::vector<std::unique_ptr<Holder>> dataList;

 private:
  bool layoutDirty = false;
  std::size_t shownBegin = 0;
  std::size_t shownEnd = 0;
};

}  // namespace lk
