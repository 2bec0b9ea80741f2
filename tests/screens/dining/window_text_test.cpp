/*
 * Checks that text fits its box in five languages. LocalizationMgr is one shared object, so each
 * pass sets the language first and only then opens a window or looks up a text; anything filled
 * earlier would keep the former language's words. Windows are opened through WindowMgr, filled
 * with sample data, measured with Overflowing and removed before the next one opens. The
 * appointment record is shared too: the tests change it in place and hand it to the window again.
 */
#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/drink_config_mgr.h"
#include "rules/records/config/table_config_mgr.h"
#include "rules/services/guest_svr.h"
#include "screens/dining/drinks/drink_windows.h"
#include "screens/dining/drinks/mora_window.h"
#include "screens/dining/windows/guest_appoint_window.h"
#include "screens/dining/windows/table_windows.h"
#include "screens/dining/windows/unlock_new_guest_window.h"
#include "screens/dining/windows/waiter_tips.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

// Adds to the dining fixture a way to gather the labels a player can see in a window.
class WindowTextTest : public DiningFixture {
 protected:
  // Walks the tree depth first, a parent before its children, and appends to the list without
  // clearing it. A hidden node ends its branch, so texts of states not on show go unmeasured. The
  // pointers belong to the nodes and must not be used once the window is removed.
  static void Labels(const Node& node, std::vector<Label*>& into) {
    if (!node.ActiveInHierarchy()) {
      return;
    }
    if (auto* label = node.GetComponent<Label>()) {
      into.push_back(label);
    }
    for (const auto& child : node.Children()) {
      Labels(*child, into);
    }
  }
};

// Every window of the dining room, filled as a player sees it, in each language with the longest texts: no label
// runs out of its box, and none shows a raw key.
TEST_F(WindowTextTest, NoLabelOverflowsInAnyLanguage) {
  Start([&] { SetPlayer(9, 50000); });
  game->guestSvr.CreatSpecialGuest();
  auto appointment = game->guestSvr.GetGuestTotalData().specialGuestData;
  // Each entry opens its window only when called, so it is built afresh after every change of
  // language. The functions hold appointment by reference and must not outlive this test.
  const std::vector<std::pair<std::string, std::function<WindowBase*()>>> windows = {
      {"appointment",
       [&]() -> WindowBase* {
         auto* w = WindowMgr::INSTANCE->Show<GuestAppointWindow>();
         appointment->guestFlow = SpecialGuestFlow::APPOINT_SURE;
         // Stamped anew at each opening, so the countdown starts from its full hours in every
         // language, however long the earlier windows took.
         appointment->sureTime = nowMs;
         w->Init(appointment);
         return w;
       }},
      {"table info",
       [&]() -> WindowBase* {
         auto* w = WindowMgr::INSTANCE->Show<TableInfoWindow>();
         // The table comes first and its level second, so this is level 4 of table 5; Init takes
         // the table once more.
         w->Init(*TableConfigMgr::INSTANCE->GetUnlockInfo(5, 4), 5);
         return w;
       }},
      {"table update",
       [&]() -> WindowBase* {
         auto* w = WindowMgr::INSTANCE->Show<TableUpdateWindow>();
         w->Init(*TableConfigMgr::INSTANCE->GetUnlockInfo(5, 6), 5);
         return w;
       }},
      {"new guest",
       [&]() -> WindowBase* {
         auto* w = WindowMgr::INSTANCE->Show<UnlockNewGuestWindow>();
         // Two ids make the button offer the next guest; with one it would show the confirm text.
         w->UpdateData({2007, 2008});
         return w;
       }},
      {"drink machine", [&]() -> WindowBase* { return WindowMgr::INSTANCE->Show<DrinkMachineWindow>(); }},
      {"drink stock",
       [&]() -> WindowBase* {
         auto* w = WindowMgr::INSTANCE->Show<DrinkStockWindow>();
         w->Init(DrinkConfigMgr::INSTANCE->Get(12));
         return w;
       }},
      {"bargain",
       [&]() -> WindowBase* {
         auto* w = WindowMgr::INSTANCE->Show<BargainWindow>();
         w->UpdateSuccessView(45, 40, 500, nullptr);
         return w;
       }},
  };
  for (LanguageEnum language : {LanguageEnum::CHINESE_TRADITIONAL, LanguageEnum::CHINESE_SIMPLIFIED,
                                LanguageEnum::ENGLISH, LanguageEnum::JAPANESE, LanguageEnum::KOREAN}) {
    LocalizationMgr::INSTANCE.Init(language);
    for (const auto& [name, open] : windows) {
      SCOPED_TRACE(testing::Message() << name << " in language " << static_cast<int>(language));
      WindowBase* window = open();
      ASSERT_NE(window, nullptr);
      Seconds(0.5);
      std::vector<Label*> labels;
      Labels(window->GetNode(), labels);
      for (Label* label : labels) {
        EXPECT_FALSE(label->Overflowing()) << label->GetNode().Name() << ": " << label->Text();
        // A lookup that finds no text gives back the key itself, and keys such as common_confirm
        // hold underscores. So an underscore here means a missing translation, and no real text
        // may contain one.
        EXPECT_EQ(label->Text().find('_'), std::string::npos) << label->GetNode().Name() << ": " << label->Text();
      }
      window->Remove();
      // Lets the removal run before the next window opens.
      Frames(1);
    }
  }
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

// Every line the cook can say fits his bubble in every language, the dish names put in at their longest.
TEST_F(WindowTextTest, EveryCookLineFitsHisBubble) {
  Start();
  Label* text = room->FindDeep("tipsText")->GetComponent<Label>();
  std::string longestDish;
  for (LanguageEnum language : {LanguageEnum::CHINESE_TRADITIONAL, LanguageEnum::CHINESE_SIMPLIFIED,
                                LanguageEnum::ENGLISH, LanguageEnum::JAPANESE, LanguageEnum::KOREAN}) {
    LocalizationMgr::INSTANCE.Init(language);
    // Without this a longer name from the previous language would stay and be put into this
    // language's lines.
    longestDish.clear();
    game->dishConfigMgr.ForEachDish([&](const DishConfig& dish) {
      const std::string name = LocalizationMgr::INSTANCE.GetLocalizationText(dish.name);
      // Length is counted in bytes, not in drawn width; on a tie the earlier name stays.
      longestDish = name.size() > longestDish.size() ? name : longestDish;
    });
    for (int row = 1; row <= 20; ++row) {
      for (int line = 1; line <= 2; ++line) {
        const std::string key = fmt::format("boss_dialogue_{0}_{1}", row, line);
        std::string shown = LocalizationMgr::INSTANCE.GetLocalizationText(key);
        // The key coming back means there is no such line, so rows with one line or none are
        // passed over.
        if (shown == key) {
          continue;
        }
        if (const auto at = shown.find("{0}"); at != std::string::npos) {
          // The 3 is the length of the placeholder. Only its first occurrence is filled.
          shown.replace(at, 3, longestDish);
        }
        // No frame runs between setting and measuring, so Overflowing has to answer for the text
        // just set.
        text->SetText(shown);
        EXPECT_FALSE(text->Overflowing()) << static_cast<int>(language) << " " << key << ": " << shown;
      }
    }
  }
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

// Each guest's words in the appointment window and every hint of the waiter fit their boxes in every language.
TEST_F(WindowTextTest, EveryGuestsWordsAndEveryWaiterHintFit) {
  Start([&] { SetPlayer(9, 0); });
  game->guestSvr.CreatSpecialGuest();
  auto appointment = game->guestSvr.GetGuestTotalData().specialGuestData;
  appointment->guestFlow = SpecialGuestFlow::APPOINT_WAITING;
  for (LanguageEnum language : {LanguageEnum::CHINESE_TRADITIONAL, LanguageEnum::CHINESE_SIMPLIFIED,
                                LanguageEnum::ENGLISH, LanguageEnum::JAPANESE, LanguageEnum::KOREAN}) {
    LocalizationMgr::INSTANCE.Init(language);
    for (int id = 2000; id <= 2011; ++id) {
      appointment->id = id;
      // One value of one digit and one of two, so both widths of the number are tried: 12 guests
      // by 2 values make 24 windows in each language.
      for (int hours : {4, 12}) {
        appointment->hourSet = hours;
        auto* window = WindowMgr::INSTANCE->Show<GuestAppointWindow>();
        window->Init(appointment);
        Frames(1);
        for (const char* name : {"title", "contentText"}) {
          Label* label = window->GetNode().FindDeep(name)->GetComponent<Label>();
          EXPECT_FALSE(label->Overflowing()) << static_cast<int>(language) << " " << id << " " << label->Text();
        }
        window->Remove();
        Frames(1);
      }
    }
    std::string longestDish;
    game->dishConfigMgr.ForEachDish([&](const DishConfig& dish) {
      const std::string name = LocalizationMgr::INSTANCE.GetLocalizationText(dish.name);
      longestDish = name.size() > longestDish.size() ? name : longestDish;
    });
    // One window per language serves all 25 texts, 5 hints by 5 tastes; only its content is
    // replaced.
    auto* tips = WindowMgr::INSTANCE->Show<WaiterTips>();
    auto* content = tips->GetNode().FindDeep("contentText")->GetComponent<LocalizationText>();
    for (int key : {1, 2, 4, 5, 6}) {
      for (int taste = 1; taste <= 5; ++taste) {
        // The flag tells whether a parameter is itself a key to look up: the dish name is already
        // translated and goes in as it is, while the taste is passed as a key.
        content->SetKeyWithParam(fmt::format("waiter_dialogue_{0}", key),
                                 {{"", false},
                                  {"9", false},
                                  {"14", false},
                                  {longestDish, false},
                                  {fmt::format("waiter_dialogue_taste_{0}", taste), true}});
        EXPECT_FALSE(content->Overflowing()) << static_cast<int>(language) << " " << content->Text();
      }
    }
    tips->Remove();
    Frames(1);
  }
}

}  // namespace
}  // namespace lk::test
