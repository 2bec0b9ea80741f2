#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/problems.h"
#include "foundation/localization/language_enum.h"
#include "presentation/ui/window_mgr.h"
#include "rules/records/config/config_table.h"
#include "screens/shop/mall/diamond_lack_window.h"
#include "screens/shop/mall/gift_bag_window.h"
#include "screens/shop/mall/mall_window.h"
#include "screens/shop/props/get_mall_window.h"
#include "tests/screens/shop/mall/mall_env.h"

namespace lk::test {
namespace {

// Every window of the mall in every language: no text is missing or spills out of its label, and no picture is
// missing. With LK_BOARD_SHOT set each is also drawn, in Chinese and in English, to be looked at.
class MallLookTest : public MallEnv {
 protected:
  // Each visible label of a node and its children that does not fit its box, by path.
  static void Overflows(Node& node, std::vector<std::string>& out) {
    if (!node.ActiveInHierarchy()) {
      return;
    }
    for (const auto& component : node.Components()) {
      if (auto* label = dynamic_cast<Label*>(component.get()); label != nullptr && label->Overflowing()) {
        out.push_back(node.Path() + ": " + label->Text());
      }
    }
    for (const auto& child : node.Children()) {
      Overflows(*child, out);
    }
  }
  void Check(const std::string& window, const std::string& shot) {
    Wait(0.6);
    Node* node = driver->Find(window);
    ASSERT_NE(node, nullptr) << window;
    std::vector<std::string> overflowing;
    Overflows(*node, overflowing);
    EXPECT_TRUE(overflowing.empty()) << ::testing::PrintToString(overflowing);
    if (shoot) {
      Shot(shot + ".png");
    }
  }
  void CloseAll() {
    WindowMgr::INSTANCE->CloseAllWindow();
    Wait(0.2);
  }
  // The prop page's table in the store, where the start-up leaves the tables the server may replace.
  void StartWithTables() {
    LocalStorageUtil::SaveStr("config/mall_prop_page", *ConfigUtil::LoadResourceText("config/mall_prop_page"));
    StartMall();
  }
  bool shoot = false;
};

TEST_F(MallLookTest, EveryWindowReadsWellInEveryLanguage) {
  StartWithTables();
  game->userSvr.IncreaseDiamond(1480, false);
  const std::pair<LanguageEnum, const char*> languages[] = {
      {LanguageEnum::CHINESE_TRADITIONAL, "zh_TW"},
      {LanguageEnum::ENGLISH, "en"},
      {LanguageEnum::CHINESE_SIMPLIFIED, "zh_CN"},
      {LanguageEnum::JAPANESE, "jp"},
      {LanguageEnum::KOREAN, "ko"},
  };
  Problems::Clear();
  for (const auto& [language, code] : languages) {
    SCOPED_TRACE(code);
    LocalizationMgr::INSTANCE.SwitchLanguage(language);
    shoot = language == LanguageEnum::CHINESE_TRADITIONAL || language == LanguageEnum::ENGLISH;
    const std::string name(code);

    Check("MallEntry", "mall_home_" + name);
    Mall().ShowShopWindow(ShopPageEnum::RE_CHARGE);
    Check("MallWindow", "mall_recharge_" + name);
    Tap("propButton");
    Check("MallWindow", "mall_prop_" + name);
    Tap("propGroup1/MallItem/buyButton");
    Wait(0.3);
    Check("MallWindow", "mall_prop_bought_" + name);
    CloseAll();

    auto* giftBag = WindowMgr::INSTANCE->Show<GiftBagWindow>();
    const ProductConfig bag = Product(1);
    giftBag->Init(*bag.itemConfig->itemList);
    Wait(7);
    Check("GiftBagWindow", "mall_gift_bag_" + name);
    CloseAll();

    WindowMgr::INSTANCE->Show<DiamondLackWindow>();
    Check("DiamondLackWindow", "mall_diamond_lack_" + name);
    CloseAll();

    auto* pop = WindowMgr::INSTANCE->Show<GetMallWindow>();
    const ItemConfig egg{ItemTypeEnum::MATERIAL, 3, 1, 0, 0, nullptr};
    pop->Init(&egg);
    Check("GetMallWindow", "mall_get_item_" + name);
    CloseAll();

    Tap("propBtn");
    Check("PropWindow", "prop_window_" + name);
    CloseAll();
  }
  std::vector<std::string> found;
  for (const Problems::Entry& entry : Problems::All()) {
    // Only what these windows and the mall's buttons show; the rest of the home screen is not theirs.
    const bool ours =
        entry.what.find("WindowMgr/") != std::string::npos || entry.what.find("MallEntry") != std::string::npos;
    if (entry.kind != ProblemKind::EXCEPTION && (ours || entry.kind != ProblemKind::TEXT_OVERFLOW)) {
      found.push_back(std::string(ProblemKindName(entry.kind)) + " " + entry.what);
    }
  }
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

// With nothing owned the prop window shows its hint, in each of the two languages looked at most.
TEST_F(MallLookTest, TheEmptyPropWindowReadsWell) {
  StartMall();
  for (const LanguageEnum language : {LanguageEnum::CHINESE_TRADITIONAL, LanguageEnum::ENGLISH}) {
    LocalizationMgr::INSTANCE.SwitchLanguage(language);
    shoot = true;
    Tap("propBtn");
    Check("PropWindow", std::string("prop_window_empty_") + (language == LanguageEnum::ENGLISH ? "en" : "zh_TW"));
    CloseAll();
  }
}

}  // namespace
}  // namespace lk::test
