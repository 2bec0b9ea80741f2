/*
 * Drives the localisation manager and its helpers through lookups, language switches, start-up
 * from a built-in or a stored table, and the rendering of texts with parameters. The fixture works
 * on the one shared LocalizationMgr instance, so it counts switch events from SetUp on and resets
 * the static state in TearDown before the next test begins. The lookup and rendering tests hand
 * their table over with InitWithTable, while the stored-table test goes through Init, which takes
 * JSON from an asset folder or from local storage.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "engine/core/problems.h"
#include "engine/core/static_state.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/localization/localized_text.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/resource_util.h"
#include "tests/foundation/log_capture.h"
#include "tests/foundation/temp_dir.h"

namespace lk {
namespace {

// The rows differ in what they lack: greet has an empty Japanese text, only_cn has no Traditional
// entry at all, and empty_cn has both Chinese texts present but empty.
LocalizationMgr::LanguageTable Table() {
  return {
      {"greet", {{"zh_CN", "你好{0}"}, {"zh_TW", "妳好{0}"}, {"en", "Hello {0}"}, {"jp", ""}, {"ko", "안녕 {0}"}}},
      {"only_cn", {{"zh_CN", "只有简体"}}},
      {"empty_cn", {{"zh_CN", ""}, {"zh_TW", ""}}},
  };
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda captures the fixture to reach the counter, so the subscription must not outlive
    // the fixture object.
    LocalizationMgr::SWITCH_LANGUAGE_EVENT.Add(this, [this] { ++switches; });
  }
  void TearDown() override { StaticState::ResetAll(); }
  LocalizationMgr& mgr = LocalizationMgr::INSTANCE;
  int switches = 0;
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageThenSimplifiedChineseThenTheKey) {
  EXPECT_EQ(mgr.GetLocalizationText("greet"), "greet");  // before Init
  mgr.InitWithTable(LanguageEnum::CHINESE_TRADITIONAL, Table());
  // The first initialisation raises the event too, so the counts further down start from 1.
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(mgr.CurLanguageEnum(), LanguageEnum::CHINESE_TRADITIONAL);
  EXPECT_EQ(mgr.GetLocalizationText("greet"), "妳好{0}");
  // There is no zh_TW entry for this key, so the lookup goes on to zh_CN.
  EXPECT_EQ(mgr.GetLocalizationText("only_cn"), "只有简体");
  // The default text is the zh_CN one even while Traditional Chinese is active.
  EXPECT_EQ(mgr.GetDefaultText("greet"), "你好{0}");
  // A key whose row exists but holds empty texts gives an empty string; the key itself is returned
  // when no row exists.
  EXPECT_EQ(mgr.GetLocalizationText("empty_cn"), "");
  // Drops what earlier lookups may have recorded, so that the count below covers the next block
  // alone.
  Problems::Clear();
  {
    LogCapture log;
    EXPECT_EQ(mgr.GetLocalizationText("no_such_key"), "no_such_key");
    EXPECT_TRUE(log.Has(LogLevel::WARNING, "key:no_such_key not has text"));
    // An empty key is answered without a warning and without a recorded problem, which is why the
    // count stays at 1 for no_such_key.
    EXPECT_EQ(mgr.GetLocalizationText(""), "");
    EXPECT_FALSE(log.Has(LogLevel::WARNING, "key: not has text"));
  }
  EXPECT_EQ(Problems::Count(ProblemKind::MISSING_TEXT), 1u);

  // Switching to the language already in use raises no event; the move to Japanese then takes the
  // counter from 1 to 2.
  mgr.SwitchLanguage(LanguageEnum::CHINESE_TRADITIONAL);
  EXPECT_EQ(switches, 1);
  mgr.SwitchLanguage(LanguageEnum::JAPANESE);
  EXPECT_EQ(switches, 2);
  EXPECT_EQ(mgr.GetLocalizationText("greet"), "你好{0}");  // an empty text falls back
  mgr.SwitchLanguage(LanguageEnum::KOREAN);
  EXPECT_EQ(mgr.GetLocalizationText("greet"), "안녕 {0}");
}

TEST_F(LocalizationTest, LanguagesMapToTheirCodesAndAStartKeepsOnlyTheChineseOnes) {
  EXPECT_EQ(LanguageEnumUtil::GetString(LanguageEnum::JAPANESE), "jp");
  // No code belongs to the value 3, and the mapping throws instead of choosing a default.
  EXPECT_THROW(LanguageEnumUtil::GetString(static_cast<LanguageEnum>(3)), std::out_of_range);
  EXPECT_EQ(LanguageEnumUtil::GetValidLanguage(LanguageEnum::ENGLISH), LanguageEnum::CHINESE_TRADITIONAL);
  EXPECT_EQ(LanguageEnumUtil::GetValidLanguage(LanguageEnum::CHINESE_SIMPLIFIED), LanguageEnum::CHINESE_SIMPLIFIED);
  struct Case {
    const char* locale;
    LanguageEnum language;
  };
  // The names vary in form: an encoding suffix, a hyphen with a script name, and a bare "zh",
  // which counts as Simplified.
  for (const Case& c :
       {Case{"zh_TW.UTF-8", LanguageEnum::CHINESE_TRADITIONAL}, Case{"zh_HK", LanguageEnum::CHINESE_TRADITIONAL},
        Case{"zh-Hant", LanguageEnum::CHINESE_TRADITIONAL}, Case{"zh_CN.UTF-8", LanguageEnum::CHINESE_SIMPLIFIED},
        Case{"zh", LanguageEnum::CHINESE_SIMPLIFIED}, Case{"ja_JP.UTF-8", LanguageEnum::JAPANESE},
        Case{"en_GB", LanguageEnum::ENGLISH}, Case{"de_DE", LanguageEnum::UNKNOWN}}) {
    EXPECT_EQ(LanguageEnumUtil::FromLocaleName(c.locale), c.language) << c.locale;
  }
  // A Japanese desktop starts in Traditional Chinese.
  const char* old = getenv("LC_ALL");
  // Copied before the first setenv, because that call may invalidate the pointer getenv returned.
  const std::string saved = old != nullptr ? old : "";
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(LanguageEnumUtil::GetSystemLanguage(), LanguageEnum::CHINESE_TRADITIONAL);
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_EQ(LanguageEnumUtil::GetSystemLanguage(), LanguageEnum::CHINESE_SIMPLIFIED);
  // An unset variable is not the same as an empty one, so it is removed again if it did not exist
  // before.
  if (old != nullptr) {
    setenv("LC_ALL", saved.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

TEST_F(LocalizationTest, TheStoredTableWinsOverTheBuiltInOneWhenItReads) {
  TempDir dir;
  // The built-in table is a file with an extension below the asset root; the stored one goes by
  // the storage key "config/language".
  TempDir::Write(dir.path / "assets" / "config" / "language.json", R"({"title":{"zh_CN":"内置","zh_TW":"內置"}})");
  ResourceUtil::SetRoot(dir.path / "assets");
  LocalStorageUtil::Init(dir.path / "data", {"k3yT3xt!", "0123456789abcdefghijklmnopqrstuv"});
  mgr.Init(LanguageEnum::CHINESE_TRADITIONAL);
  EXPECT_EQ(mgr.GetLocalizationText("title"), "內置");

  // Puts the manager back to its state before Init, so that the following Init is a start of its
  // own.
  mgr.Reset();
  ASSERT_TRUE(LocalStorageUtil::SaveStr("config/language", R"({"title":{"zh_CN":"服务器","zh_TW":"伺服器"}})"));
  mgr.Init(LanguageEnum::CHINESE_TRADITIONAL);
  EXPECT_EQ(mgr.GetLocalizationText("title"), "伺服器");

  mgr.Reset();
  // The JSON breaks off after the colon, so it cannot be parsed, and Init has to fall back to the
  // built-in table.
  ASSERT_TRUE(LocalStorageUtil::SaveStr("config/language", R"({"title":)"));
  mgr.Init(LanguageEnum::CHINESE_TRADITIONAL);
  EXPECT_EQ(mgr.GetLocalizationText("title"), "內置");
  ResourceUtil::SetRoot("");
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

TEST_F(LocalizationTest, ALocalisedTextFormatsItsParametersAndShowsABrokenTextAsItStands) {
  auto table = Table();
  table["pair"] = {{"zh_CN", "{0}和{1}"}, {"zh_TW", "{0}與{1}"}};
  table["dish"] = {{"zh_CN", "包子"}, {"zh_TW", "包子"}};
  mgr.InitWithTable(LanguageEnum::CHINESE_TRADITIONAL, table);

  LocalizedText text;
  text.key = "greet";
  text.localizationParamList = LocalizedText::Literal({"5"});
  EXPECT_EQ(text.Render(), "妳好5");
  // With localisation off the text comes from zh_CN, not from the current language, but the
  // parameters are still filled in.
  text.needLocalization = false;
  EXPECT_EQ(text.Render(), "你好5");

  text = LocalizedText{};
  text.key = "greet";
  EXPECT_EQ(text.Render(), "妳好{0}");  // no parameters: the placeholder stays

  text.key = "pair";
  // The flag tells whether a parameter is itself a key: "dish" is looked up and becomes 包子, while
  // "x" goes in as it stands.
  text.localizationParamList = {{"dish", true}, {"x", false}};
  EXPECT_EQ(text.Render(), "包子與x");
  {
    LogCapture log;
    // One parameter cannot fill two placeholders. The text then comes back with nothing filled in,
    // and the log names the error, the text and the parameters.
    text.localizationParamList = LocalizedText::Literal({"only one"});
    EXPECT_EQ(text.Render(), "{0}與{1}");
    EXPECT_TRUE(log.Has(LogLevel::WARNING, "UpdateText Failed... err="));
    EXPECT_TRUE(log.Has(LogLevel::WARNING, R"(UpdateText Failed... value={0}與{1}, param=["only one"])"));
  }
  text.key = "empty_cn";
  EXPECT_FALSE(text.Render().has_value());  // nothing to show: the label stays as it is
  text.key = "unknown_key";
  EXPECT_EQ(text.Render(), "unknown_key");
}

}  // namespace
}  // namespace lk
