#pragma once

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class Image;
class LocalizationText;

// A small pop-up with one item's picture and name and a button that closes it.
class GetMallWindow : public WindowBase {
  LK_COMPONENT(GetMallWindow)
 public:
  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  // No item closes the window.
  void Init(const ItemConfig* item);
  void Refresh();

 private:
  ItemConfig config;
  Handle<Button> sureButton;
  Handle<Image> iconImage;
  Handle<LocalizationText> propNameText;
};

}  // namespace lk
