#pragma once

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/item_render.h"

namespace lk {

// One entry of a scroll list: its record, size and place in the content area. It has a pooled view only while
// it is inside the visible range.
template <class T>
class ItemHolder {
 public:
  ItemHolder(T data, float width, float height, Handle<Node> parent, std::string renderType)
      : data(std::move(data)),
        width(width),
        height(height),
        parentTransform(std::move(parent)),
        renderType(std::move(renderType)) {}
  virtual ~ItemHolder() = default;

  const T& GetData() const { return data; }
  T& GetData() { return data; }
  ItemRender<T>* GetRender() const { return render.Get(); }
  // Moves the entry, and its view with it when it shows.
  void SetPos(glm::vec2 value) {
    if (value == pos) {
      return;
    }
    pos = value;
    if (ItemRender<T>* view = render.Get()) {
      view->GetNode().SetLocalPosition(value);
    }
  }
  glm::vec2 GetPos() const { return pos; }
  virtual float GetWidth() const { return width; }
  virtual float GetHeight() const { return height; }
  bool Shown() const { return static_cast<bool>(render); }

  virtual void Show() {
    if (render || ObjectMgr::INSTANCE == nullptr || !parentTransform) {
      return;
    }
    Node* obj = ObjectMgr::INSTANCE->Get(renderType, parentTransform.Get());
    if (obj == nullptr) {
      return;
    }
    render = dynamic_cast<ItemRender<T>*>(obj->FindComponentByName(renderType));
    if (!render) {
      Log::Error("pooled view {0} shows no entries of this list", renderType);
      ObjectMgr::INSTANCE->Free(renderType, *obj);
      return;
    }
    render->UpdateData(data, pos);
  }
  virtual void Hide() {
    if (ItemRender<T>* view = render.Get()) {
      render.Reset();
      view->Remove();
    }
  }
  virtual void Refresh() {
    if (ItemRender<T>* view = render.Get()) {
      view->Refresh();
    }
  }

 protected:
  T data;
  float width;
  float height;
  Handle<Node> parentTransform;
  std::string renderType;
  Handle<ItemRender<T>> render;
  glm::vec2 pos{0.0f};
};

}  // namespace lk
