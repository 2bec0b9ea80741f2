#include "presentation/ui/scroll_list_base.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "presentation/ui/drag_pos.h"

namespace lk {
namespace {

// How far one notch of the wheel moves the content, in canvas pixels.
constexpr float kWheelPixels = 120.0f;

}  // namespace

ScrollListBase::ScrollListBase() { WantUpdates(FIXED_UPDATE); }

void ScrollListBase::Bind(Binder& bind) {
  bind.Optional("viewport", viewport);
  bind("content", content);
  bind.Field("itemSpacing", itemSpacing);
  bind.Field("paddingLeft", listPadding.left);
  bind.Field("paddingRight", listPadding.right);
  bind.Field("paddingTop", listPadding.top);
  bind.Field("paddingBottom", listPadding.bottom);
  if (!viewport) {
    viewport = &bind.GetNode();
  }
}

void ScrollListBase::FixedUpdate(float) {
  UpdateLayout();
  UpdateVisitable();
}

Node& ScrollListBase::Content() const { return *content; }

float ScrollListBase::ViewportWidth() const { return viewport ? viewport->Size().x : 0.0f; }

void ScrollListBase::SetContentSize(glm::vec2 size) {
  if (size == contentSize) {
    return;
  }
  contentSize = size;
  content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  content->SetPivot({0.0f, 1.0f});
  content->SetSize(size);
  PlaceContent();
}

void ScrollListBase::PlaceContent() {
  const float travel = std::max(0.0f, contentSize.x - ViewportWidth());
  content->SetLocalPosition(glm::vec2(-travel * normalizedPosition.x, 0.0f));
}

void ScrollListBase::SetNormalizedPosition(glm::vec2 pos) {
  pos = glm::clamp(pos, glm::vec2(0.0f), glm::vec2(1.0f));
  normalizedPosition = pos;
  PlaceContent();
  OnScroll(pos);
}

void ScrollListBase::OnBeginDrag(const DragPos&) { dragging = true; }

void ScrollListBase::OnDrag(const DragPos& dragPos) {
  if (!dragging) {
    return;
  }
  const float travel = contentSize.x - ViewportWidth();
  if (travel <= 0.0f) {
    return;
  }
  SetNormalizedPosition({normalizedPosition.x - dragPos.delta.x / travel, normalizedPosition.y});
}

void ScrollListBase::OnEndDrag(const DragPos&) { dragging = false; }

void ScrollListBase::OnWheel(float notches) {
  const float travel = contentSize.x - ViewportWidth();
  if (travel <= 0.0f) {
    return;
  }
  SetNormalizedPosition({normalizedPosition.x - notches * kWheelPixels / travel, normalizedPosition.y});
}

}  // namespace lk
