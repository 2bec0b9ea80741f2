/*
 * Exercises the shared window pieces through one small registered window: the tabs, item cells,
 * price button and close button. The tests open it through the window manager and tap nodes, so a
 * tap travels through input to the widget and on to the window's own handlers. Those handlers only
 * record what they heard in public fields, which the tests then compare with what is on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/ui/item_cell.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/price_button.h"
#include "presentation/ui/tabbed_window.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {

// A short window as the screens write them: the shared frame, two tabs, item cells and a price.
class TabsTestWindow : public TabbedWindow {
  LK_COMPONENT(TabsTestWindow)
 public:
  void Bind(Binder& bind) override {
    // The base class binds its own parts here; without this call the shared frame's handles, such
    // as closeBtn, would not be bound by this override.
    TabbedWindow::Bind(bind);
    bind("reward", reward);
    bind("single", single);
    bind("buyBtn", buyBtn);
  }
  void AddEvent() override {
    buyBtn->GetButton().onClick.Add(this, [this] { bought++; });
  }
  // Stores the index as an int so that -1 can stand for no call yet.
  void OnTabSelected(std::size_t index) override { heard = static_cast<int>(index); }

  Handle<ItemCell> reward;
  Handle<ItemCell> single;
  Handle<PriceButton> buyBtn;
  int heard = -1;
  int bought = 0;
};
LK_REGISTER_COMPONENT(TabsTestWindow);
// Ties the class to its prefab path, which lets Show find the window by type alone.
LK_REGISTER_WINDOW(TabsTestWindow, "Prefab/Test/TabsTestWindow");

namespace {

class CommonPiecesTest : public ::testing::Test, public testing::PresentationFixture {};

TEST_F(CommonPiecesTest, TabsShowOnePageAtATimeAndLightTheChosenTab) {
  auto* window = mgr->Show<TabsTestWindow>();
  ASSERT_NE(window, nullptr);
  // Gives the window 0.4 s of game time after Show before its tabs are examined.
  Seconds(0.4);
  EXPECT_EQ(window->TabCount(), 2u);
  EXPECT_EQ(window->SelectedTab(), 0u);
  Node& coinPage = *window->GetNode().FindDeep("coinPage");
  Node& diamondPage = *window->GetNode().FindDeep("diamondPage");
  EXPECT_TRUE(coinPage.ActiveSelf());
  EXPECT_FALSE(diamondPage.ActiveSelf());

  Node& diamondTab = *window->GetNode().FindDeep("diamondTab");
  // The tap has to change three things together: the index the window hears, the active page and
  // the sprites of both tabs.
  Tap(diamondTab);
  EXPECT_EQ(window->heard, 1);
  EXPECT_FALSE(coinPage.ActiveSelf());
  EXPECT_TRUE(diamondPage.ActiveSelf());
  EXPECT_EQ(diamondTab.GetComponent<Image>()->SpriteName(), TabbedWindow::TAB_ON_SPRITE);
  EXPECT_EQ(window->GetNode().FindDeep("coinTab")->GetComponent<Image>()->SpriteName(), TabbedWindow::TAB_OFF_SPRITE);
}

TEST_F(CommonPiecesTest, ItemCellsAndPricesShowTheirNumbersShortAndTheCloseButtonCloses) {
  auto* window = mgr->Show<TabsTestWindow>();
  Seconds(0.4);
  // 12500 is shortened to one decimal of a thousand, giving x12.5k, while a count of 1 hides the
  // label's node altogether.
  window->reward->Show("texture/common/coin", 12500);
  window->single->Show("texture/common/diamond", 1);
  EXPECT_EQ(window->reward->CountText()->Text(), "x12.5k");
  EXPECT_TRUE(window->reward->CountText()->GetNode().ActiveSelf());
  EXPECT_FALSE(window->single->CountText()->GetNode().ActiveSelf());  // one of a thing shows no count

  window->buyBtn->SetPrice(PriceButton::DIAMOND_SPRITE, 30);
  // Being unaffordable changes only the look: the amount turns reddish, with more red than green,
  // yet the tap below still reaches onClick and bought becomes 1. Refusing the purchase is left to
  // the window's handler.
  window->buyBtn->SetAffordable(false);
  EXPECT_EQ(window->buyBtn->AmountText()->Text(), "30");
  EXPECT_EQ(window->buyBtn->CurrencyIcon()->SpriteName(), PriceButton::DIAMOND_SPRITE);
  EXPECT_GT(window->buyBtn->AmountText()->GetColor().r, window->buyBtn->AmountText()->GetColor().g);
  Tap(window->buyBtn->GetNode());
  EXPECT_EQ(window->bought, 1);

  Tap(window->closeBtn->GetNode());
  // Closing takes time, so the layer is checked for emptiness only after 0.4 s.
  Seconds(0.4);
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
  EXPECT_FALSE(mgr->IsPausing());
}

}  // namespace
}  // namespace lk
