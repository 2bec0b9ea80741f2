#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "presentation/media/object_mgr.h"

namespace lk {

// The view of one scroll-list entry, on the root of a pooled template. A view is reused by any entry of its type,
// so it draws everything from the record it is given. Views that redraw on Refresh override UpdateData(data).
template <class T>
class ItemRender : public Component {
 public:
  T data{};

  // Stores the record and places the view at the entry's position in the content area.
  virtual void UpdateData(const T& value, glm::vec2 pos) {
    data = value;
    GetNode().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    GetNode().SetLocalPosition(pos);
    UpdateData(value);
  }
  virtual void UpdateData(const T& value) { data = value; }
  virtual void Refresh() { UpdateData(data); }
  // Gives the view back to the pool of its own type.
  virtual void Remove() {
    if (ObjectMgr::INSTANCE != nullptr) {
      ObjectMgr::INSTANCE->Free(TypeName(), GetNode());
    }
  }
};

}  // namespace lk
