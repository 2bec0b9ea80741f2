#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Image;
class LocalizationText;

// One exchange of the bank: so many diamonds for so many coins, which fly to the top bar.
class BankWindowCoinLayoutItem : public Component {
  LK_COMPONENT(BankWindowCoinLayoutItem)
 public:
  void Fill(int coins, int diamonds);
  void DiamondButton();

  int coinNum = 0;
  int diamondNum = 0;

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<LocalizationText> coinNumText;
  Handle<LocalizationText> diamondNumText;
  Handle<Image> coinImage;
  Handle<Button> exchangeBtn;
};

}  // namespace lk
