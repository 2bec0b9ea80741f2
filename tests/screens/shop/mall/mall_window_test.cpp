#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/problems.h"
#include "engine/render/image.h"
#include "engine/widgets/button.h"
#include "rules/events/mall_event_holder.h"
#include "screens/shop/mall/first_recharge_item.h"
#include "screens/shop/mall/gift_bag_window.h"
#include "screens/shop/mall/mall_item.h"
#include "screens/shop/mall/mall_window.h"
#include "screens/shop/mall/prop_page.h"
#include "screens/shop/mall/re_charge_page.h"
#include "tests/screens/shop/mall/mall_env.h"

namespace lk::test {
namespace {

constexpr int FIRST_CHARGE = 1;

class MallWindowTest : public MallEnv {
 protected:
  MallWindow* Window() { return Mall().ShopWindow(); }
  bool Visible(const std::string& path) {
    Node* node = driver->Find(path);
    return node != nullptr;
  }
  std::vector<MallItem*> Rows(const std::string& layout) {
    std::vector<MallItem*> rows;
    Node* holder = driver->Find(layout);
    if (holder == nullptr) {
      return rows;
    }
    for (const auto& child : holder->Children()) {
      if (auto* row = child->GetComponent<MallItem>(); row != nullptr && child->ActiveSelf()) {
        rows.push_back(row);
      }
    }
    return rows;
  }
  std::string RowText(MallItem* row, const char* name) {
    auto* label = row->GetNode().FindDeep(name)->GetComponent<Label>();
    return label->Text();
  }
  FirstChargePanel* Panel() { return driver->Find("firstChargePanel")->GetComponent<FirstChargePanel>(); }
};

// Only enabled pages have a tab: one that is not enabled opens the first enabled page, the open page stays as it
// is, no page opens for none, and the open window is reused and switched.
TEST_F(MallWindowTest, OpensTheAskedOrFirstEnabledPageAndReusesTheOpenWindow) {
  StartMall();
  Mall().ShowShopWindow(ShopPageEnum::UNSET);
  Wait(0.5);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->CurPage(), ShopPageEnum::UNSET);
  EXPECT_FALSE(Visible("reChargePage") || Visible("propPage") || Visible("membersPage"));
  EXPECT_FALSE(Visible("membersButton"));

  MallWindow* first = Window();
  Handle<MallWindow> firstHandle(first);
  Mall().ShowShopWindow(ShopPageEnum::MEMBERS);
  Wait(0.2);
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(Window()->CurPage(), ShopPageEnum::RE_CHARGE);
  EXPECT_TRUE(Visible("reChargePage"));
  EXPECT_EQ(driver->Find("reChargeButton")->GetComponent<Image>()->SpriteName(), "texture/ui/tab_on");
  EXPECT_EQ(driver->Find("propButton")->GetComponent<Image>()->SpriteName(), "texture/ui/tab_off");

  Tap("propButton");
  EXPECT_EQ(Window()->CurPage(), ShopPageEnum::PROP);
  EXPECT_TRUE(Visible("propPage"));
  EXPECT_FALSE(Visible("reChargePage"));
  Mall().ShowShopWindow(ShopPageEnum::RE_CHARGE);
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(Window()->CurPage(), ShopPageEnum::RE_CHARGE);

  // Asked for while the open one shrinks away, a new mall opens.
  Tap("MallWindow/closeBtn");
  Mall().ShowShopWindow(ShopPageEnum::PROP);
  Wait(0.5);
  EXPECT_EQ(firstHandle.Get(), nullptr);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->CurPage(), ShopPageEnum::PROP);
  Tap("MallWindow/closeBtn");
  Wait(0.5);
  EXPECT_EQ(Window(), nullptr);
  Tap("shopButton");
  Wait(0.3);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->CurPage(), ShopPageEnum::RE_CHARGE);
}

// The packs come in the server's order with the amount as their title and no detail line; a product whose item
// cannot be read is left out, and the others still show.
TEST_F(MallWindowTest, ThePacksShowTheirAmountAndPriceAndLeaveOutABrokenOne) {
  StartMall([](std::vector<ProductDTO>& list) {
    for (ProductDTO& product : list) {
      if (product.id == 4) {
        product.itemConfig = "{not json";
      }
    }
  });
  Mall().ShowShopWindow(ShopPageEnum::RE_CHARGE);
  Wait(0.5);
  const std::vector<MallItem*> rows = Rows("conversionLayout");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->Config().id, 2);
  EXPECT_EQ(rows[2]->Config().id, 5) << "the broken pack 4 is left out";
  EXPECT_EQ(RowText(rows[0], "titleText"), "60钻石");
  EXPECT_EQ(RowText(rows[0], "priceText"), "￥6.00");
  EXPECT_FALSE(rows[0]->GetNode().FindDeep("descriptionHolder")->ActiveSelf());
  EXPECT_FALSE(rows[0]->GetNode().FindDeep("consumeImage")->ActiveSelf()) << "real money has no currency icon";
  EXPECT_TRUE(rows[0]->GetNode().FindDeep("shineImage")->ActiveSelf());
}

// The first-charge panel's price button by the bag's limit: bought out, for sale, or not for sale; a bag whose
// item cannot be read hides the panel.
TEST_F(MallWindowTest, TheFirstChargePanelShowsTheBagsState) {
  struct Case {
    int canBuyTime;
    bool broken;
    bool shown;
    std::string price;
    bool clickable;
  };
  const Case cases[] = {
      {1, false, true, "已購買", false},
      {-1, false, true, "￥6.00", true},
      {0, false, true, "暫不出售", false},
      {1, true, false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.canBuyTime) + (c.broken ? " broken" : ""));
    auto edit = [&](std::vector<ProductDTO>& list) {
      for (ProductDTO& product : list) {
        if (product.id == FIRST_CHARGE) {
          product.canBuyTime = c.canBuyTime;
          if (c.broken) {
            product.itemConfig = "[]";
          }
        }
      }
    };
    if (game) {
      CrashAndRestart(edit);
    } else {
      StartMall(edit);
      TradeOrderDTO bought;
      bought.id = "old";
      bought.productId = FIRST_CHARGE;
      bought.state = 4;
      game->tradeOrderSvr.SaveTradeOrder(bought);
      game->mainSvr.FlushMarked();
    }
    Mall().ShowShopWindow(ShopPageEnum::RE_CHARGE);
    Wait(0.5);
    ASSERT_NE(driver->Find("MallWindow"), nullptr);
    EXPECT_EQ(Visible("firstChargePanel"), c.shown);
    if (c.shown) {
      EXPECT_EQ(Text("firstChargePanel/priceText"), c.price);
      EXPECT_EQ(Panel()->ClickEnable(), c.clickable);
      Node& cells = *Panel()->GetNode().FindDeep("propLayout");
      ASSERT_EQ(cells.ChildCount(), 6u);
      // Each cell names its item, and only that.
      auto* cell = cells.Child(0).GetComponent<FirstRechargeItem>();
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->GetNode().FindDeep("nameText")->GetComponent<Label>()->Text(),
                game->itemSvr.GetItemName(&cell->Config()));
    }
  }
}

// Buying the bag from its home button: the bag's contents are granted, the gift box shows them, the button goes
// at once, and the panel reads "bought" and ignores taps, also after a restart.
TEST_F(MallWindowTest, BuyingTheFirstChargeBagGrantsItAndRemovesItsButtonForGood) {
  StartMall();
  ASSERT_TRUE(Mall().FirstChargeShown());
  Tap("firstChargeButton");
  Wait(0.5);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->CurPage(), ShopPageEnum::RE_CHARGE);
  Tap("firstChargePanel/buyButton");
  Wait(0.2);
  EXPECT_FALSE(Mall().FirstChargeShown());
  EXPECT_EQ(Diamonds(), 120);
  EXPECT_EQ(Coins(), 32000);
  EXPECT_EQ(game->propSvr.GetAllProp().size(), 2u);
  ASSERT_NE(game->materialSvr.GetMaterialData(12), nullptr);
  EXPECT_EQ(game->materialSvr.GetMaterialData(12)->number, 5);
  auto* giftBag = driver->Find("GiftBagWindow")->GetComponent<GiftBagWindow>();
  ASSERT_NE(giftBag, nullptr);
  EXPECT_EQ(giftBag->ShowItemList().size(), 6u);
  EXPECT_EQ(Text("firstChargePanel/priceText"), "已購買");
  EXPECT_FALSE(Panel()->ClickEnable());
  Panel()->OnBuyBtnClick();
  EXPECT_EQ(server->Count(FakeOrderServer::CREATE), 1);

  // The grant is written at once, so even a crash keeps it.
  CrashAndRestart();
  EXPECT_FALSE(Mall().FirstChargeShown());
  EXPECT_EQ(Diamonds(), 120);
  Tap("shopButton");
  Wait(0.5);
  EXPECT_EQ(Text("firstChargePanel/priceText"), "已購買");
}

// The server may send a bag with empty entries among its items: they are no items, so the box lets out one cell
// per real item, no coin cell in their place, and the last of them still finishes the window.
TEST_F(MallWindowTest, EmptyEntriesOfABagFromTheServerShowNoCell) {
  StartMall([](std::vector<ProductDTO>& list) {
    for (ProductDTO& product : list) {
      if (product.id != FIRST_CHARGE) continue;
      nlohmann::json item = nlohmann::json::parse(product.itemConfig);
      auto& bag = item["itemList"];
      ASSERT_TRUE(bag.is_array());
      bag.insert(bag.begin() + 2, nullptr);
      bag.push_back(nullptr);
      product.itemConfig = item.dump();
    }
  });
  Tap("firstChargeButton");
  Wait(0.5);
  Tap("firstChargePanel/buyButton");
  Wait(0.2);
  EXPECT_EQ(Coins(), 32000);
  Node* shown = driver->Find("GiftBagWindow");
  ASSERT_NE(shown, nullptr);
  auto* giftBag = shown->GetComponent<GiftBagWindow>();
  ASSERT_EQ(giftBag->ShowItemList().size(), 6u);
  for (const auto& cell : giftBag->ShowItemList()) {
    EXPECT_NE(cell->Config().number, 0);
  }
  for (int i = 0; i < 30 * 60 && giftBag->ShowState() != RewardShowEnum::FINISHED; ++i) Wait(1.0 / 60.0);
  EXPECT_EQ(giftBag->ShowState(), RewardShowEnum::FINISHED);
}

// Without the bag in the product list its button stays and keeps shaking; only the first-charge bag's own id
// takes it away.
TEST_F(MallWindowTest, TheFirstChargeButtonShakesUntilItsBagIsGranted) {
  StartMall([](std::vector<ProductDTO>& list) { std::erase_if(list, [](const ProductDTO& p) { return p.id == 1; }); });
  EXPECT_TRUE(Mall().FirstChargeShown());
  Node& button = *driver->Find("firstChargeButton");
  float maxTurn = 0.0f;
  for (int i = 0; i < 90; ++i) {
    Wait(1.0 / 60.0);
    maxTurn = std::max(maxTurn, std::abs(button.LocalRotation()));
  }
  EXPECT_GT(maxTurn, 5.0f) << "it shakes";
  // Its shine makes one full turn every three seconds, onward from its angle.
  Node& shine = *driver->Find("firstChargeShineImage");
  const float before = shine.LocalRotation();
  Wait(0.75);
  EXPECT_NEAR(std::fmod(shine.LocalRotation() - before + 720.0f, 360.0f), 90.0f, 6.0f);
  MallEventHolder::ON_GIFT_BAG_GET.Raise(11);
  EXPECT_TRUE(Mall().FirstChargeShown());
  MallEventHolder::ON_GIFT_BAG_GET.Raise(MallMgr::FIRST_CHANGE_BAG_ID);
  EXPECT_FALSE(Mall().FirstChargeShown());
}

// The prop page puts props in the group of their kind and ingredients in their own, in the products' order, and
// leaves out what is neither a prop nor an ingredient with a table row, and each row it cannot read, with an
// error for that row alone.
TEST_F(MallWindowTest, ThePropPageGroupsItsGoodsAndLeavesOutWhatItCannotSell) {
  LocalStorageUtil::SaveStr("config/mall_prop_page", R"([
    {"id": 1, "currencyType": 1, "realPrice": 30, "canBuyTime": -1, "itemConfig": {"type": 22, "id": 2}},
    {"id": 2, "currencyType": 1, "realPrice": 20, "canBuyTime": -1, "itemConfig": {"type": 22, "id": 1}},
    {"id": 3, "currencyType": 1, "realPrice": 20, "canBuyTime": -1, "itemConfig": {"type": 22, "id": 3}},
    {"id": 4, "currencyType": 1, "realPrice": 900, "canBuyTime": -1, "itemConfig": {"type": 22, "id": 101}},
    {"id": 5, "currencyType": 0, "realPrice": 500, "canBuyTime": -1, "itemConfig": {"type": 5, "id": 3, "number": 3}},
    {"id": 6, "currencyType": 1, "realPrice": 5, "canBuyTime": -1, "itemConfig": {"type": 22, "id": 999}},
    {"id": 7, "currencyType": 1, "realPrice": 5, "canBuyTime": -1, "itemConfig": {"type": 2, "id": 1}},
    {"id": 8, "currencyType": 1, "realPrice": 5, "canBuyTime": -1},
    {"id": 9, "currencyType": 1, "realPrice": "lots", "canBuyTime": -1, "itemConfig": {"type": 22, "id": 1}},
    {"id": 10, "currencyType": 1, "realPrice": 5, "canBuyTime": -1, "itemConfig": {"type": 22, "id": [1]}}
  ])");
  StartMall();
  Problems::Clear();
  Mall().ShowShopWindow(ShopPageEnum::PROP);
  Wait(0.5);
  int rowErrors = 0;
  for (const Problems::Entry& entry : Problems::All()) {
    rowErrors += entry.kind == ProblemKind::ERROR && entry.what.find("mall prop page row") != std::string::npos;
  }
  EXPECT_EQ(rowErrors, 2);
  auto ids = [&](const std::string& layout) {
    std::vector<int> list;
    for (MallItem* row : Rows(layout)) {
      list.push_back(row->Config().id);
    }
    return list;
  };
  EXPECT_EQ(ids("propGroup0"), (std::vector<int>{2, 1})) << "double earnings, shorter first";
  EXPECT_EQ(ids("propGroup1"), (std::vector<int>{3}));
  EXPECT_EQ(ids("propGroup2"), (std::vector<int>{4}));
  EXPECT_EQ(ids("materialLayout"), (std::vector<int>{5}));
  EXPECT_FALSE(Visible("notClassifyHolder"));
  MallItem* material = Rows("materialLayout").front();
  EXPECT_EQ(RowText(material, "descriptionText"), "x3");
  EXPECT_EQ(RowText(material, "priceText"), "500");
  EXPECT_EQ(material->GetNode().FindDeep("consumeImage")->GetComponent<Image>()->SpriteName(), "texture/common/coin");
  EXPECT_EQ(material->GetNode().FindDeep("iconImage")->GetComponent<Image>()->SpriteName(),
            "texture/home/build_dish/material/egg_tag");
  EXPECT_FALSE(Rows("propGroup0").front()->GetNode().FindDeep("shineImage")->ActiveSelf());
}

}  // namespace
}  // namespace lk::test
