/*
 * Tests the save store from its cipher text up to the repair of damaged files. LocalStorageUtil
 * keeps encrypted values in Storage3/data.sqlite and falls back to the older Storage2 and Storage
 * folders, while SqliteMgr and SqliteStorage are also tested on their own. LocalStorageUtil is
 * static, so tests pair Init with Shutdown, and a restart between saving and loading shows that a
 * value came from disk. RawDb and direct file edits change the store from outside to bring about
 * the failures.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ports.h"
#include "foundation/storage/aes_util.h"
#include "foundation/storage/base64_util.h"
#include "foundation/storage/local_storage_json.h"
#include "foundation/storage/sqlite_mgr.h"
#include "foundation/storage/sqlite_storage.h"
#include "foundation/storage/storage_json.h"
#include "tests/foundation/log_capture.h"
#include "tests/foundation/temp_dir.h"

namespace lk {
namespace {

const StorageKeys KEYS{"k3yT3xt!", "0123456789abcdefghijklmnopqrstuv"};
// The 8 characters of storageKey followed by the first 24 of storageKeyAppend, which makes the 32
// bytes an AES-256 key needs.
const std::string CIPHER_KEY = "k3yT3xt!0123456789abcdefghijklmn";
// The UTF-8 byte order mark, which files in the older folders may begin with and which must not
// reach the loaded text.
const char* const BOM = "\xEF\xBB\xBF";

struct UserRecord {
  int level = 1;
  std::int64_t coin = 2000;
  std::string name;
  std::vector<int> dishes;
  LK_JSON_FIELDS(UserRecord, level, coin, name, dishes)
  bool operator==(const UserRecord&) const = default;
};

// Can point at itself, which gives the tests a record that cannot be serialised.
struct Cycle {
  std::shared_ptr<Cycle> next;
  LK_JSON_FIELDS(Cycle, next)
};

// A second connection to the store's file, as an outside tool would open it.
class RawDb {
 public:
  explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
  ~RawDb() { sqlite3_close(db); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;
  // Returns void because a fatal assertion leaves the function with a plain return; a failure here
  // ends Exec but not the test that called it.
  void Exec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  }
  std::vector<std::pair<std::string, std::string>> Rows() {
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "select key, value from visitor order by key", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      // Both columns must be non-null: sqlite3_column_text gives a null pointer for NULL, and no
      // std::string can be built from that.
      rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    }
    sqlite3_finalize(statement);
    return rows;
  }

 private:
  sqlite3* db = nullptr;
};

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override { LocalStorageUtil::Init(dir.path, KEYS); }
  void TearDown() override { LocalStorageUtil::Shutdown(); }
  std::filesystem::path DbFile() const { return dir.path / "Storage3" / "data.sqlite"; }
  // Closes the store and opens it again on the same folder, so that a later load has to read what
  // was written to disk.
  void Restart() {
    LocalStorageUtil::Shutdown();
    LocalStorageUtil::Init(dir.path, KEYS);
  }

  TempDir dir;
};

TEST(AesUtilTest, EncryptsInTheStoredFormatAndRefusesWhatDoesNotDecrypt) {
  EXPECT_EQ(AesUtil::FixKeyLength(KEYS.storageKey, KEYS.storageKeyAppend), CIPHER_KEY);
  // Made independently with a command-line AES-256-ECB tool.
  EXPECT_EQ(AesUtil::Encrypt(R"({"coins":2000})", CIPHER_KEY), "jB6Bia9HMKgL7i51mpQK9g==");
  EXPECT_EQ(AesUtil::Decrypt("jB6Bia9HMKgL7i51mpQK9g==", CIPHER_KEY), R"({"coins":2000})");
  const std::string otherKey = AesUtil::FixKeyLength("another!", KEYS.storageKeyAppend);
  // The entries fail in different ways: a character outside the Base64 alphabet, a missing padding
  // sign, three decoded bytes where AES needs whole blocks of 16, and padding at the front.
  for (const char* bad : {"not base64!", "jB6Bia9HMKgL7i51mpQK9g=", "jB6B", "", "=jB6Bia9HMKgL7i51mpQK9g="}) {
    SCOPED_TRACE(bad);
    if (*bad != '\0') {
      EXPECT_FALSE(AesUtil::Decrypt(bad, CIPHER_KEY).has_value());
    }
  }
  // Under a wrong key the padding can look valid by chance, so the check is that the text does not
  // come back, not that there is no result.
  EXPECT_FALSE(AesUtil::Decrypt(AesUtil::Encrypt("secret text", otherKey), CIPHER_KEY) == "secret text");
  // Both parts together have 10 characters, fewer than the 32 a key takes.
  EXPECT_THROW(AesUtil::FixKeyLength("short", "short"), std::invalid_argument);
  EXPECT_EQ(Base64Util::Decode(Base64Util::Encode(std::string("\0\xff\x10", 3))), std::string("\0\xff\x10", 3));
}

TEST_F(StorageTest, ARecordLoadsBackAfterARestartAndIsStoredEncryptedInOneRow) {
  // The coin value does not fit in 32 bits and the name is not ASCII, so the round trip covers
  // both.
  const UserRecord user{7, 123456789012345, "燈籠", {1, 2}};
  ASSERT_TRUE(LocalStorageUtil::Save("Service/user.json", user));
  ASSERT_TRUE(LocalStorageUtil::Save("Service/user.json", user));  // a second save updates the row
  Restart();
  EXPECT_EQ(LocalStorageUtil::Load<UserRecord>("Service/user.json"), user);

  RawDb raw(DbFile());
  const auto rows = raw.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].first, "Service/user.json");
  // A field name of the record must not be readable in the stored value.
  EXPECT_EQ(rows[0].second.find("level"), std::string::npos);
  EXPECT_EQ(AesUtil::Decrypt(rows[0].second, CIPHER_KEY), JsonUtil::ToString(user));
  EXPECT_FALSE(LocalStorageUtil::Load<UserRecord>("Service/nobody.json").has_value());
}

TEST(StorageProcessTest, ARecordSavedByOneProcessLoadsInTheNext) {
  TempDir dir;
  const UserRecord user{12, 999999999, "lantern", {3}};
  // The fork comes before Init, so no open SQLite connection is carried over into the child, which
  // SQLite does not allow.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LocalStorageUtil::Init(dir.path, KEYS);
    const bool saved = LocalStorageUtil::Save("Service/user.json", user);
    LocalStorageUtil::Shutdown();
    // Ends the child without running destructors or exit handlers, which it holds as copies of the
    // parent's.
    _exit(saved ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  // A child that crashed did not exit normally, so it is told apart from one whose save returned
  // false.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  LocalStorageUtil::Init(dir.path, KEYS);
  EXPECT_EQ(LocalStorageUtil::Load<UserRecord>("Service/user.json"), user);
  LocalStorageUtil::Shutdown();
}

TEST_F(StorageTest, OlderStoresAreReadAsFallbacksAndNeverCopied) {
  // The Storage folder holds plain text and Storage2 holds encrypted text. Both files begin with
  // the byte order mark, and the exact comparison below shows that it is stripped.
  TempDir::Write(dir.path / "Storage" / "Service" / "old.json", std::string(BOM) + R"({"level":3})");
  TempDir::Write(dir.path / "Storage2" / "Service" / "mid.json",
                 std::string(BOM) + AesUtil::Encrypt(R"({"level":4})", CIPHER_KEY));
  {
    LogCapture log;
    EXPECT_EQ(LocalStorageUtil::LoadStr("Service/old.json"), R"({"level":3})");
    EXPECT_TRUE(log.Has(LogLevel::WARNING, "read from old data"));
  }
  {
    LogCapture log;
    EXPECT_EQ(LocalStorageUtil::Load<UserRecord>("Service/mid.json")->level, 4);
    // The message belongs to the plain folder; a read from the encrypted one does not log it.
    EXPECT_FALSE(log.Contains("read from old data"));
  }
  // A current value that decrypts to nothing skips the encrypted files and goes to the plain ones.
  TempDir::Write(dir.path / "Storage2" / "Service" / "old.json", AesUtil::Encrypt(R"({"level":9})", CIPHER_KEY));
  ASSERT_TRUE(LocalStorageUtil::SaveStr("Service/old.json", ""));
  // Level 9 lies in Storage2 and level 3 in Storage, so getting 3 shows that the encrypted folder
  // was passed over.
  EXPECT_EQ(LocalStorageUtil::LoadStr("Service/old.json"), R"({"level":3})");
  // The one row is the value saved just above; the fallback reads added none.
  EXPECT_EQ(RawDb(DbFile()).Rows().size(), 1u);
}

TEST_F(StorageTest, RemovePrefixEmptiesEveryStoreIgnoringCase) {
  TempDir::Write(dir.path / "Storage" / "Service" / "old.json", R"({"level":3})");
  TempDir::Write(dir.path / "Storage2" / "Service" / "mid.json", AesUtil::Encrypt("{}", CIPHER_KEY));
  ASSERT_TRUE(LocalStorageUtil::SaveMany(
      {{"Service/user.json", "{}"}, {"service/lower.json", "{}"}, {"config/language", "{}"}}));
  // The removal has to reach the older folders as well, or a document deleted from the database
  // would come back through a fallback at the next load.
  LocalStorageUtil::RemovePrefix("Service");
  for (const char* key : {"Service/old.json", "Service/mid.json", "Service/user.json", "service/lower.json"}) {
    EXPECT_FALSE(LocalStorageUtil::LoadStr(key).has_value()) << key;
  }
  EXPECT_EQ(LocalStorageUtil::LoadStr("config/language"), "{}");
  EXPECT_FALSE(std::filesystem::exists(dir.path / "Storage" / "Service"));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "Storage2" / "Service"));
}

TEST_F(StorageTest, AValueThatDoesNotDecryptLoadsAsMissingAndTheOthersStillLoad) {
  ASSERT_TRUE(LocalStorageUtil::SaveMany({{"Service/a.json", R"({"level":1})"},
                                          {"Service/b.json", R"({"level":2})"},
                                          {"Service/c.json", R"({"level":3})"}}));
  // Well-formed cipher text made with a different key, so it passes Base64 decoding, unlike the
  // garbage given to a.json.
  const std::string foreign = AesUtil::Encrypt("{}", AesUtil::FixKeyLength("another!", KEYS.storageKeyAppend));
  {
    RawDb raw(DbFile());
    raw.Exec("update visitor set value='%%garbage%%' where key='Service/a.json'");
    raw.Exec("update visitor set value='" + foreign + "' where key='Service/b.json'");
  }
  // Gives b.json an older copy while a.json has none: b then loads level 20 from here and a counts
  // as missing.
  TempDir::Write(dir.path / "Storage2" / "Service" / "b.json", AesUtil::Encrypt(R"({"level":20})", CIPHER_KEY));
  LogCapture log;
  EXPECT_FALSE(LocalStorageUtil::Load<UserRecord>("Service/a.json").has_value());
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "Service/a.json"));
  EXPECT_EQ(LocalStorageUtil::Load<UserRecord>("Service/b.json")->level, 20);  // the next older store
  EXPECT_EQ(LocalStorageUtil::Load<UserRecord>("Service/c.json")->level, 3);
}

TEST_F(StorageTest, AFailedSerialiseOrWriteStoresNothingAndReportsFailure) {
  ASSERT_TRUE(LocalStorageUtil::SaveStr("Service/cycle.json", "good"));
  auto cycle = std::make_shared<Cycle>();
  // The record now refers to itself, so writing it out would never end unless the serialiser
  // notices.
  cycle->next = cycle;
  EXPECT_FALSE(LocalStorageUtil::Save("Service/cycle.json", *cycle));
  // Breaks the cycle, since a shared_ptr that owns itself is never freed.
  cycle->next.reset();
  // The failed save must leave the earlier value in place.
  EXPECT_EQ(LocalStorageUtil::LoadStr("Service/cycle.json"), "good");

  RawDb raw(DbFile());
  // An exclusive lock held by a second connection makes the store's write fail.
  raw.Exec("BEGIN EXCLUSIVE");
  LogCapture log;
  EXPECT_FALSE(LocalStorageUtil::SaveStr("Service/cycle.json", "new"));
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "save of Service/cycle.json failed"));
  raw.Exec("ROLLBACK");
  // Once the lock is released the same save succeeds, so one failed write does not put the store
  // out of use.
  EXPECT_TRUE(LocalStorageUtil::SaveStr("Service/cycle.json", "new"));
  EXPECT_EQ(LocalStorageUtil::LoadStr("Service/cycle.json"), "new");
}

TEST_F(StorageTest, SaveManyWritesAllOrNothing) {
  ASSERT_TRUE(LocalStorageUtil::SaveStr("Service/a.json", "old"));
  {
    RawDb raw(DbFile());
    // One trigger refuses updates and the other inserts, so the write of boom.json fails whichever
    // of the two the store tries.
    raw.Exec(
        "create trigger refuse before update on visitor when new.key = 'Service/boom.json' "
        "begin select raise(abort, 'refused'); end;");
    raw.Exec(
        "create trigger refuseInsert before insert on visitor when new.key = 'Service/boom.json' "
        "begin select raise(abort, 'refused'); end;");
  }
  // The good entry stands before the refused one, so finding "old" afterwards means that nothing
  // of the batch was kept.
  EXPECT_FALSE(LocalStorageUtil::SaveMany({{"Service/a.json", "new"}, {"Service/boom.json", "x"}}));
  EXPECT_FALSE(LocalStorageUtil::SaveMany({{"Service/a.json", "new"}, {"../escape.json", "x"}}));
  EXPECT_EQ(LocalStorageUtil::LoadStr("Service/a.json"), "old");
  EXPECT_TRUE(LocalStorageUtil::SaveMany({{"Service/a.json", "new"}, {"Service/b.json", "x"}}));
  EXPECT_EQ(LocalStorageUtil::LoadStr("Service/a.json"), "new");
}

TEST_F(StorageTest, KeysThatLeaveTheStoreFoldersAreRefused) {
  TempDir::Write(dir.path / "outside.json", R"({"level":5})");
  TempDir::Write(dir.path / "Storage2" / "x.json", R"({"level":6})");
  // Besides plain climbs out of the folder there is an absolute path, and a path that leaves one
  // store folder for another. The files made above exist, so a load that gives nothing is a
  // refusal and not a file that was missing.
  for (const char* key : {"", "../outside.json", "Service/../../outside.json", "/etc/hostname", "../Storage2/x.json"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(LocalStorageUtil::SaveStr(key, "{}"));
    EXPECT_FALSE(LocalStorageUtil::LoadStr(key).has_value());
  }
  // RemovePrefix returns nothing, so its refusal shows in the files that are still there.
  LocalStorageUtil::RemovePrefix("..");
  LocalStorageUtil::RemovePrefix("../Storage2");
  EXPECT_TRUE(std::filesystem::exists(dir.path / "outside.json"));
  EXPECT_TRUE(std::filesystem::exists(dir.path / "Storage2" / "x.json"));
  // A "." part stays within the folder, so such a key is accepted.
  EXPECT_TRUE(LocalStorageUtil::SaveStr("Service/./fine.json", "{}"));
}

TEST(StorageStartTest, ADatabaseFileThatIsNotADatabaseIsMovedAsideAndTheStoreStartsEmpty) {
  TempDir dir;
  const std::string garbage = "this is not a database, but it may be the only copy of a saved game";
  TempDir::Write(dir.path / "Storage3" / "data.sqlite", garbage);
  {
    LogCapture log;
    LocalStorageUtil::Init(dir.path, KEYS);
    EXPECT_TRUE(log.Has(LogLevel::ERROR, "damaged"));
  }
  EXPECT_FALSE(LocalStorageUtil::LoadStr("Service/user.json").has_value());
  EXPECT_TRUE(LocalStorageUtil::SaveStr("Service/user.json", "{}"));
  LocalStorageUtil::Shutdown();
  int asideCount = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path / "Storage3")) {
    if (entry.path().filename().string().starts_with("data.sqlite.damaged-")) {
      ++asideCount;
      // The damaged file is renamed and not rewritten, so its bytes must be unchanged.
      EXPECT_EQ(TempDir::Read(entry.path()), garbage);
    }
  }
  EXPECT_EQ(asideCount, 1);
}

// The files left beside the store by the replacement of damaged ones.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& storeDir) {
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(storeDir)) {
    const std::string name = entry.path().filename().string();
    // SQLite's companion files may be moved together with the database; counting them would make
    // one damaged store look like several.
    if (name.starts_with("data.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      aside.push_back(entry.path());
    }
  }
  return aside;
}

// Five documents of 9 KB, each spread over pages of its own, so that a damaged page is the damage of one of them.
class DamagedStoreTest : public ::testing::Test {
 protected:
  // Also called from the middle of a test, once for each kind of damage, so it clears the folder
  // and the list itself.
  void SetUp() override {
    std::filesystem::remove_all(dir.path / "Storage3");
    docs.clear();
    LocalStorageUtil::Init(dir.path, KEYS);
    for (const char* key : DOCS) {
      docs.emplace_back(key, Text(key));
    }
    ASSERT_TRUE(LocalStorageUtil::SaveMany(docs));
    // Leaves the store closed, so that a test can change the file while no connection holds it.
    LocalStorageUtil::Shutdown();
  }
  void TearDown() override { LocalStorageUtil::Shutdown(); }
  static std::string Text(const std::string& key) {
    std::string text = R"({"key":")" + key + R"(","fill":")";
    // Text that repeats nowhere, so that no two stored values share a run of cipher blocks.
    unsigned seed = 0;
    for (const char c : key) seed = seed * 31 + static_cast<unsigned char>(c);
    // The arithmetic is unsigned, so an overflow wraps in a defined way and a key gives the same
    // text on every run.
    for (unsigned i = 0; text.size() < 9000; ++i) text += static_cast<char>('a' + (i * i + i * seed + seed) % 26);
    return text + "\"}";
  }
  std::filesystem::path DbFile() const { return dir.path / "Storage3" / "data.sqlite"; }
  // Where the middle of a document's stored value lies in the file: a page that holds only that document.
  std::size_t MiddleOf(const std::string& key) {
    std::string stored;
    for (const auto& [k, v] : RawDb(DbFile()).Rows()) {
      if (k == key) stored = v;
    }
    // About 9,000 characters grow to about 12,000 in Base64 and so spread over several pages of 4
    // KB. A run of 64 from the middle is enough to find the place in the raw file.
    return TempDir::Read(DbFile()).find(stored.substr(stored.size() / 2, 64));
  }
  void Overwrite(std::size_t at, const std::string& bytes) {
    std::string file = TempDir::Read(DbFile());
    // Replaces as many bytes as it is given, so the file keeps its length and later offsets still
    // hold. If the searched text was not found, the offset lies past the end and replace throws.
    file.replace(at, bytes.size(), bytes);
    TempDir::Write(DbFile(), file);
  }

  static constexpr const char* DOCS[] = {"Service/a.json", "Service/b.json", "Service/c.json", "Service/d.json",
                                         "config/language"};
  TempDir dir;
  std::vector<std::pair<std::string, std::string>> docs;
};

TEST_F(DamagedStoreTest, EveryDocumentThatCanStillBeReadIsCarriedIntoANewStore) {
  constexpr std::size_t PAGE = 4096;
  const std::string foreign = AesUtil::Encrypt("{}", AesUtil::FixKeyLength("another!", KEYS.storageKeyAppend));
  struct Case {
    const char* damage;
    // Runs on a freshly built store that has been shut down.
    std::function<void()> apply;
    // Empty where only the table's definition is damaged, since the rows themselves can still be
    // read.
    std::vector<std::string> lost;
    // Whether the start must take service documents for lost: a page that could not be read may have held any.
    bool serviceLost;
  };
  // Dividing by PAGE and multiplying back rounds an offset down to the start of its page, as 10000
  // / 4096 * 4096 gives 8192, so these cases hit exactly one whole page.
  const std::vector<Case> cases = {
      {"zeros over a page of b",
       [&] { Overwrite(MiddleOf("Service/b.json") / PAGE * PAGE, std::string(PAGE, '\0')); },
       {"Service/b.json"},
       true},
      {"random bytes over a page of the language",
       [&] {
         std::string noise(PAGE, '\0');
         // Computed from the index and not drawn at random, so the damage is the same on every
         // run.
         for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
         Overwrite(MiddleOf("config/language") / PAGE * PAGE, noise);
       },
       {"config/language"},
       true},
      {"the table's definition changed",
       [&] { Overwrite(TempDir::Read(DbFile()).find("value Text)"), "valu\xFF"); },
       {},
       false},
      {"one character of a value changed, so that it decrypts to garbled text",
       [&] {
         // Swaps the 100th character for another letter of the Base64 alphabet, so decoding still
         // works. It carries part of byte 75, which lies in the fifth block of 16; in ECB mode the
         // other blocks still decrypt, so the damage shows only in the decrypted text.
         RawDb(DbFile()).Exec(
             "update visitor set value = substr(value, 1, 99) || "
             "(case substr(value, 100, 1) when 'A' then 'B' else 'A' end) || substr(value, 101) "
             "where key='Service/d.json'");
       },
       {"Service/d.json"},
       true},
      {"a value written with another key",
       [&] { RawDb(DbFile()).Exec("update visitor set value='" + foreign + "' where key='Service/c.json'"); },
       {"Service/c.json"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    // Starts each case from an intact store. TearDown comes first because it closes the store
    // before SetUp deletes its folder.
    TearDown();
    SetUp();
    c.apply();
    LocalStorageUtil::Init(dir.path, KEYS);
    for (const auto& [key, text] : docs) {
      const bool lost = std::find(c.lost.begin(), c.lost.end(), key) != c.lost.end();
      // A document that survives must come back whole, not merely be present.
      EXPECT_EQ(LocalStorageUtil::LoadStr(key), lost ? std::nullopt : std::optional<std::string>(text)) << key;
    }
    EXPECT_EQ(LocalStorageUtil::HasLostDocuments("Service"), c.serviceLost);
    ASSERT_EQ(MovedAside(dir.path / "Storage3").size(), 1u);
    // Taken away so that the last check of the loop sees only what a second repair would have
    // moved.
    std::filesystem::remove(MovedAside(dir.path / "Storage3")[0]);
    // The new store is sound: it takes writes and the next start keeps it as it is.
    EXPECT_TRUE(LocalStorageUtil::SaveStr("Service/e.json", "{}"));
    // A second start over the repaired store finds nothing to mend, so it reports no losses and
    // moves no file.
    LocalStorageUtil::Shutdown();
    LocalStorageUtil::Init(dir.path, KEYS);
    EXPECT_EQ(LocalStorageUtil::LoadStr("Service/e.json"), "{}");
    EXPECT_FALSE(LocalStorageUtil::HasLostDocuments(""));
    EXPECT_TRUE(MovedAside(dir.path / "Storage3").empty());
  }
}

TEST_F(DamagedStoreTest, ACutStoreKeepsTheDocumentsBeforeTheCut) {
  const std::string whole = TempDir::Read(DbFile());
  TempDir::Write(DbFile(), whole.substr(0, whole.size() / 2));
  LocalStorageUtil::Init(dir.path, KEYS);
  int kept = 0;
  for (const auto& [key, text] : docs) {
    const std::optional<std::string> loaded = LocalStorageUtil::LoadStr(key);
    // How many documents survive depends on how the pages lie in the file, so a document may be
    // missing, but one that loads must be complete.
    EXPECT_TRUE(!loaded || *loaded == text) << key;
    kept += loaded ? 1 : 0;
  }
  EXPECT_GE(kept, 1);
  // Half of the file is gone, so at least one of the five must be lost; otherwise the cut tested
  // nothing.
  EXPECT_LT(kept, static_cast<int>(docs.size()));
  EXPECT_TRUE(LocalStorageUtil::HasLostDocuments("Service"));
  LocalStorageUtil::ForgetLostDocuments();
  EXPECT_FALSE(LocalStorageUtil::HasLostDocuments("Service"));
  EXPECT_EQ(TempDir::Read(MovedAside(dir.path / "Storage3").at(0)), whole.substr(0, whole.size() / 2));
}

TEST(StorageStartTest, WhatIsNoFileWhereTheStoreShouldBeIsMovedAside) {
  for (const bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "a folder" : "a link to a missing file");
    TempDir dir;
    const std::filesystem::path file = dir.path / "Storage3" / "data.sqlite";
    std::filesystem::create_directories(file.parent_path());
    if (folder) {
      // Makes the folder non-empty, so it could not be removed as an empty one would be.
      std::filesystem::create_directories(file / "inside");
    } else {
      // The folder the link points into does not exist either, so SQLite could not create the
      // database through the link.
      std::filesystem::create_symlink(dir.path / "gone" / "data.sqlite", file);
    }
    LocalStorageUtil::Init(dir.path, KEYS);
    EXPECT_FALSE(LocalStorageUtil::IsHeldInMemory());
    EXPECT_TRUE(LocalStorageUtil::SaveStr("Service/user.json", "{}"));
    LocalStorageUtil::Shutdown();
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    const std::vector<std::filesystem::path> aside = MovedAside(file.parent_path());
    ASSERT_EQ(aside.size(), 1u);
    // symlink_status looks at the link itself and does not follow it, so this tells that the thing
    // moved aside is the one put there.
    EXPECT_EQ(std::filesystem::is_directory(std::filesystem::symlink_status(aside[0])), folder);
  }
}

TEST(StorageStartTest, AStoreWithNoFileHoldsTheGameInMemoryAndWritesItAllOnceItCan) {
  TempDir dir;
  // The store's folder is a file, so that no database can be made in it.
  TempDir::Write(dir.path / "Storage3", "in the way");
  int told = 0;
  // The callback refers to a local variable, so it has to be taken out again before the test
  // returns.
  FoundationPorts::storeHeldInMemory = [&told] { ++told; };
  LocalStorageUtil::Init(dir.path, KEYS);
  EXPECT_TRUE(LocalStorageUtil::IsHeldInMemory());
  // False means that nothing reached the disk; the values are held in memory all the same and load
  // from there below.
  EXPECT_FALSE(LocalStorageUtil::SaveMany({{"Service/user.json", R"({"level":5})"}, {"Service/old.json", "x"}}));
  // Works on the values in memory too, and old.json must still be absent after everything has been
  // written out.
  LocalStorageUtil::RemovePrefix("Service/old");
  EXPECT_FALSE(LocalStorageUtil::SaveStr("Service/tile.json", "[1]"));
  EXPECT_EQ(LocalStorageUtil::LoadStr("Service/user.json"), R"({"level":5})");
  EXPECT_FALSE(LocalStorageUtil::LoadStr("Service/old.json").has_value());
  EXPECT_FALSE(LocalStorageUtil::Flush());

  std::filesystem::remove(dir.path / "Storage3");
  std::filesystem::create_directories(dir.path / "Storage3");
  // With the obstacle gone this save can create the database. It writes its own entry and also
  // tile.json, which until now was held in memory only.
  EXPECT_TRUE(LocalStorageUtil::SaveMany({{"Service/user.json", R"({"level":6})"}}));
  EXPECT_FALSE(LocalStorageUtil::IsHeldInMemory());
  LocalStorageUtil::Shutdown();
  LocalStorageUtil::Init(dir.path, KEYS);
  EXPECT_EQ(LocalStorageUtil::LoadStr("Service/user.json"), R"({"level":6})");
  EXPECT_EQ(LocalStorageUtil::LoadStr("Service/tile.json"), "[1]");
  EXPECT_FALSE(LocalStorageUtil::LoadStr("Service/old.json").has_value());
  LocalStorageUtil::Shutdown();
  FoundationPorts::storeHeldInMemory = nullptr;
  // Reported once for the whole time in memory, although several writes failed during it.
  EXPECT_EQ(told, 1);
}

TEST(SqliteMgrTest, QueryOneGivesTheFirstRowByColumnNameWithNullsApart) {
  TempDir dir;
  SqliteMgr db;
  db.OpenConnection(dir.path / "one.sqlite");
  db.Execute("create table t(k text, v text, n integer);");
  db.Execute("insert into t values(@k, @v, 3), ('b', null, 4);", {{"@k", "a"}, {"@v", "it's"}});
  // The ordering makes row "a" the first one, whatever order the table is stored in.
  const auto first = db.ExecuteQueryOne("select k, v, n from t order by k;");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->at("k"), "a");
  EXPECT_EQ(first->at("v"), "it's");
  // Values come back as text, so the integer 3 reads as "3".
  EXPECT_EQ(first->at("n"), "3");
  const auto second = db.ExecuteQueryOne("select * from t where k = @k;", {{"@k", "b"}});
  ASSERT_TRUE(second.has_value());
  // A null column is present in the row without a value; at would throw if the column were left
  // out.
  EXPECT_FALSE(second->at("v").has_value());
  // The bound text is compared as one whole value, and no row has such a k.
  EXPECT_FALSE(db.ExecuteQueryOne("select * from t where k = @k;", {{"@k", "x' or '1'='1"}}).has_value());
  EXPECT_THROW(db.ExecuteQueryOne("select * from nowhere;"), SqliteError);
}

TEST(SqliteStorageTest, ReopensAClosedConnectionAndRefusesOddTableNames) {
  TempDir dir;
  SqliteStorage storage;
  storage.Init("visitor", dir.path / "Storage3");
  ASSERT_TRUE(storage.SaveStr("k", "v"));
  storage.CloseConnection();
  // The load opens the closed connection again by itself.
  EXPECT_EQ(storage.LoadStr("k"), "v");
  EXPECT_FALSE(storage.SaveStr("", "v"));
  EXPECT_TRUE(storage.Remove("k"));
  // The first call took the row away, so the second finds nothing to remove and answers false.
  EXPECT_FALSE(storage.Remove("k"));
  EXPECT_THROW(storage.ChangeStorageId(""), std::invalid_argument);
  // SQLite cannot bind a table name as a parameter, so the name has to be checked before it
  // becomes part of a statement.
  EXPECT_THROW(storage.ChangeStorageId("visitor; drop table visitor"), std::invalid_argument);
  EXPECT_THROW(storage.Init("visitor", ""), std::invalid_argument);
}

TEST(SqliteStorageTest, ATableThatLosesItsShapeWhileOpenIsReplacedAtTheNextWrite) {
  TempDir dir;
  SqliteStorage storage;
  storage.Init("visitor", dir.path / "Storage3");
  ASSERT_TRUE(storage.SaveStr("a", "1"));
  ASSERT_TRUE(storage.SaveStr("b", "2"));
  {
    // What a stray write to the schema does: the open connection's next statement finds no column "value".
    RawDb raw(dir.path / "Storage3" / "data.sqlite");
    raw.Exec("PRAGMA writable_schema=ON");
    raw.Exec(
        "update sqlite_master set sql='CREATE TABLE visitor(key Text Unique NOT NULL, valu Text)' "
        "where name='visitor'");
    // A changed schema version makes the open connection read the definition again; otherwise it
    // would go on with the one it has cached.
    raw.Exec("PRAGMA schema_version=1000");
  }
  // The write meets the broken table, has it replaced and still succeeds; the rows stored earlier
  // are carried over, as the loads below show.
  EXPECT_TRUE(storage.SaveStr("c", "3"));
  EXPECT_EQ(storage.Repairs().size(), 1u);
  EXPECT_EQ(storage.LoadStr("a"), "1");
  EXPECT_EQ(storage.LoadStr("b"), "2");
  EXPECT_EQ(storage.LoadStr("c"), "3");
  EXPECT_FALSE(storage.IsHeldInMemory());
}

TEST(SqliteStorageTest, RecordsAreStoredAsPlainJsonAndABadOneLeavesTheStoredText) {
  TempDir dir;
  SqliteStorage storage;
  storage.Init("visitor", dir.path / "Storage3");
  const UserRecord user{7, 123456789012LL, "Mei", {3, 1}};
  ASSERT_TRUE(storage.Save("Service/user.json", user));
  // Unlike LocalStorageUtil, this class stores the JSON text without encrypting it.
  EXPECT_EQ(storage.LoadStr("Service/user.json"), JsonUtil::ToString(user));
  EXPECT_EQ(storage.Load<UserRecord>("Service/user.json"), user);
  EXPECT_FALSE(storage.Save("", user));
  EXPECT_FALSE(storage.Load<UserRecord>("Service/none.json").has_value());

  auto cycle = std::make_shared<Cycle>();
  cycle->next = cycle;
  EXPECT_FALSE(storage.Save("Service/user.json", *cycle));
  cycle->next.reset();
  EXPECT_EQ(storage.Load<UserRecord>("Service/user.json"), user);

  // SaveStr takes text as it is; the fault shows when a record is read from it, which then gives
  // no value and logs an error.
  ASSERT_TRUE(storage.SaveStr("Service/user.json", "{not json"));
  LogCapture log;
  EXPECT_FALSE(storage.Load<UserRecord>("Service/user.json").has_value());
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "DeserializeFromString fail"));
}

}  // namespace
}  // namespace lk
