#pragma once

#include <functional>
#include <memory>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class LocalizationText;
class TileData;
struct DishData;

// Asks before a dish is sold. It only shows the price: the opener does the selling, because the tile may change
// while the window is open. It answers once; after that, or once it is closing, presses change nothing.
class SellDishConfirmWindow : public WindowBase {
  LK_COMPONENT(SellDishConfirmWindow)
 public:
  void UpdateData(std::shared_ptr<TileData> tile, std::shared_ptr<DishData> dish, Action onConfirm,
                  Action onCancel = nullptr);

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void OnCloseButton() override { OnNo(); }

 private:
  void OnYes();
  void OnNo();

  Handle<LocalizationText> descText;
  Handle<Button> yesBtn;
  Handle<Button> noBtn;
  std::shared_ptr<TileData> tileData;
  std::shared_ptr<DishData> dishData;
  Action confirmAction;
  Action cancelAction;
  bool answered = false;
};

}  // namespace lk
