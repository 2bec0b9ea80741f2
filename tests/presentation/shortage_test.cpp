/*
 * Checks what the player sees when something runs short: a toast in the current language and, for
 * some shortages, a window that helps. The fixture loads a small table of texts, and the tests
 * call the window manager and then read the children of layer1, where windows and toasts lie side
 * by side. A last test follows a single label through a change of language and a key that the
 * table lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/ui/game_toast.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

// Stands in for the bank: a window with a free-diamond tab.
class BankWindow : public WindowBase, public IDiamondTab {
  LK_COMPONENT(BankWindow)
 public:
  // Only records the call, so the test can tell a bank opened on its diamond tab from one that was
  // merely opened.
  void DiamondTagButton() override { onDiamondTab = true; }
  bool onDiamondTab = false;
};
LK_REGISTER_COMPONENT(BankWindow);
LK_REGISTER_WINDOW(BankWindow, "Prefab/Test/BankWindow");

class SubsidyWindow : public WindowBase {
  LK_COMPONENT(SubsidyWindow)
};
LK_REGISTER_COMPONENT(SubsidyWindow);
LK_REGISTER_WINDOW(SubsidyWindow, "Prefab/Test/SubsidyWindow");

class ShortageTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  ShortageTest() {
    // Every key has a text in both scripts that differs between them, so a label or toast in the
    // wrong language cannot pass for the right one.
    LocalizationMgr::INSTANCE.InitWithTable(
        LanguageEnum::CHINESE_TRADITIONAL,
        {{"common_diamond_not_enough", {{"zh_CN", "钻石不足"}, {"zh_TW", "鑽石不足"}}},
         {"common_coin_not_enough", {{"zh_CN", "金币不足"}, {"zh_TW", "金幣不足"}}},
         {"build_dish_tile_for_normal_not_enough", {{"zh_CN", "没有空位了"}, {"zh_TW", "沒有空位了"}}},
         {"confirm", {{"zh_CN", "确定"}, {"zh_TW", "確定"}}}});
  }
  // The manager is shared by the whole process, so the table must not outlast the test. This body
  // runs before the base fixture's destructor, while the engine still exists.
  ~ShortageTest() override { LocalizationMgr::INSTANCE.Reset(); }

  // The texts of the toasts on screen, in order.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    // Windows share this layer, so children without a GameToast are passed over.
    for (const auto& child : mgr->layer1->Children()) {
      if (auto* toast = child->GetComponent<GameToast>()) {
        texts.push_back(toast->MsgText()->Text());
      }
    }
    return texts;
  }
};

TEST_F(ShortageTest, ShortOfDiamondsOpensTheBankOnItsDiamondTabAndToastsInTheCurrentLanguage) {
  mgr->ShowDiamondNotEnoughToastAndWindow();
  ASSERT_EQ(mgr->layer1->ChildCount(), 2u);
  auto* bank = mgr->layer1->Child(0).GetComponent<BankWindow>();  // the window opens before the toast
  ASSERT_NE(bank, nullptr);
  EXPECT_TRUE(bank->onDiamondTab);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"鑽石不足"});
  EXPECT_TRUE(mgr->IsPausing());  // the bank is a care window; the toast is not
  // 96 frames are enough for the toast to finish, while the bank stays open until something closes
  // it.
  Seconds(1.6);
  EXPECT_TRUE(Toasts().empty());  // risen, shown, faded and gone
  EXPECT_EQ(mgr->layer1->ChildCount(), 1u);
}

TEST_F(ShortageTest, EachShortageShowsItsOwnToastAndWindow) {
  struct Case {
    // A pointer to a member function lets one loop run every variant. An empty window name means
    // that the shortage shows a toast alone.
    void (WindowMgr::*show)();
    std::string toast;
    std::string window;
  };
  const std::vector<Case> cases{
      {&WindowMgr::ShowCoinNotEnoughToastAndWindow, "金幣不足", "SubsidyWindow"},
      {&WindowMgr::ShowCoinNotEnoughToast, "金幣不足", ""},
      {&WindowMgr::ShowDiamondNotEnoughToast, "鑽石不足", ""},
      {&WindowMgr::ShowBuildDishTileForNormalNotEnough, "沒有空位了", ""},
  };
  for (const Case& c : cases) {
    (mgr->*c.show)();
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
    // Either the toast alone, or the window and the toast; the window then comes first, at index
    // 0.
    EXPECT_EQ(mgr->layer1->ChildCount(), c.window.empty() ? 1u : 2u);
    if (!c.window.empty()) {
      EXPECT_EQ(mgr->layer1->Child(0).Name(), c.window);
    }
    // Closing and one more frame have to leave the layer empty, or the next case would count what
    // this one left.
    mgr->CloseAllWindow();
    Frames(1);
  }
}

TEST_F(ShortageTest, ALabelShowsItsKeysTextAndRendersAgainWhenTheLanguageChanges) {
  Node& node = engine->Templates().InstantiateText("<label name=\"ok\" key=\"confirm\"/>", "label.xml",
                                                   engine->GetWorld().SceneRoot());
  auto* label = node.GetComponent<LocalizationText>();
  ASSERT_NE(label, nullptr);  // every label element is a localised one
  EXPECT_EQ(label->Text(), "確定");
  // No frame runs before the next check, so the label has to take its new text within the switch
  // itself.
  LocalizationMgr::INSTANCE.SwitchLanguage(LanguageEnum::CHINESE_SIMPLIFIED);
  EXPECT_EQ(label->Text(), "确定");
  // A key that is not in the table serves as the text itself, and its {0} still takes the
  // parameter, giving "missing_key_x".
  label->SetKeyWithNonLocalizationParam("missing_key_{0}", {"x"});
  EXPECT_EQ(label->Text(), "missing_key_x");
}

}  // namespace
}  // namespace lk
