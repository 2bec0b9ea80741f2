/*
 * Takes the player from the shop button through the trader's window to the first special dish's
 * button. Steps hand over through events: the window opening, two taps, the window closing, then
 * button clicks. After the close the path forks, since StepFour is run when the list toggle is on
 * top and is skipped otherwise. The overlay sits on the window layer while the shop is explained
 * and returns to the UI layer once it has closed. shopWindow and switchBtnTipsPos carry state from
 * one step to a later one.
 */
#include "screens/tutorial/tutorial_level10.h"

#include "screens/shop/trader/shop_window.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_registry.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/build_dish_button_render.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_nodes.h"

namespace lk {

LK_REGISTER_COMPONENT(TutorialLevel10);

void TutorialLevel10::SelfStartTutorial() {
  gameTutorial->StartHardTutorial();
  StepOne();
}

void TutorialLevel10::StepOne() {
  // Tested before the player is led to the button: without the window the open event that leads to
  // StepTwo would not come.
  if (WindowRegistry::Find(WINDOW) == nullptr) {
    Abandon("the trader's shop does not exist");
    return;
  }
  Node* entry = PointAtEntry("shopBtn", {68.0f, 90.0f}, "no shop button");
  if (entry == nullptr) {
    return;
  }
  const glm::vec3 s = TutorialNodes::CentreOf(*entry);
  // The tip stands 500 units below the entry: an entry at y = 300 gives y = -200.
  gameTutorial->ShowTips1({0.0f, s.y - 5.0f * UNIT, s.z}, Text("tutorial_10_tip_1"), false);
  Listen(WindowEventHolder::WINDOW_OPEN, [this](WindowBase& window) { OnShopPageOpen(window); });
}

void TutorialLevel10::OnShopPageOpen(WindowBase& window) {
  gameTutorial->HideFinger();
  // A window of another type empties the handle and leaves the listener in place, so the step goes
  // on waiting for the shop.
  const bool wanted = window.TypeName() == WINDOW;
  shopWindow = wanted ? &window : nullptr;
  if (!wanted) {
    return;
  }
  StopListening(WindowEventHolder::WINDOW_OPEN);
  // Ends the watch on the entry before StepTwo starts its own on the window.
  StopWatching();
  StepTwo(window);
}

void TutorialLevel10::StepTwo(WindowBase& window) {
  gameTutorial->SetCanvasLayerToWindow();
  if (!Watch(&window.GetNode(), "the shop closed")) {
    return;
  }
  Node* row = TutorialNodes::FirstActiveChildWith(window.GetNode().FindDeep("content"), "ShopItem");
  Node* dish = row != nullptr ? row->FindDeep("dishContent") : nullptr;
  Node* material = row != nullptr ? row->FindDeep("materialImg") : nullptr;
  // A null row leaves both pointers null, so this one test covers a list without deals as well as
  // a row that lacks either part.
  if (dish == nullptr || material == nullptr) {
    Abandon("the shop shows no deal");
    return;
  }
  const glm::vec2 size = row->Size();
  // The hole is larger than the row by 25 units left and right and 10 above and below: a row of
  // 600 by 150 gets 650 by 170.
  gameTutorial->FocusByWorldPos(TutorialNodes::CentreOf(*row), {size.x + 50.0f, size.y + 20.0f}, FocusShape::ROUND_BOX);
  const glm::vec3 d = TutorialNodes::CentreOf(*dish);
  const glm::vec3 t = TutorialNodes::CentreOf(*material);
  gameTutorial->ShowArrowAndTips1({d.x, d.y - 0.6f * UNIT}, Text("tutorial_10_tip_4"));
  // Takes its height from the dish, not from the material, so that both arrows stand level.
  gameTutorial->ShowArrowAndTips2({t.x, d.y - 0.6f * UNIT}, Text("tutorial_10_tip_5"));
  gameTutorial->ShowTips1({0.0f, d.y - 0.6f * UNIT - 5.0f * UNIT, d.z}, Text("tutorial_10_tip_2"), true);
  OnTapAnywhere([this] {
    gameTutorial->HideEveryWhereClickLayer();
    gameTutorial->HideAllArrowAndTips();
    StepThree();
  });
}

void TutorialLevel10::StepThree() {
  // Read through the handle again, because the window may have gone since StepTwo; that ends in
  // the same Abandon as a missing button.
  WindowBase* window = shopWindow.Get();
  Node* refresh = window != nullptr ? window->GetNode().FindDeep("updateAtDiamondBtn") : nullptr;
  if (refresh == nullptr) {
    Abandon("the shop has no refresh button");
    return;
  }
  const glm::vec3 u = TutorialNodes::CentreOf(*refresh);
  // Centred across the screen, with just the height taken from the button: for u.y = -400 the hole
  // is centred at y = -350 and reaches from -475 to -225.
  gameTutorial->FocusByWorldPos({0.0f, u.y + 0.5f * UNIT}, {600.0f, 250.0f}, FocusShape::ROUND_BOX);
  gameTutorial->ShowTips1({0.0f, -0.5f * UNIT, 0.0f}, Text("tutorial_10_tip_7"), true);
  OnTapAnywhere([this] {
    gameTutorial->HideEveryWhereClickLayer();
    gameTutorial->HideFocus();
    gameTutorial->HideTips1();
    // The script closes the shop itself: that close is expected.
    StopWatching();
    // Subscribed before the close is requested, so a close event raised during that call is not
    // missed. If the window is already gone no such event will follow, and the last branch calls
    // the handler itself.
    Listen(WindowEventHolder::WINDOW_CLOSE, [this](WindowBase&) { OnShopWindowClose(); });
    if (auto* trader = dynamic_cast<ShopWindow*>(shopWindow.Get())) {
      trader->CloseForTuroial();  // the shop's own close, with its closing advertisement
    } else if (WindowBase* shop = shopWindow.Get()) {
      shop->Close();
    } else {
      OnShopWindowClose();
    }
  });
}

void TutorialLevel10::OnShopWindowClose() {
  StopListening(WindowEventHolder::WINDOW_CLOSE);
  gameTutorial->SetCanvasLayerToUI();
  // On top means that the normal list shows, so the player must switch it first.
  if (SwitchButton::INSTANCE != nullptr && SwitchButton::INSTANCE->OnTop()) {
    StepFour();
  } else {
    Later(0.0, [this] { StepFive(); });
  }
}

// A zero vector also stands for "no position yet", which StepFive tests before it asks again.
glm::vec3 TutorialLevel10::SwitchTipsPos() const {
  if (SwitchButton::INSTANCE == nullptr) {
    return glm::vec3(0.0f);
  }
  const glm::vec3 w = TutorialNodes::CentreOf(SwitchButton::INSTANCE->GetNode());
  return {0.0f, w.y + UNIT, w.z};
}

void TutorialLevel10::StepFour() {
  Node* toggle = SwitchButton::INSTANCE != nullptr ? &SwitchButton::INSTANCE->GetNode() : nullptr;
  Button* button = TutorialNodes::ButtonOf(toggle);
  if (button == nullptr || !Watch(toggle, "no list toggle")) {
    Abandon("no list toggle");
    return;
  }
  gameTutorial->FocusByWorldPos(TutorialNodes::CentreOf(*toggle), {150.0f, 150.0f}, FocusShape::CIRCLE);
  // Stored so that StepFive can show its tip at the same place.
  switchBtnTipsPos = SwitchTipsPos();
  gameTutorial->ShowTips1(switchBtnTipsPos, Text("tutorial_10_tip_8"), false);
  Listen(
      button->onClick,
      [this, button] {
        // The listener and the watch are dropped in a deferred call and StepFive follows in
        // another, so the special dish's button is not looked up while the click is still being
        // delivered.
        Later(0.0, [this, button] {
          StopListening(button->onClick);
          StopWatching();
          Later(0.0, [this] { StepFive(); });
        });
      },
      button);
}

void TutorialLevel10::StepFive() {
  if (switchBtnTipsPos == glm::vec3(0.0f)) {
    // The toggle's step was skipped; the tip stands where that step would have put it.
    switchBtnTipsPos = SwitchTipsPos();
  }
  BuildDishButtonRender* view =
      BottomMgr::INSTANCE != nullptr ? BottomMgr::INSTANCE->GetBuildSpecialDishButton(0) : nullptr;
  // Without a special dish the tutorial counts as complete, not abandoned; the shop has been
  // explained by then. A view without a Button ends the same way below.
  if (view == nullptr) {
    Log::Info("tutorial level 10 step five first special dish is null");
    TutorialComplete();
    return;
  }
  const glm::vec3 b = TutorialNodes::CentreOf(view->GetNode());
  gameTutorial->FocusByWorldPos(b, {120.0f, 120.0f}, FocusShape::CIRCLE);
  gameTutorial->ShowClickFinger(b);
  gameTutorial->ShowTips1(switchBtnTipsPos, Text("tutorial_10_tip_9"), false);
  auto* button = view->GetNode().GetComponent<Button>();
  if (button == nullptr) {
    TutorialComplete();
    return;
  }
  firstSpecialDishBtn = button;
  if (!Watch(&view->GetNode(), "the first big dish's button went away")) {
    return;
  }
  Listen(
      button->onClick,
      [this, button] {
        StopListening(button->onClick);
        // The press itself ends the tutorial; whether it leads to a build is not waited for.
        TutorialComplete();
      },
      button);
}

}  // namespace lk
