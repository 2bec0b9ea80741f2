// A whole game goes into a snapshot and comes back into the store, all of it or none.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "foundation/storage/local_storage_util.h"
#include "rules/backup/backup_framing.h"
#include "rules/backup/game_data.h"
#include "rules/online/server/server_dtos.h"
#include "rules/proto/GameData.pb.h"
#include "tests/rules/backup/backup_env.h"

namespace lk::test {
namespace {

using nlohmann::ordered_json;

// What a snapshot does not carry: table rows, the level-two build target, a new-highest-level reward, the
// one-click countdown and the special guest's seat time. The game id is checked on its own.
void StripUncarried(ordered_json& json, const std::string& parent = "") {
  // Walks objects and arrays to any depth and changes them in place; plain values stay as they
  // are.
  if (json.is_object()) {
    for (const char* key : {"config", "buildFinishTargetLevel", "rewardCoinForNewHighestLevel", "effectCountDown"}) {
      json.erase(key);
    }
    // Bound to the parent's name because ordinary guests have a seatTime as well, and theirs is
    // carried and must still be compared.
    if (parent == "specialGuestData") {
      json.erase("seatTime");
    }
    if (json.contains("rewardList") && json["rewardList"].is_null()) {
      json["rewardList"] = ordered_json::array();  // the snapshot cannot tell no list from an empty one
    }
    // The restore writes the id of the current login and not the stored one.
    json.erase("gameId");
    // All erasing at this level is done before the loop. Members of an ordered_json lie in a
    // vector, so erasing one during the walk would invalidate the iterator.
    for (auto it = json.begin(); it != json.end(); ++it) {
      StripUncarried(it.value(), it.key());
    }
  } else if (json.is_array()) {
    for (auto& element : json) {
      // Elements have no key of their own, so they are given the name of the list that holds them.
      StripUncarried(element, parent);
    }
  }
}

std::string Carried(const std::string& text) {
  ordered_json json = ordered_json::parse(text);
  StripUncarried(json);
  return json.dump();
}

// Plays a game that fills as many documents as possible with values other than the defaults, and
// turns it into the kind of answer the server would give.
class BackupRoundTripTest : public BackupEnv {
 protected:
  // Level 5 with coins and diamonds, dishes on the board, stock, materials, props, boosts, guests with orders, an
  // appointment, a paid order, a finished special exploration with a nested gift bag, and task progress.
  void PlayARichGame() {
    // Reaches level 5. Each of the four levels gained also pays 10 coins, which show up again in
    // the total after the restart.
    game->userSvr.IncreaseExp(450);
    game->userSvr.IncreaseCoin(5000);
    game->userSvr.IncreaseDiamond(30, false);
    // The arguments start with tile, dish id and level: tile 0 gets dish 1 at level 3, as the
    // checks after the restart confirm.
    PlaceDish(0, 1, 3, 2);
    PlaceDish(1, 2, 1, 0);
    // Set to something other than 1 on purpose: the snapshot drops this target, and the restored
    // dish must show 1.
    PlaceDish(2, 1, 2, 1)->buildFinishTargetLevel = 2;
    game->dishSvr.IncreaseInventory(1, 7);
    game->dishSvr.IncreaseInventory(2, 3);
    game->drinkSvr.IncreaseInventory(13, 2);
    game->materialSvr.Increase(1, 4);
    game->formulaSvr.Increase(31, 1);
    game->propSvr.IncreaseProp(PropData{1, nowMs, 2, {}});
    game->buffSvr.AddBuffWithMerge(BuffData{PropTypeEnum::DOUBLE_EARN, nowMs, 1800000});
    // A permanent boost beside a timed one, so that both kinds of duration make the trip.
    game->buffSvr.AddBuffWithMerge(BuffData{PropTypeEnum::PERMANENT_AUTO_HARVEST, nowMs, BuffData::PERMANENT});
    game->bankSvr.SaveBankDataById(1, nowMs - HOUR);
    TradeOrderDTO order;
    order.id = "order-1";
    order.title = "钻石";
    order.state = 1;
    order.productId = 3;
    order.productDetail = R"({"id":3})";
    order.totalAmount = 600;
    order.realPayAmount = 600;
    order.createTimestampSec = nowMs / 1000;
    game->tradeOrderSvr.SaveTradeOrder(order);  // with no description

    // The changes below go straight into the service's own data through this reference and set no
    // save mark. They reach the store because SaveEverything marks every service first.
    GuestTotalData& guests = game->guestSvr.GetGuestTotalData();
    GuestData guest;
    guest.id = 3;
    guest.seatIdx = 5;
    guest.demandDataList.push_back(DemandData{ItemTypeEnum::DISH_IN_INVENTORY, 1, "", 10, 2, true});
    guest.guestAniEnum = GuestAniEnum::SIT;
    guest.guestFlowEnum = GuestFlowEnum::GUEST_WAIT_DISH;
    guest.seatTime = 4000;
    guests.guestDataList.push_back(guest);
    guests.specialGuestCreatHour = {1, 3};
    auto special = std::make_shared<SpecialGuestData>();
    special->id = 9;
    special->demandDataList.push_back(DemandData{ItemTypeEnum::DISH_IN_INVENTORY, 2, "dish_2", 20, 1, false});
    special->sureTime = nowMs - MINUTE;
    special->coinSet = 800;
    special->hourSet = 2;
    special->guestFlow = SpecialGuestFlow::APPOINT_SURE;
    // Not carried by the snapshot. Being non-zero, it makes the loss visible: after the restore it
    // reads 0.
    special->seatTime = 777;
    guests.specialGuestData = special;

    ExploreAreaData area(1, ExploreAreaStatusEnum::FINISHED, ExploreAreaTypeEnum::SPECIAL, nowMs - HOUR, true);
    ItemConfig bag;
    bag.type = ItemTypeEnum::GIFT_BAG;
    bag.id = 4;
    bag.number = 1;
    // The bag holds a list of its own, so the snapshot has to follow rewards inside a reward.
    bag.itemList = std::make_shared<std::vector<ItemConfig>>(
        std::vector<ItemConfig>{ItemConfig{ItemTypeEnum::COIN, 0, 100, 0, 0, nullptr},
                                ItemConfig{ItemTypeEnum::BUFF, 1, 1, 0, 600000, nullptr}});
    area.rewardList = std::vector<ItemConfig>{bag};
    game->exploreSvr.GetExploreData().exploreAreaDataList.push_back(area);
    game->exploreSvr.GetExploreData().notGetFormulaNumber = 2;
    game->oneClickMergeSvr.GetOneClickMergeData().effectCountTotal = 2;
    game->oneClickMergeSvr.GetOneClickMergeData().lastEffectStarTime = nowMs - MINUTE;
    game->storeSceneSvr.GetStoreSceneData().subSceneLockState[0] = true;
    game->storeSceneSvr.GetStoreSceneData().subSceneAdCount[2] = 1;
    game->achievementSvr.GetOrCreateDishAchievementValueData(1).orderNumber = 6;
    game->achievementSvr.GetOrCreateGuestAchievementValueData(3).settleNumber = 4;
    game->achievementSvr.GetExchangeAchievementValueData().exchangeNumber = 1;
    game->achievementSvr.GetExploreAchievementValueData().exploreNumber = 5;
    game->commonSvr.SetShopLastAutoRefreshTime(nowMs - MINUTE);
    TickSeconds(3);
  }

  // Reads the running game and not the store. The length is that of the serialized message in
  // bytes, not of the encoded text, which is longer.
  UserBackupDataDTO Snapshot() {
    const auto message = backup->ConvertDataToMessage();
    UserBackupDataDTO dto;
    dto.data = BackupFraming::EncodeMessageString(*message);
    dto.length = static_cast<int>(message->ByteSizeLong());
    return dto;
  }
};

TEST_F(BackupRoundTripTest, ARichGameComesBackDocumentForDocumentAndPlaysOnAfterARestart) {
  Start();
  PlayARichGame();
  const UserBackupDataDTO dto = Snapshot();
  SaveEverything();  // after the snapshot, which sorts the trader's slots and the studies as it reads them
  const std::vector<std::string> before = CarriedDocuments();
  // The mall document is not part of a backup, so it is kept aside here and compared on its own at
  // the end.
  const std::string mallBefore = Stored(std::string(SvrSavePathConfig::MALL));

  // Clears every service document, so that whatever is found afterwards was written by the
  // restore. Only the mall document is put back, to show that the restore leaves it alone.
  LocalStorageUtil::RemovePrefix("Service/");
  LocalStorageUtil::SaveStr(std::string(SvrSavePathConfig::MALL), mallBefore);
  ASSERT_TRUE(backup->DoRecoveryData(dto));
  EXPECT_TRUE(reports.empty());
  const std::vector<std::string> after = CarriedDocuments();
  // Asserted before the loop, which uses the same index for both lists.
  ASSERT_EQ(after.size(), 29u);
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(Carried(after[i]), Carried(before[i])) << i;
  }
  // The token is not carried and was cleared above, so it must still be missing.
  EXPECT_EQ(Stored(std::string(SvrSavePathConfig::AUTH_TOKEN)), "<none>");
  EXPECT_EQ(ordered_json::parse(Stored(std::string(SvrSavePathConfig::USER)))["gameId"], "login-id");

  // Until here only the store was restored, while the old game was still in memory. The restart
  // builds the services from the restored documents, and the checks below read those.
  Restart();
  EXPECT_EQ(game->userSvr.GetLevel(), 5);
  EXPECT_EQ(game->userSvr.GetCoin(), 7000 + 40);  // 2000 to start, 5000 given, 10 for each level reached
  EXPECT_EQ(game->userSvr.GetDiamond(), 30);
  EXPECT_FALSE(game->timeFilterSvr.IsFirstTimePlay());
  const auto& board = game->tileSvr.GetMergeTileList();
  ASSERT_NE(board[0]->dishData, nullptr);
  EXPECT_EQ(board[0]->dishData->level, 3);
  // Compares addresses: the table row is not in the snapshot, so the loaded dish must point to the
  // row of the config table again.
  EXPECT_EQ(&board[0]->dishData->Config(), game->dishConfigMgr.Get(1));
  EXPECT_EQ(board[2]->dishData->buildFinishTargetLevel, 1);
  EXPECT_EQ(board[4]->slaveList.size(), 3u);  // the blocks are linked again on loading
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(1), 7);
  EXPECT_EQ(game->guestSvr.GetCurSpecialGuestData()->coinSet, 800);
  EXPECT_EQ(game->guestSvr.GetCurSpecialGuestData()->seatTime, 0);
  EXPECT_EQ(game->tradeOrderSvr.GetTradeOrderDataList().at(0).title, "钻石");
  EXPECT_EQ(game->propSvr.GetAllProp().at(0).count, 2);
  EXPECT_EQ(game->buffSvr.GetBuffTotalData().buffMap.size(), 2u);
  EXPECT_EQ(Stored(std::string(SvrSavePathConfig::MALL)), mallBefore);
}

// The restore refuses before writing anything; each refusal is reported once.
TEST_F(BackupRoundTripTest, ABackupThatCannotBeUsedLeavesEveryDocumentAsItWas) {
  Start();
  PlayARichGame();
  SaveEverything();
  const std::vector<std::string> before = CarriedDocuments();
  // Wraps a well-formed message with the correct length, so that the last two cases can only be
  // refused for what the message lacks.
  auto framed = [](const std::function<void(ProtoPackage::GameDataMessage&)>& fill) {
    ProtoPackage::GameDataMessage message;
    fill(message);
    UserBackupDataDTO dto;
    dto.data = BackupFraming::EncodeMessageString(message);
    dto.length = static_cast<int>(message.ByteSizeLong());
    return dto;
  };
  UserBackupDataDTO notBase64;
  notBase64.data = "%%%not-base64";
  UserBackupDataDTO garbage;
  garbage.data = "AAAA";  // three zero bytes: tag 0 is not a field
  struct Case {
    const char* name;
    UserBackupDataDTO dto;
  };
  // The cases go from the outside in: text that does not decode, no text, bytes that do not parse,
  // and two readable snapshots each missing a needed part.
  const std::vector<Case> cases = {
      {"not base64", notBase64},
      {"empty data", UserBackupDataDTO{}},
      {"not a snapshot", garbage},
      {"no player", framed([](auto& m) { m.mutable_timefilterdata(); })},
      {"no play time", framed([](auto& m) { m.mutable_userdata()->set_level(30); })},
  };
  for (const Case& c : cases) {
    // Cleared for each case, because the comparison below wants exactly one report per refusal.
    reports.clear();
    EXPECT_FALSE(backup->DoRecoveryData(c.dto)) << c.name;
    EXPECT_EQ(reports, std::vector<std::string>{"backupDataRecoverySvr/doRecoveryData"}) << c.name;
    EXPECT_EQ(CarriedDocuments(), before) << c.name;
  }
  reports.clear();
  // No answer means there is nothing to restore. This is no failure, so there is no report and no
  // change.
  backup->RecoveryNewestBackupDataIfNeed(nullptr);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(CarriedDocuments(), before);
}

TEST_F(BackupRoundTripTest, AWriteThatFailsAmongTheDocumentsWritesNoneOfThem) {
  Start();
  PlayARichGame();
  const UserBackupDataDTO dto = Snapshot();
  // Makes the stored game differ from the snapshot. Otherwise a restore that wrote some documents
  // and then failed could leave the same text behind and go unnoticed.
  game->userSvr.IncreaseCoin(1);
  SaveEverything();
  const std::vector<std::string> before = CarriedDocuments();
  // The store's file refuses the last of the 29 documents.
  sqlite3* db = nullptr;
  // A second connection to the store's own file. The trigger becomes part of the database, so it
  // also applies to writes made through the store's connection.
  ASSERT_EQ(sqlite3_open((dir.path / "data" / "Storage3" / "data.sqlite").c_str(), &db), SQLITE_OK);
  // RAISE(ABORT) undoes only the failing statement. The documents written before it disappear only
  // if the whole restore is one transaction that is rolled back.
  const char* trigger =
      "CREATE TRIGGER refuse_buff BEFORE INSERT ON visitor WHEN NEW.key = 'Service/buff.json' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;";
  ASSERT_EQ(sqlite3_exec(db, trigger, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  // Closed before the restore, so that this connection cannot hold a lock on the file.
  sqlite3_close(db);

  EXPECT_FALSE(backup->DoRecoveryData(dto));
  EXPECT_EQ(reports, std::vector<std::string>{"backupDataRecoverySvr/doRecoveryData"});
  EXPECT_EQ(CarriedDocuments(), before);
}

TEST_F(BackupRoundTripTest, AMissingElementStopsTheUploadWithAReport) {
  Start();
  game->tileSvr.GetMergeTileList();
  // The service hands its list out as const. The cast lets the test put in a null tile, which the
  // conversion to a message has to refuse.
  auto& board = const_cast<std::vector<std::shared_ptr<MergeTileData>>&>(game->tileSvr.GetMergeTileList());
  board.push_back(nullptr);
  backup->BackupAllDataToServer();
  // Taken out again before the tear-down, so that no later code meets the null tile.
  board.pop_back();
  EXPECT_EQ(reports, std::vector<std::string>{"backupDataRecoverySvr/backupAllDataToServer"});
}

}  // namespace
}  // namespace lk::test
