#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Image;
class LocalizationText;

// The gold button that shows what something costs: a coin or diamond icon and the amount, or the advertisement
// icon and its text. The amount turns red when the player cannot pay. Include
// "Prefab/Window/Common/PriceButton"; listen to Button().onClick.
class PriceButton : public Component {
  LK_COMPONENT(PriceButton)
 public:
  static constexpr const char* COIN_SPRITE = "texture/common/coin";
  static constexpr const char* DIAMOND_SPRITE = "texture/common/diamond";
  static constexpr const char* AD_SPRITE = "texture/ui/ad_icon";

  void SetPrice(const std::string& currencySprite, std::int64_t amount);
  void SetAffordable(bool affordable);

  Button& GetButton() const;
  LocalizationText* AmountText() const { return amountText.Get(); }
  Image* CurrencyIcon() const { return currencyIcon.Get(); }

  void Bind(Binder& bind) override;

 private:
  Handle<Button> button;
  Handle<Image> currencyIcon;
  Handle<LocalizationText> amountText;
};

}  // namespace lk
