#pragma once

#include "engine/scene/handle.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
struct MaterialConfig;

// Shows what a material is. Opened from a special dish that lacks it, it also leads to the trader's shop.
class MaterialDetailsWindow : public WindowBase, public IMaterialDetailsWindow {
  LK_COMPONENT(MaterialDetailsWindow)
 public:
  void UpdateView(const MaterialConfig* materialConfig, bool showGoToShopBtn);
  void UpdateView(const MaterialConfig& materialConfig, bool showGoShop) override {
    UpdateView(&materialConfig, showGoShop);
  }
  void UpdateLanguage();

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  void GoToShop();

  Handle<LocalizationText> materialTitleText;
  Handle<LocalizationText> descriptionText;
  Handle<Image> materialImage;
  Handle<Button> goToShopBtn;
  Handle<Button> bottomCloseBtn;
};

}  // namespace lk
