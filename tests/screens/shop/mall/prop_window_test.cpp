#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/events/prop_event_holder.h"
#include "screens/shop/mall/mall_window.h"
#include "screens/shop/props/prop_window.h"
#include "tests/screens/shop/mall/mall_env.h"

namespace lk::test {
namespace {

class PropWindowTest : public MallEnv {
 protected:
  void Grant(int propId, int count = 1) {
    game->itemSvr.IncreaseItem(ItemConfig{ItemTypeEnum::PROP, propId, count, 0, 0, nullptr}, false);
  }
  void OpenFromEntryBar() {
    Tap("propBtn");
    Wait(0.5);
  }
  PropWindow* Window() {
    Node* node = driver->Find("PropWindow");
    return node != nullptr ? node->GetComponent<PropWindow>() : nullptr;
  }
  // The prop ids of the rows, top to bottom.
  std::vector<int> RowIds() {
    std::vector<int> ids;
    Node* layout = driver->Find("notClassifyLayout");
    if (layout == nullptr) {
      return ids;  // hidden while it holds nothing
    }
    for (const auto& child : layout->Children()) {
      if (auto* row = child->GetComponent<PropItem>(); row != nullptr && child->ActiveSelf()) {
        ids.push_back(row->Data().id);
      }
    }
    return ids;
  }
  bool Visible(const std::string& path) { return driver->Find(path) != nullptr; }
};

// With nothing owned the hint shows with the list hidden, and its button opens the mall on the prop page with
// the prop window left beneath.
TEST_F(PropWindowTest, NoPropsShowTheHintThatLeadsToTheMall) {
  StartMall();
  OpenFromEntryBar();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Visible("noPropTips"));
  EXPECT_FALSE(Visible("notClassifyHolder"));
  Tap("noPropTips/goButton");
  Wait(0.5);
  ASSERT_NE(Mall().ShopWindow(), nullptr);
  EXPECT_EQ(Mall().ShopWindow()->CurPage(), ShopPageEnum::PROP);
  EXPECT_NE(Window(), nullptr);
}

// Using a prop announces it for its boost and takes one: a count of two leaves the row with its count hidden,
// and using the last removes the row and brings the hint back.
TEST_F(PropWindowTest, UsingPropsCountsDownAndRemovesTheLastRow) {
  StartMall();
  Grant(3, 2);
  OpenFromEntryBar();
  ASSERT_EQ(RowIds(), (std::vector<int>{3}));
  EXPECT_TRUE(Visible("PropItem/countObj"));
  EXPECT_EQ(Text("PropItem/countText"), "2");
  EXPECT_FALSE(Visible("noPropTips"));
  std::vector<int> used;
  PropEventHolder::ON_PROP_USED.Add(this, [&](const PropData& prop) { used.push_back(prop.id); });
  Tap("PropItem/useButton");
  EXPECT_EQ(used, (std::vector<int>{3}));
  EXPECT_FALSE(Visible("PropItem/countObj"));
  Tap("PropItem/useButton");
  Wait(0.3);
  EXPECT_EQ(used.size(), 2u);
  EXPECT_TRUE(RowIds().empty());
  EXPECT_TRUE(Visible("noPropTips"));
  EXPECT_FALSE(Visible("notClassifyHolder"));
  PropEventHolder::ON_PROP_USED.RemoveOwner(this);
}

// A prop that arrives while the window is open (bought in the mall above it) gets its row at its sorted place,
// or raises the count of its row; one granted while the window is closed is there the next time it opens.
TEST_F(PropWindowTest, PropsThatArriveTakeTheirSortedPlace) {
  StartMall();
  Grant(3);
  OpenFromEntryBar();
  game->userSvr.IncreaseDiamond(500, false);
  ProductConfig doubleEarn;
  doubleEarn.currencyType = ProductCurrencyTypeEnum::DIAMOND;
  doubleEarn.realPrice = 30;
  doubleEarn.canBuyTime = -1;
  doubleEarn.itemConfig = ItemConfig{ItemTypeEnum::PROP, 1, 1, 0, 0, nullptr};
  Buy(doubleEarn);
  EXPECT_EQ(RowIds(), (std::vector<int>{1, 3})) << "double earnings sorts first";
  Grant(5);
  EXPECT_EQ(RowIds(), (std::vector<int>{1, 3, 5}));
  Buy(doubleEarn);
  EXPECT_EQ(RowIds(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(Window()->RowOf(1)->Data().count, 2);
  Tap("PropWindow/closeBtn");
  Wait(0.5);
  Grant(101);
  OpenFromEntryBar();
  EXPECT_EQ(RowIds().size(), 4u);
  EXPECT_EQ(RowIds().front(), game->propSvr.GetAllProp().front().id);
}

}  // namespace
}  // namespace lk::test
