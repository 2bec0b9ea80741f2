/*
 * Tests how tables offered by a server replace the application's own, using a server that lives in
 * the test and answers inside the call. StartWith runs the versioning to its end and then starts
 * the game, so the tables are loaded from whatever the versioning left in storage. The storage
 * stays open between starts of one test, which makes a second StartWith act as a restart with the
 * earlier copies still there. Results are read through the loaded props, the stored texts and the
 * list of fetched URLs.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/records/config/config_version_mgr.h"
#include "tests/rules/records/records_env.h"

namespace lk::test {
namespace {

// Differs from the default table in two visible ways: prop 1 lasts 3600000 ms instead of 1800000,
// and prop 9 exists only here. Whether Prop(9) is null therefore tells which table is in use.
constexpr const char* NEW_PROPS =
    R"([{"id": 1, "type": 1, "validityTimeMs": 3600000}, {"id": 9, "type": 5, "validityTimeMs": 60000}])";

// The game server as the versioning sees it: a list of versions and the texts behind the URLs. Answers at once.
class ServerForTest : public ConfigVersionRemote {
 public:
  void GetVersionConfigList(std::function<void(VersionList)> done) override {
    ++versionRequests;
    // An unreachable server still calls back, with a default VersionList, so the start can go on.
    done(reachable ? VersionList(versions) : VersionList());
  }
  void MultipleGet(const std::vector<std::string>& urls,
                   std::function<void(std::map<std::string, std::string>)> done) override {
    // Records each requested URL, also one without a text, so tests can tell a refused offer from
    // a failed download.
    fetched.insert(fetched.end(), urls.begin(), urls.end());
    std::map<std::string, std::string> answered;
    for (const std::string& url : urls) {
      // A URL without a text is left out of the answer; that is how a failed download looks to the
      // caller.
      if (texts.contains(url)) {
        answered[url] = texts[url];
      }
    }
    done(answered);
  }

  bool reachable = true;
  std::vector<RemoteConfigVersion> versions;
  std::map<std::string, std::string> texts;
  std::vector<std::string> fetched;
  int versionRequests = 0;
};

class ConfigVersionTest : public RecordsEnv {
 protected:
  // The start-up's order: the versioning, then the tables.
  void StartWith(ConfigVersionRemote* remote) {
    // The old game goes first, so none of its managers is alive while the stored tables are
    // replaced.
    game.reset();
    int callbacks = 0;
    {
      // The inner scope destroys the versioning before the tables load; they can rely only on what
      // it stored.
      ConfigVersionMgr versions;
      versions.Init(remote, [&callbacks] { ++callbacks; });
    }
    // The callback must come exactly once, with no server as well as with one that answers or
    // can't be reached.
    EXPECT_EQ(callbacks, 1);
    StartGame();
  }
  // Looks in the current game, so fetch the pointer again after each StartWith.
  const PropConfig* Prop(int id) { return game->propConfigMgr.Get(id); }

  ServerForTest server;
};

TEST_F(ConfigVersionTest, ANewerPropTableFromTheServerIsUsedAlsoAfterARestart) {
  server.versions = {{"config/prop", "2", "https://tables.example/prop-2"}};
  server.texts["https://tables.example/prop-2"] = NEW_PROPS;
  StartWith(&server);
  ASSERT_NE(Prop(9), nullptr);
  EXPECT_EQ(Prop(1)->validityTimeMs, 3600000);
  EXPECT_EQ(Stored("config/version").find(R"("config/prop":2)") != std::string::npos, true);

  StartWith(nullptr);  // a restart without a server keeps the newer copy
  ASSERT_NE(Prop(9), nullptr);
  // Forgets the first download, so the check below covers only the last start.
  server.fetched.clear();
  StartWith(&server);  // the same version again is not fetched
  EXPECT_TRUE(server.fetched.empty());
}

TEST_F(ConfigVersionTest, ABadOfferLeavesTheOldTable) {
  struct Case {
    const char* what;
    RemoteConfigVersion offer;
    const char* text;
  };
  // Each offer has a higher version than the application's 1, so the version alone would not turn
  // it away.
  const Case cases[] = {
      {"a broken text", {"config/prop", "5", "https://tables.example/broken"}, R"([{"id": 1, "type": )"},
      {"a text of another shape", {"config/prop", "5", "https://tables.example/shape"}, R"({"id": "one"})"},
      {"a version that is no number", {"config/prop", "v5", "https://tables.example/prop"}, NEW_PROPS},
      {"a local file", {"config/prop", "5", "file:///etc/passwd"}, NEW_PROPS},
      {"a failed download", {"config/prop", "5", "https://tables.example/missing"}, nullptr},
  };
  for (const Case& c : cases) {
    server.versions = {c.offer};
    server.texts.clear();
    if (c.text != nullptr) {
      server.texts[c.offer.url] = c.text;
    }
    StartWith(&server);
    EXPECT_EQ(Prop(9), nullptr) << c.what;
    ASSERT_NE(Prop(1), nullptr) << c.what;
    EXPECT_EQ(Prop(1)->validityTimeMs, 1800000) << c.what;
    // The version stays at 1 along with the old table. If a failed offer recorded its 5, the next
    // case, also version 5, would no longer be newer and would test nothing.
    EXPECT_NE(Stored("config/version").find(R"("config/prop":1)"), std::string::npos) << c.what;
  }
  // The address is refused before any download, so it never reaches the server.
  EXPECT_EQ(std::count(server.fetched.begin(), server.fetched.end(), "file:///etc/passwd"), 0);
}

TEST_F(ConfigVersionTest, WithoutAServerTheGameStartsOnItsOwnTables) {
  server.reachable = false;
  StartWith(&server);
  EXPECT_EQ(Prop(1)->validityTimeMs, 1800000);
  // The stored copy is the application's text character for character, not a rewritten form.
  EXPECT_EQ(Stored("config/prop"), R"([{"id": 1, "type": 1, "validityTimeMs": 1800000}, {"id": 2, "type": 102}])");
  EXPECT_EQ(Stored("config/version"),
            R"({"config/game_ad_setting":1,"config/language":1,"config/mall_prop_page":1,"config/prop":1})");
}

TEST_F(ConfigVersionTest, EveryReplaceableTableKeepsItsCopyWhenADownloadIsOfAnotherShape) {
  struct Case {
    const char* path;
    const char* text;
    bool stored;
  };
  const Case cases[] = {
      {"config/language", R"({"hello": {"zh_CN": "您好"}})", true},
      {"config/language", R"({"hello": "您好"})", false},
      {"config/game_ad_setting", R"({"showFullScreenAd": true})", true},
      {"config/game_ad_setting", R"({"showFullScreenAd": "yes"})", false},
  };
  int version = 1;
  for (const Case& c : cases) {
    const std::string before = Stored(c.path);
    // The number rises with each case, 2 to 5, so an offer is newer than anything stored before
    // and only its shape decides.
    const std::string url = std::string("https://tables.example/") + std::to_string(++version);
    server.versions = {{c.path, std::to_string(version), url}};
    server.texts = {{url, c.text}};
    StartWith(&server);
    EXPECT_EQ(Stored(c.path), c.stored ? std::string(c.text) : before) << c.text;
    const std::string versioned = std::string("\"") + c.path + "\":" + std::to_string(version);
    EXPECT_EQ(Stored("config/version").find(versioned) != std::string::npos, c.stored) << c.text;
  }
}

TEST_F(ConfigVersionTest, ATableNamedTwiceTakesTheFirstOffer) {
  // The first offer wins even though the second has the higher version, 4 against 3. The language
  // offer equals the application's version 1, so it isn't fetched.
  server.versions = {{"config/prop", "3", "https://tables.example/a"},
                     {"config/prop", "4", "https://tables.example/b"},
                     {"config/language", "1", "https://tables.example/c"}};
  server.texts["https://tables.example/a"] = NEW_PROPS;
  server.texts["https://tables.example/b"] = "[]";
  StartWith(&server);
  EXPECT_EQ(server.fetched, (std::vector<std::string>{"https://tables.example/a"}));
  EXPECT_NE(Prop(9), nullptr);
  EXPECT_NE(Stored("config/version").find(R"("config/prop":3)"), std::string::npos);
}

TEST_F(ConfigVersionTest, TheApplicationsOwnCopiesReplaceOlderOrEqualStoredOnes) {
  // Plants a stored copy and its version directly, as if an earlier run had saved them.
  LocalStorageUtil::SaveStr("config/prop", NEW_PROPS);
  LocalStorageUtil::SaveStr("config/version", R"({"config/prop": 9})");
  StartWith(nullptr);
  EXPECT_NE(Prop(9), nullptr);  // stored 9 is newer than the application's 1
  WriteTable("config/version",
             R"({"config/language": 1, "config/game_ad_setting": 1, "config/prop": 9, "config/mall_prop_page": 1})");
  StartWith(nullptr);
  EXPECT_EQ(Prop(9), nullptr);  // an equal version brings the application's copy back
}

TEST_F(ConfigVersionTest, AnUnreadableStoredCopyFallsBackToTheApplicationsTable) {
  StartWith(nullptr);
  // The text is spoiled after the versioning has finished, and StartGame below doesn't run it
  // again, so the loading itself has to cope with the unreadable copy.
  LocalStorageUtil::SaveStr("config/prop", "garbage");
  LogCapture log;
  game.reset();
  StartGame();
  EXPECT_EQ(Prop(1)->validityTimeMs, 1800000);
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "load config:config/prop from Storage fail"));
}

}  // namespace
}  // namespace lk::test
