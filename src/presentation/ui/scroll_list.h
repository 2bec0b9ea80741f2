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
// the entries inside the visible range (widened by half the first entry's width on each side). An added entry is
// placed at once after the last; the whole row is laid out again only after a reorder. The visibility pass finds
// the range by bisection and touches only the entries entering or leaving it, so a frame costs the same for ten
// thousand entries as for twenty.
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
  // The new entry is placed after the last one at once, so the views that show stay where they are (one may be
  // under a finger) and the positions stay in order for the visibility pass.
  Holder& Add(std::unique_ptr<Holder> item) {
    dataList.push_back(std::move(item));
    if (layoutDirty) {
      UpdateLayout();
    } else {
      LayOutFrom(dataList.size() - 1);
    }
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

  // Marks the layout for the next pass, after the entries were reordered in place or the padding or spacing
  // changed. Any look-up before that pass lays the entries out first.
  void MarkLayoutDirty() { layoutDirty = true; }

  void UpdateLayout() override {
    if (!layoutDirty) {
      return;
    }
    layoutDirty = false;
    if (dataList.empty()) {
      return;
    }
    LayOutFrom(0);
    // After a reorder the views may sit on any entries: they move with their entries, and the range of entries
    // that may have one is found again, so the visibility pass takes back those now outside the visible range.
    shownBegin = dataList.size();
    shownEnd = 0;
    for (std::size_t i = 0; i < dataList.size(); ++i) {
      if (dataList[i]->Shown()) {
        shownBegin = std::min(shownBegin, i);
        shownEnd = i + 1;
      }
    }
    if (shownEnd == 0) {
      shownBegin = 0;
    }
  }

  void OnScroll(glm::vec2 pos) override {
    if (dataList.empty() || pos == lastPos) {
      return;
    }
    UpdateLayout();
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
    UpdateLayout();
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
  // Places the entries from `first` on, each after the one before it (the first at the left padding), and sizes
  // the content to the row. An entry with a view takes its view along.
  void LayOutFrom(std::size_t first) {
    const float w0 = dataList.front()->GetWidth();
    const float h0 = dataList.front()->GetHeight();
    const float y = -(listPadding.top + h0 / 2.0f);
    float x = listPadding.left + w0 / 2.0f;
    if (first > 0) {
      const Holder& before = *dataList[first - 1];
      x = before.GetPos().x + before.GetWidth() + itemSpacing;
    }
    for (std::size_t i = first; i < dataList.size(); ++i) {
      dataList[i]->SetPos({x, y});
      x += dataList[i]->GetWidth() + itemSpacing;
    }
    SetContentSize({x - w0 / 2.0f + listPadding.right, listPadding.top + listPadding.bottom + h0});
  }

  bool layoutDirty = false;
  std::size_t shownBegin = 0;
  std::size_t shownEnd = 0;
};

}  // namespace lk
