#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lk {

// One prepared statement with bound parameters; parameters are numbered from 1, columns from 0.
class SqlStatement {
 public:
  SqlStatement(sqlite3* db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  SqlStatement& Bind(int index, std::string_view text);
  SqlStatement& Bind(int index, std::int64_t value);
  // True while there is a row to read; false when done. Throws on an error.
  bool Step();
  std::string Text(int column) const;
  std::int64_t Int(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* db;
  sqlite3_stmt* statement = nullptr;
};

// The stand-in server's own SQLite file: one connection, WAL, with its tables made on first open.
class StandinDatabase {
 public:
  explicit StandinDatabase(const std::filesystem::path& file);
  ~StandinDatabase();
  StandinDatabase(const StandinDatabase&) = delete;
  StandinDatabase& operator=(const StandinDatabase&) = delete;

  void Exec(std::string_view sql);
  SqlStatement Prepare(std::string_view sql);
  std::int64_t LastInsertId() const;
  int Changes() const;

 private:
  sqlite3* db = nullptr;
};

// A transaction that rolls back unless committed.
class SqlTransaction {
 public:
  explicit SqlTransaction(StandinDatabase& database);
  ~SqlTransaction();
  void Commit();

 private:
  StandinDatabase& database;
  bool done = false;
};

}  // namespace lk
