#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "screens/shop/mall/mall_enums.h"

namespace lk {

class Button;
class CoinUI;
class DiamondUI;
class MembersPage;
class PropPage;
class ReChargePage;

// How the mall's tab buttons look when chosen and when not; set on the window's template.
struct MallWindowConfig {
  Color selectColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color unSelectColor{0.29f, 0.16f, 0.11f, 1.0f};
  std::string selectImg = "texture/ui/tab_on";
  std::string unSelectImg = "texture/ui/tab_off";
  int selectTextSize = 30;
  int unSelectTextSize = 28;
};

// The mall: its pages behind tab buttons, and its own coin and diamond counters that bought goods fly to. Only
// the pages it enables have a tab; asking for another opens the first enabled one. The mall manager keeps the
// open window and switches its page.
class MallWindow : public WindowBase {
  LK_COMPONENT(MallWindow)
 public:
  static constexpr int CURRENCY_MALL_FONT_SIZE = 26;
  static constexpr int PROP_MALL_FONT_SIZE = 24;

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;

  void Init(ShopPageEnum page);
  void OpenPage(ShopPageEnum page);
  void CloseAllPage();
  void GoToreChargePage() { OpenPage(ShopPageEnum::RE_CHARGE); }
  void GoToMembersPage() { OpenPage(ShopPageEnum::MEMBERS); }
  void GoToPropPage() { OpenPage(ShopPageEnum::PROP); }

  ShopPageEnum CurPage() const { return curPage; }
  const std::vector<ShopPageEnum>& EnablePage() const { return enablePage; }
  glm::vec2 CoinFlyPos() const;
  glm::vec2 DiamondFlyPos() const;
  ReChargePage* GetReChargePage() const { return reChargePage.Get(); }
  PropPage* GetPropPage() const { return propPage.Get(); }

 private:
  void BtnInit();
  void SetButtonSelect(bool state, Button& button);

  MallWindowConfig windowConfig;
  Handle<CoinUI> coinUI;
  Handle<DiamondUI> diamondUI;
  Handle<Button> reChargeButton;
  Handle<Button> membersButton;
  Handle<Button> propButton;
  Handle<ReChargePage> reChargePage;
  Handle<MembersPage> membersPage;
  Handle<PropPage> propPage;
  ShopPageEnum curPage = ShopPageEnum::UNSET;
  std::vector<ShopPageEnum> enablePage = {ShopPageEnum::RE_CHARGE, ShopPageEnum::PROP};
};

}  // namespace lk
