#include "presentation/ui/scroll_list_base.h"

#include <stdexcept>

#include "engine/input/pointer_input.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/ui/drag_pos.h"

namespace lk {

ScrollListBase::ScrollListBase() { WantUpdates(FIXED_UPDATE); }

void ScrollListBase::Bind(Binder& bind) {
  scrollView = bind.GetNode().GetComponent<ScrollView>();
  if (!scrollView) {
    bind.Fail("a scroll list needs a scroll view on its node");
  }
  bind.Field("spacing", itemSpacing);
  bind.Field("padding-left", listPadding.left);
  bind.Field("padding-right", listPadding.right);
  bind.Field("padding-top", listPadding.top);
  bind.Field("padding-bottom", listPadding.bottom);
}

void ScrollListBase::Awake() {
  scrollView->onValueChanged.Add(this, &ScrollListBase::OnScroll);
  Node& content = Content();
  content.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  content.SetPivot({0.0f, 1.0f});
}

void ScrollListBase::OnDestroy() {
  if (ScrollView* view = scrollView.Get()) {
    view->onValueChanged.RemoveOwner(this);
  }
}

void ScrollListBase::FixedUpdate(float) {
  UpdateLayout();
  UpdateVisitable();
}

ScrollView& ScrollListBase::View() const { return *scrollView; }

Node& ScrollListBase::Content() const {
  Node* content = scrollView->Content();
  if (content == nullptr) {
    throw std::logic_error("scroll list without content");
  }
  return *content;
}

float ScrollListBase::ViewportWidth() const { return GetNode().Size().x; }

void ScrollListBase::SetContentSize(glm::vec2 size) {
  if (size == contentSize) {
    return;
  }
  contentSize = size;
  Content().SetSize(size);
}

void ScrollListBase::OnBeginDrag(const DragPos& dragPos) {
  if (dragPos.pointerEventData != nullptr) {
    PointerInput::SendBeginDrag(GetNode(), *dragPos.pointerEventData);
  }
}

void ScrollListBase::OnDrag(const DragPos& dragPos) {
  if (dragPos.pointerEventData != nullptr) {
    PointerInput::SendDrag(GetNode(), *dragPos.pointerEventData);
  }
}

void ScrollListBase::OnEndDrag(const DragPos& dragPos) {
  if (dragPos.pointerEventData != nullptr) {
    PointerInput::SendEndDrag(GetNode(), *dragPos.pointerEventData);
  }
}

}  // namespace lk
