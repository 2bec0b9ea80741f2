#include <gtest/gtest.h>

#include <vector>

#include "engine/text/label.h"
#include "presentation/ui/window_mgr.h"
#include "screens/shop/mall/gift_bag_window.h"
#include "tests/screens/shop/mall/mall_env.h"

namespace lk::test {
namespace {

class GiftBagWindowTest : public MallEnv {
 protected:
  GiftBagWindow* Open(const std::vector<ItemConfig>& items) {
    auto* window = WindowMgr::INSTANCE->Show<GiftBagWindow>();
    Handle<GiftBagWindow> handle(window);
    window->Init(items);
    return handle.Get();
  }
  GiftBagWindow* Shown() {
    Node* node = driver->Find("GiftBagWindow");
    return node != nullptr ? node->GetComponent<GiftBagWindow>() : nullptr;
  }
  static ItemConfig Item(ItemTypeEnum type, int id, int number) { return ItemConfig{type, id, number, 0, 0, nullptr}; }
  void TapWindow() { Tap("GiftBagWindow/tapArea"); }
  int Landed(GiftBagWindow& window) {
    int n = 0;
    for (const auto& cell : window.ShowItemList()) {
      n += cell->ShowState() == RewardShowEnum::SHOW_END ? 1 : 0;
    }
    return n;
  }
};

// One granted prop: one cell, whose landing finishes the window; a tap then closes it.
TEST_F(GiftBagWindowTest, ASingleItemLandsAndATapCloses) {
  StartMall();
  GiftBagWindow* window = Open({Item(ItemTypeEnum::PROP, 2, 1)});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ShowState(), RewardShowEnum::SHOWING);
  ASSERT_EQ(window->ShowItemList().size(), 1u);
  Wait(6);
  EXPECT_EQ(window->ShowState(), RewardShowEnum::FINISHED);
  EXPECT_EQ(Landed(*window), 1);
  EXPECT_EQ(window->ShowItemList()[0]->GetNode().LocalScale().x, 1.0f);
  TapWindow();
  Wait(0.5);
  EXPECT_EQ(Shown(), nullptr);
}

// A tap while the second of four cells is in the air sends the rest out together; taps before the last lands do
// nothing, and only then does one close the window.
TEST_F(GiftBagWindowTest, ATapShowsTheRestAtOnceAndOnlyAFinishedWindowCloses) {
  StartMall();
  GiftBagWindow* window = Open({Item(ItemTypeEnum::DIAMOND, 0, 120), Item(ItemTypeEnum::COIN, 0, 3000),
                                Item(ItemTypeEnum::MATERIAL, 12, 5), Item(ItemTypeEnum::PROP, 6, 1)});
  ASSERT_NE(window, nullptr);
  // Wait until the second cell has left the box.
  for (int i = 0; i < 600 && window->ShowItemList()[1]->ShowState() != RewardShowEnum::SHOWING; ++i) {
    Wait(1.0 / 60.0);
  }
  ASSERT_EQ(window->ShowItemList()[1]->ShowState(), RewardShowEnum::SHOWING);
  EXPECT_EQ(window->ShowItemList()[2]->ShowState(), RewardShowEnum::PREPARE);
  TapWindow();
  EXPECT_EQ(window->ShowState(), RewardShowEnum::SHOW_END);
  for (const auto& cell : window->ShowItemList()) {
    EXPECT_NE(cell->ShowState(), RewardShowEnum::PREPARE);
  }
  TapWindow();
  EXPECT_NE(Shown(), nullptr) << "a tap before the last landing does nothing";
  Wait(1);
  EXPECT_EQ(window->ShowState(), RewardShowEnum::FINISHED);
  EXPECT_EQ(Landed(*window), 4);
  // The cells sit in their laid-out places, not on the box.
  EXPECT_NE(window->ShowItemList()[0]->GetNode().WorldPosition(), window->ShowItemList()[1]->GetNode().WorldPosition());
  // A cell names its item, and only that.
  const ItemConfig diamonds = Item(ItemTypeEnum::DIAMOND, 0, 120);
  EXPECT_EQ(window->ShowItemList()[0]->GetNode().FindDeep("nameText")->GetComponent<Label>()->Text(),
            game->itemSvr.GetItemName(&diamonds));
  TapWindow();
  Wait(0.5);
  EXPECT_EQ(Shown(), nullptr);
}

// Nothing to show: the window is taken away at once, so nothing is left that cannot be closed.
TEST_F(GiftBagWindowTest, NothingToShowRemovesTheWindowAtOnce) {
  StartMall();
  Handle<GiftBagWindow> empty(Open({}));
  ASSERT_NE(empty.Get(), nullptr);
  EXPECT_TRUE(empty->IsRemoved());
  auto* window = WindowMgr::INSTANCE->Show<GiftBagWindow>();
  Handle<GiftBagWindow> handle(window);
  window->Init(static_cast<const ItemConfig*>(nullptr));
  EXPECT_TRUE(handle->IsRemoved());
  Wait(0.1);
  EXPECT_EQ(empty.Get(), nullptr);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(OpenWindows(), 0u);
}

// The mall's presentation of a granted item: coins, diamonds and boosts show none; a bag shows its contents and
// anything else itself.
TEST_F(GiftBagWindowTest, OnlyItemsThatAreNotCurrencyOrBoostsOpenTheWindow) {
  StartMall();
  struct Case {
    ItemConfig item;
    std::size_t cells;
  };
  auto bag = Item(ItemTypeEnum::GIFT_BAG, 10, 1);
  bag.itemList = std::make_shared<std::vector<ItemConfig>>(
      std::vector<ItemConfig>{Item(ItemTypeEnum::COIN, 0, 5), Item(ItemTypeEnum::PROP, 1, 1)});
  const Case cases[] = {{Item(ItemTypeEnum::COIN, 0, 50), 0},
                        {Item(ItemTypeEnum::DIAMOND, 0, 50), 0},
                        {Item(ItemTypeEnum::BUFF, 1, 1), 0},
                        {bag, 2},
                        {Item(ItemTypeEnum::MATERIAL, 3, 2), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item.type));
    Mall().PlayItemEffect(&c.item, nullptr);
    GiftBagWindow* window = Shown();
    EXPECT_EQ(window != nullptr ? window->ShowItemList().size() : 0u, c.cells);
    if (window != nullptr) {
      window->Remove();
      Wait(0.1);
    }
  }
}

}  // namespace
}  // namespace lk::test
