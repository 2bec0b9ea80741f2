// One backup per account, kept unless a strictly newer one comes, and returned only when ahead of the caller.

#include <string>

#include "rules/online/server/url_codec.h"
#include "tests/standin/server_fixture.h"

namespace lk {
namespace {

class StandinBackupTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    Login("alice", "g");
  }

  bool Save(int level, int exp, const std::string& data, int length = 7) {
    Outcome<Done> out;
    auto [ok, fail] = Into(out);
    client->SaveBackupData(level, exp, data, length, 3, ok, fail);
    EXPECT_EQ(out.calls, 1);
    return out.ok;
  }

  Outcome<UserBackupDataDTO> Fetch(int level, int exp) {
    Outcome<UserBackupDataDTO> out;
    auto [ok, fail] = Into(out);
    client->GetBackupData(level, exp, ok, fail);
    EXPECT_EQ(out.calls, 1);
    return out;
  }
};

TEST_F(StandinBackupTest, TheBackupTextComesBackEscapedOnceWithItsLengthAsSent) {
  // Base64 with every character that escaping changes, as the backup service frames it.
  const std::string framed = UrlCodec::Escape("q+/w==");
  ASSERT_EQ(framed, "q%2b%2fw%3d%3d");
  ASSERT_TRUE(Save(4, 20, framed, 4));
  const auto out = Fetch(3, 99);
  ASSERT_TRUE(out.ok && out.value);
  EXPECT_EQ(out.value->data, framed);
  EXPECT_EQ(out.value->length, 4);
  EXPECT_EQ(out.value->level, 4);
  EXPECT_EQ(out.value->exp, 20);
  EXPECT_EQ(out.value->version, "3");
}

TEST_F(StandinBackupTest, ALowerBackupSucceedsButReplacesNothing) {
  ASSERT_TRUE(Save(5, 10, "first"));
  struct Case {
    int level;
    int exp;
    std::string data;
    std::string kept;
  };
  const Case cases[] = {
      {4, 999, "lower level", "first"},       {5, 9, "lower exp", "first"},
      {5, 10, "same place", "same place"},  // the newer play at the same level and exp wins
      {6, 0, "higher level", "higher level"}, {5, 50, "lower again", "higher level"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Save(c.level, c.exp, c.data)) << c.data;
    EXPECT_EQ(server->Backup("alice")->data, c.kept) << c.data;
  }
}

TEST_F(StandinBackupTest, FetchReturnsTheBackupOnlyWhenStrictlyAhead) {
  ASSERT_TRUE(Save(5, 10, "kept"));
  struct Case {
    int level;
    int exp;
    bool returned;
  };
  const Case cases[] = {{0, 0, true}, {5, 9, true}, {4, 500, true}, {5, 10, false}, {5, 11, false}, {6, 0, false}};
  for (const Case& c : cases) {
    const auto out = Fetch(c.level, c.exp);
    EXPECT_TRUE(out.ok) << c.level << "/" << c.exp;
    EXPECT_EQ(out.value.has_value(), c.returned) << c.level << "/" << c.exp;
  }
}

TEST_F(StandinBackupTest, RemovingLetsAnyBackupInAgainAndKeepsAccountsApart) {
  ASSERT_TRUE(Save(9, 0, "high"));
  Outcome<Done> removed;
  auto [ok, fail] = Into(removed);
  client->RemoveBackupData(ok, fail);
  ASSERT_TRUE(removed.ok);
  EXPECT_FALSE(server->Backup("alice").has_value());
  EXPECT_FALSE(Fetch(0, 0).value.has_value());
  ASSERT_TRUE(Save(1, 0, "low"));
  EXPECT_EQ(server->Backup("alice")->data, "low");

  Login("bob", "other");
  EXPECT_FALSE(Fetch(0, 0).value.has_value());
  ASSERT_TRUE(Save(1, 1, "bob's"));
  EXPECT_EQ(server->Backup("alice")->data, "low");
}

TEST_F(StandinBackupTest, ALargeBackupTravelsWhole) {
  std::string framed;
  for (int i = 0; i < 60000; ++i) {
    framed += UrlCodec::Escape(std::string(1, "A+/="[i % 4]));
  }
  ASSERT_TRUE(Save(2, 0, framed, 45000));
  const auto out = Fetch(0, 0);
  ASSERT_TRUE(out.value);
  EXPECT_EQ(out.value->data, framed);
  EXPECT_EQ(out.value->length, 45000);
}

TEST_F(StandinBackupTest, BackupsSurviveARestart) {
  ASSERT_TRUE(Save(3, 3, "before"));
  RestartServer();
  const auto out = Fetch(0, 0);
  ASSERT_TRUE(out.value);
  EXPECT_EQ(out.value->data, "before");
}

}  // namespace
}  // namespace lk
