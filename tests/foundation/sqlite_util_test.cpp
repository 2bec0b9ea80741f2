/*
 * Runs SqliteUtil against database files prepared with plain sqlite3 calls, first in the default
 * read-only mode and then in READ_WRITE. Failures take two forms: OpenDb answers false for a file
 * it cannot use, while a bad statement or a closed connection throws SqliteError.
 */
#include "foundation/storage/sqlite_util.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "foundation/storage/sqlite_mgr.h"
#include "tests/foundation/temp_dir.h"

namespace lk {
namespace {

TEST(SqliteUtilTest, ReadsRowsOfAnotherDatabaseWithoutChangingIt) {
  TempDir dir;
  const auto file = dir.path / "old.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "create table data(id integer, blob blob, note text); insert into data values(7, x'00ff', null);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);

  SqliteUtil util;
  EXPECT_FALSE(util.OpenDb(dir.path / "missing.db"));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "missing.db"));
  TempDir::Write(dir.path / "garbage.db", "not a database at all, not even close");
  EXPECT_FALSE(util.OpenDb(dir.path / "garbage.db"));

  ASSERT_TRUE(util.OpenDb(file));
  SqliteReader reader = util.ExecuteSql("select id, blob, note from data");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.FieldCount(), 3);
  EXPECT_EQ(reader.GetName(1), "blob");
  EXPECT_EQ(reader.GetInt64(0), 7);
  // The length is given because the blob starts with a zero byte, at which a C string would end.
  EXPECT_EQ(reader.GetBytes(1), std::string("\0\xff", 2));
  EXPECT_TRUE(reader.IsNull(2));
  EXPECT_FALSE(reader.GetText(2).has_value());
  // Three columns have the indices 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(reader.GetInt64(3), std::out_of_range);
  EXPECT_FALSE(reader.Read());
  EXPECT_THROW(util.ExecuteSql("select * from nowhere"), SqliteError);
  // SQLite prepares a write on a read-only connection and refuses it when it is stepped, hence the
  // call to Read.
  EXPECT_THROW(util.ExecuteSql("delete from data").Read(), SqliteError);  // read-only
  util.CloseDb();
  // Closing a second time must do no harm.
  util.CloseDb();
  EXPECT_THROW(util.ExecuteSql("select 1"), SqliteError);
}

TEST(SqliteUtilTest, WritesOnlyWhenAskedAndNeverCreatesTheFile) {
  TempDir dir;
  const auto file = dir.path / "old.db";
  // Even the writing mode opens existing files only.
  EXPECT_FALSE(SqliteUtil().OpenDb(file, SqliteUtil::OpenMode::READ_WRITE));
  EXPECT_FALSE(std::filesystem::exists(file));

  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "create table data(key text, value text);", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  SqliteUtil util;
  ASSERT_TRUE(util.OpenDb(file, SqliteUtil::OpenMode::READ_WRITE));
  // A bound text stays a value, whatever quotes it holds.
  const std::string odd = "it's'); drop table data; --";
  // An insert gives no rows, so Read answers false; the query below shows that the row was
  // written.
  EXPECT_FALSE(util.ExecuteSql("insert into data values(?1, ?2)", {odd, "v"}).Read());
  SqliteReader reader = util.ExecuteSql("select value from data where key = ?1", {odd});
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.GetText(0), "v");
  reader.Close();
  EXPECT_THROW(util.ExecuteSql("select ?1", {"a", "b"}), SqliteError);  // more texts than parameters
}

}  // namespace
}  // namespace lk
