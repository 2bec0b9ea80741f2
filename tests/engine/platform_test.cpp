/*
 * Checks settings merged from JSON texts, a data folder that one holder has at a time, and the
 * language read from the locale. Bad settings and an unusable folder are reported by throwing
 * StartupError, and the tests look for a telling piece of its message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/platform/startup_error.h"

namespace lk {
namespace {

// Gives the text of the StartupError, or an empty string when nothing was thrown, in which the
// searches below find nothing and so fail. Other exceptions pass through and fail the test.
std::string StartupMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const StartupError& error) {
    return error.what();
  }
  return "";
}

TEST(SettingsTest, LaterFilesOverrideTheMembersTheyHave) {
  Settings settings;
  settings.Apply(R"({"version": "1.0.0", "serverUrl": "http://a"})", "defaults");
  settings.Apply(R"({"serverUrl": "http://b"})", "mine.json");
  EXPECT_EQ(settings.version, "1.0.0");
  EXPECT_EQ(settings.serverUrl, "http://b");
}

TEST(SettingsTest, UnknownMalformedOrMistypedMembersAreClearErrors) {
  Settings settings;
  EXPECT_NE(StartupMessage([&] {
              settings.Apply(R"({"serverURL": "x"})", "mine.json");
            }).find("unknown setting \"serverURL\""),
            std::string::npos);
  EXPECT_NE(StartupMessage([&] { settings.Apply("{not json", "mine.json"); }).find("not valid JSON"),
            std::string::npos);
  EXPECT_NE(StartupMessage([&] { settings.Apply(R"({"version": 1})", "mine.json"); }).find("\"version\""),
            std::string::npos);
  EXPECT_NE(StartupMessage([&] { settings.Apply("[]", "mine.json"); }).find("one JSON object"), std::string::npos);
}

TEST(DataFolderTest, ASecondHolderOfTheSameFolderIsRefused) {
  const auto dir = std::filesystem::temp_directory_path() / ("lk-data-" + std::to_string(::getpid()));
  {
    DataFolder first(dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_NE(StartupMessage([&] { DataFolder second(dir); }).find("already running"), std::string::npos);
  }
  // Would throw, and so fail the test, if the end of the scope had not let the folder go.
  DataFolder again(dir);  // released with the first
  std::filesystem::remove_all(dir);
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsRefused) {
  EXPECT_NE(StartupMessage([] { DataFolder bad("/proc/lantern-kitchen"); }).find("cannot"), std::string::npos);
}

TEST(DeviceTest, LanguageComesFromTheLocale) {
  const char* saved = std::getenv("LC_ALL");
  // Copied, because setenv may invalidate the pointer getenv returned.
  const std::string keep = saved != nullptr ? saved : "";
  struct Case {
    const char* locale;
    const char* tag;
  };
  // Chinese keeps its region, the others only their language, and C, which names none, gives
  // English.
  for (const Case& c : {Case{"zh_TW.UTF-8", "zh-TW"}, Case{"zh_CN.UTF-8", "zh-CN"}, Case{"ja_JP.UTF-8", "ja"},
                        Case{"ko_KR", "ko"}, Case{"en_GB.UTF-8", "en"}, Case{"C", "en"}}) {
    setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(Device::LanguageTag(), c.tag) << c.locale;
  }
  if (saved != nullptr) {
    setenv("LC_ALL", keep.c_str(), 1);
  } else {
    // A variable that was not set is removed again, since an empty one would not be the same
    // state.
    unsetenv("LC_ALL");
  }
}

}  // namespace
}  // namespace lk
