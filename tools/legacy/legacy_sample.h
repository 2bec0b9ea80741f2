#pragma once

// Writes a saved game of the earlier release into a database of its shape: table `data`, key and value texts, each
// value a message's bytes in base64 inside a JSON string. The sample game uses ids of our own tables: a level-8
// player in the second restaurant with dishes on the board and the belt, stock, recipes, materials, studies,
// expeditions and achievements. The sample tool and the tests both write their databases through this.

#include <google/protobuf/message.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/storage/base64_util.h"
#include "rules/proto/ClientData.pb.h"

namespace lk::legacy_sample {

// One row of the earlier database; a value of nothing is stored as null.
using Row = std::pair<std::string, std::optional<std::string>>;

// The five messages of one earlier save.
struct Save {
  clientpackage::UserInfoMessage userInfo;
  clientpackage::UserAccountMessage userAccount;
  clientpackage::UserDataMessage userData;
  clientpackage::UserTileDataMessage userTileData;
  clientpackage::UserAchievementMessage userAchievement;
};

// A message as the earlier release stored it: base64, as a JSON string unless `quoted` is false.
inline std::string Encode(const google::protobuf::Message& message, bool quoted = true) {
  const std::string text = Base64Util::Encode(message.SerializeAsString());
  return quoted ? "\"" + text + "\"" : text;
}

// The five rows, in the order the earlier release wrote them.
inline std::vector<Row> Rows(const Save& save, bool quoted = true) {
  return {{"UserInfo", Encode(save.userInfo, quoted)},
          {"UserAccount", Encode(save.userAccount, quoted)},
          {"UserData", Encode(save.userData, quoted)},
          {"UserTileData", Encode(save.userTileData, quoted)},
          {"UserAchievement", Encode(save.userAchievement, quoted)}};
}

// Writes a new database file with the rows; an existing file is replaced.
inline void WriteDb(const std::filesystem::path& path, const std::vector<Row>& rows) {
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot create " + path.string());
  }
  auto fail = [db](const std::string& what) {
    const std::string message = what + ": " + sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error(message);
  };
  if (sqlite3_exec(db, "create table data(key text, value text);", nullptr, nullptr, nullptr) != SQLITE_OK) {
    fail("create table");
  }
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db, "insert into data values(?1, ?2);", -1, &insert, nullptr) != SQLITE_OK) {
    fail("prepare");
  }
  for (const auto& [key, value] : rows) {
    sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      sqlite3_bind_text(insert, 2, value->c_str(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_null(insert, 2);
    }
    if (sqlite3_step(insert) != SQLITE_DONE) {
      sqlite3_finalize(insert);
      fail("insert " + key);
    }
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

// The values stored under `key`, in row order.
inline std::vector<std::optional<std::string>> ReadValues(const std::filesystem::path& path, const std::string& key) {
  std::vector<std::optional<std::string>> values;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + path.string());
  }
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "select value from data where key = ?1 order by rowid;", -1, &select, nullptr);
  sqlite3_bind_text(select, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  while (sqlite3_step(select) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    values.push_back(text != nullptr ? std::optional<std::string>(text) : std::nullopt);
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return values;
}

template <class Entries, class Value>
void Put(Entries* entries, const std::string& key, Value value) {
  auto* entry = entries->Add();
  entry->set_key(key);
  if constexpr (std::is_same_v<Value, bool> || std::is_integral_v<Value>) {
    entry->set_value(value);
  } else {
    *entry->mutable_value() = std::move(value);
  }
}

inline clientpackage::TileMessage Tile(int type, bool unlock, int dishId = 0, int dishLevel = 0, int nowNumber = 0) {
  clientpackage::TileMessage tile;
  tile.set_type(type);
  tile.set_unlock(unlock);
  tile.set_dishid(dishId);
  tile.set_dishlevel(dishLevel);
  tile.set_nownumber(nowNumber);
  tile.set_countdown(1500);
  constexpr int BUILDING = 4;
  tile.set_buildtime(type == BUILDING ? 2500 : 0);
  return tile;
}

// The sample game, from the ids of our own tables.
inline Save Sample() {
  constexpr int NOT_OPEN = 0;
  constexpr int CAN_UNLOCK = 2;
  constexpr int UNLOCK = 3;
  constexpr int BUILDING = 4;
  constexpr int NORMAL_DISH = 6;
  Save save;
  save.userInfo.set_uid("earlier-player-8");
  save.userInfo.set_nickname("Mei");

  clientpackage::UserAccountMessage& account = save.userAccount;
  account.set_level(8);
  account.set_exp(120);
  account.set_money(123456);
  account.set_diamond(345);
  account.set_totalearn(9'876'543'210);
  account.set_onlinetotaltime(7200);
  account.set_currentachievementid(2);  // its restaurant is scene 2
  account.set_channel("legacy");
  account.set_createtimestamp(1'700'000'000'000);

  clientpackage::UserDataMessage& data = save.userData;
  Put(data.mutable_formulawarehousemap(), "1", 1);
  Put(data.mutable_dishwarehousemap(), "0", 25);
  Put(data.mutable_dishwarehousemap(), "1", 12);
  Put(data.mutable_dishwarehousemap(), "3", 7);
  Put(data.mutable_materialwarehousemap(), "1", 5);
  Put(data.mutable_materialwarehousemap(), "2", 3);
  data.set_shopunlocknumber(3);
  Put(data.mutable_businessskilllevelmap(), "0", 2);
  Put(data.mutable_businessskilllevelmap(), "1", 1);
  Put(data.mutable_unlocksubscenemap(), "0", true);
  clientpackage::AreaMessage done;
  done.set_status(clientpackage::DONE);
  done.set_starttime(1'700'000'000'000);
  Put(data.mutable_areas(), "0", done);

  // The tiles the table opens by level 8, most of them bought, with dishes of the first eight.
  clientpackage::UserTileDataMessage& tiles = save.userTileData;
  const std::vector<clientpackage::TileMessage> board = {Tile(NORMAL_DISH, true, 0, 4, 6),
                                                         Tile(NORMAL_DISH, true, 1, 3, 4),
                                                         Tile(NORMAL_DISH, true, 2, 2, 1),
                                                         Tile(NORMAL_DISH, true, 0, 3),
                                                         Tile(NORMAL_DISH, true, 4, 1),
                                                         Tile(BUILDING, true, 5, 0),
                                                         Tile(NOT_OPEN, false),
                                                         Tile(CAN_UNLOCK, false),
                                                         Tile(NORMAL_DISH, true, 3, 2, 2),
                                                         Tile(UNLOCK, true),
                                                         Tile(NORMAL_DISH, true, 6, 1),
                                                         Tile(NOT_OPEN, false),
                                                         Tile(NOT_OPEN, false),
                                                         Tile(NOT_OPEN, false),
                                                         Tile(NOT_OPEN, false),
                                                         Tile(NOT_OPEN, false),
                                                         Tile(NOT_OPEN, false),
                                                         Tile(NOT_OPEN, false)};
  for (const auto& tile : board) {
    *tiles.add_mergetiledata() = tile;
  }
  *tiles.add_conveyorbelttiledata() = Tile(NORMAL_DISH, true, 1, 2);
  *tiles.add_conveyorbelttiledata() = Tile(UNLOCK, true);
  *tiles.add_conveyorbelttiledata() = Tile(CAN_UNLOCK, false);

  clientpackage::UserAchievementMessage& achievement = save.userAchievement;
  clientpackage::AchievementMessage first;
  first.set_id(1);
  first.set_status(clientpackage::RECEIVED);
  first.set_reachedtimestamp(1'700'000'100'000);
  Put(achievement.mutable_achievementmap(), "1", first);
  clientpackage::AchievementMessage second;
  second.set_id(2);
  second.set_status(clientpackage::UNFINISH);
  second.set_currentprogress(1);
  clientpackage::TaskMessage task;
  task.set_id(201);
  task.set_currentprogress(10);
  task.set_status(clientpackage::RECEIVED);
  Put(second.mutable_finishtasks(), "201", task);
  task.set_id(202);
  task.set_currentprogress(1);
  task.set_status(clientpackage::UNFINISH);
  Put(second.mutable_finishtasks(), "202", task);
  Put(achievement.mutable_achievementmap(), "2", second);
  for (int id = 0; id < 8; ++id) {
    clientpackage::DishAchievementMessage dish;
    dish.set_id(id);
    dish.set_unlock(true);
    dish.set_maxlevel(id < 3 ? 4 - id : 2);
    dish.add_leveltonumber(10 - id);
    dish.add_leveltonumber(5);
    dish.set_buynumber(10 - id);
    dish.set_gainnumber(40);
    Put(achievement.mutable_dishachievementvaluemap(), std::to_string(id), dish);
  }
  clientpackage::GuestAchievementMessage guest;
  guest.set_id(2000);
  guest.set_settlenumber(33);
  Put(achievement.mutable_guestachievementvaluemap(), "2000", guest);
  achievement.mutable_exchangeachiementvalue()->set_exchangenumber(4);
  achievement.mutable_exploreachievementvalue()->set_explorenumber(3);
  achievement.mutable_exploreachievementvalue()->set_gainnewdishformulanumber(1);
  return save;
}

}  // namespace lk::legacy_sample
