/*
 * Follows one label from template to destruction: it shows its key while no table is loaded, then
 * the text of the current language, and it stops listening once destroyed. A second label with an
 * unknown key shows what happens when the lookup fails.
 */
#include "presentation/ui/localization_text.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "foundation/localization/localization_mgr.h"

namespace lk {
namespace {

TEST(LocalizationTextTest, ALabelFromATemplateFollowsTheLanguageAndShowsAnUnknownKeyAsTheKey) {
  ManualTimeSource time(1'700'000'000'000);
  {
    // The engine lives in an inner block, so its nodes are gone before ResetAll clears the static
    // state that the labels use.
    Engine engine(time, LK_ASSET_DIR, 1);
    Node& root = engine.GetWorld().SceneRoot();
    Node& window = engine.Templates().InstantiateText(
        R"(<node name="Window"><label name="coins" key="coin_count"/><label name="lost" key="no_such_key"/></node>)",
        "window.xml", root);
    auto* coins = window.Find("coins")->GetComponent<LocalizationText>();
    auto* lost = window.Find("lost")->GetComponent<LocalizationText>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Text(), "coin_count");  // before the table is loaded

    LocalizationMgr::INSTANCE.InitWithTable(
        LanguageEnum::CHINESE_TRADITIONAL,
        {{"coin_count", {{"zh_CN", "金币：{0}"}, {"zh_TW", "金幣：{0}"}, {"en", "Coins: {0}"}}}});
    // The parameter is kept with the label: after the switch to English the same 2000 fills the
    // new text, with no second call.
    coins->SetKeyWithNonLocalizationParam("coin_count", {"2000"});
    EXPECT_EQ(coins->Text(), "金幣：2000");
    LocalizationMgr::INSTANCE.SwitchLanguage(LanguageEnum::ENGLISH);
    EXPECT_EQ(coins->Text(), "Coins: 2000");
    // Replaces only the parameter and keeps the key, so the text changes from 2000 to 15 at once.
    coins->SetNonLocalizationParam({"15"});
    EXPECT_EQ(coins->Text(), "Coins: 15");
    EXPECT_EQ(lost->Text(), "no_such_key");

    coins->GetNode().Destroy();
    // Destroying takes effect during a frame, so the listeners are counted after it. The one left
    // belongs to the other label.
    engine.RunFrame(0.02f, false);
    EXPECT_EQ(LocalizationMgr::SWITCH_LANGUAGE_EVENT.ListenerCount(), 1u);  // the destroyed label let go
  }
  StaticState::ResetAll();
}

}  // namespace
}  // namespace lk
