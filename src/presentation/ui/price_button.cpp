#include "presentation/ui/price_button.h"

#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/num_util.h"
#include "presentation/ui/localization_text.h"

namespace lk {

LK_REGISTER_COMPONENT(PriceButton);

namespace {

constexpr Color kAffordable{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTooDear{0.85f, 0.28f, 0.23f, 1.0f};  // the red of danger

}  // namespace

void PriceButton::Bind(Binder& bind) {
  button = bind.GetNode().GetComponent<Button>();
  if (!button) {
    bind.Fail("a price button sits on a button");
  }
  bind("currencyIcon", currencyIcon);
  bind("amountText", amountText);
}

Button& PriceButton::GetButton() const { return *button; }

void PriceButton::SetPrice(const std::string& currencySprite, std::int64_t amount) {
  currencyIcon->SetSprite(currencySprite);
  amountText->SetText(NumUtil::ConvertNumber(amount));
}

void PriceButton::SetAffordable(bool affordable) { amountText->SetColor(affordable ? kAffordable : kTooDear); }

}  // namespace lk
