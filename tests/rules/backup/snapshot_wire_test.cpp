// The snapshot's bytes on the wire, its parsing limits, and the record form it reads back into.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/localization/language_enum.h"
#include "rules/backup/backup_framing.h"
#include "rules/backup/game_data.h"
#include "rules/backup/redeem_reward_encoder.h"
#include "rules/proto/GameData.pb.h"
#include "rules/proto/RedeemCodeRewardData.pb.h"

namespace lk {
namespace {

namespace pb = ProtoPackage;

// Fixes the protobuf form of a game snapshot byte by byte, then follows it through text framing,
// length checks and conversion into GameData records. Bytes spells out the expected wire data,
// which the first and last tests compare with real output. The conversion tests fill a message by
// hand and look at what the records keep, drop or default. The last test covers a separate
// message, the redeem reward built from a JSON list.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) {
    // Values above 127 do not fit a signed char, so the cast keeps their bit pattern, which is
    // what the comparison needs.
    out.push_back(static_cast<char>(v));
  }
  return out;
}

// Each case fills one message, compares its bytes and reads them back. The bytes are a contract
// with whoever else reads or stores snapshots: a changed field number or type fails here even if
// writing and reading still agree with each other.
TEST(SnapshotWireTest, FieldsTravelWithTheirNumbersTypesAndPresence) {
  struct Case {
    const char* name;
    std::function<void(pb::GameDataMessage&)> fill;
    std::string bytes;
  };
  // Protobuf widens a negative int32 or enum to 64 bits before writing it as a varint, so -1 takes
  // ten bytes and not five.
  const std::string minusOne = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
  // At most one entry goes into a map field, because protobuf promises no order for map entries
  // and the bytes could not be compared otherwise.
  const std::vector<Case> cases = {
      {"nothing set", [](pb::GameDataMessage&) {}, ""},
      {"a default player record stays present", [](pb::GameDataMessage& m) { m.mutable_userdata(); },
       Bytes({0x62, 0x00})},
      {"a field above 15 takes a two-byte tag", [](pb::GameDataMessage& m) { m.mutable_oneclickmergedata(); },
       Bytes({0x82, 0x01, 0x00})},
      {"int lists are packed",
       [](pb::GameDataMessage& m) {
         m.add_unlockdishidlist(3);
         m.add_unlockdishidlist(300);
       },
       Bytes({0x3A, 0x03, 0x03, 0xAC, 0x02})},
      {"the unset language is written",
       [](pb::GameDataMessage& m) { m.mutable_userdata()->set_languageenum(pb::LANGUAGE_UNKNOWN); },
       Bytes({0x62, 0x0B, 0x50}) + minusOne},
      {"treble earnings as a boost",
       [](pb::GameDataMessage& m) { (*m.mutable_bufftotaldata()->mutable_buffmap())[201].set_type(pb::TREBLE_EARN); },
       Bytes({0xF2, 0x01, 0x0A, 0x0A, 0x08, 0x08, 0xC9, 0x01, 0x12, 0x03, 0x08, 0xC9, 0x01})},
      {"a locked tile's state",
       [](pb::GameDataMessage& m) { m.add_mergetiledatalist()->set_state(pb::TILE_STATE_LOCK_NOT_OPEN); },
       Bytes({0x12, 0x02, 0x10, 0x01})},
      {"a gift bag item kind beyond the enum",
       [](pb::GameDataMessage& m) {
         // The number 20 has no name in the enum. It must survive writing and reading as it is and
         // not fall back to a default.
         m.mutable_exploredata()->add_exploreareadatalist()->add_rewardlist()->set_type(
             static_cast<pb::ItemTypeEnum>(20));
       },
       Bytes({0xA2, 0x01, 0x06, 0x22, 0x04, 0x32, 0x02, 0x08, 0x14})},
  };
  for (const Case& c : cases) {
    pb::GameDataMessage message;
    c.fill(message);
    const std::string wire = message.SerializeAsString();
    EXPECT_EQ(wire, c.bytes) << c.name;
    EXPECT_EQ(message.ByteSizeLong(), wire.size()) << c.name;
    pb::GameDataMessage back;
    ASSERT_TRUE(back.ParseFromString(wire)) << c.name;
    EXPECT_EQ(back.SerializeAsString(), wire) << c.name;
  }
  pb::GameDataMessage unpacked;
  // The same numbers, 3 and 300, sent one by one instead of packed. A parser has to accept both
  // forms.
  ASSERT_TRUE(unpacked.ParseFromString(Bytes({0x38, 0x03, 0x38, 0xAC, 0x02})));
  EXPECT_EQ(std::vector<int>(unpacked.unlockdishidlist().begin(), unpacked.unlockdishidlist().end()),
            (std::vector<int>{3, 300}));
  pb::GameDataMessage defaultUser;
  ASSERT_TRUE(defaultUser.ParseFromString(Bytes({0x62, 0x00})));
  // An empty record that was sent differs from one that was not: has_userdata is true although
  // none of its fields is set.
  EXPECT_TRUE(defaultUser.has_userdata());
  EXPECT_FALSE(defaultUser.has_timefilterdata());
  pb::GameDataMessage language;
  ASSERT_TRUE(language.ParseFromString(Bytes({0x62, 0x0B, 0x50}) + minusOne));
  // The unset language is -1, not 0, so it must be written out; left off the wire it would read
  // back as 0.
  EXPECT_EQ(language.userdata().languageenum(), -1);
}

TEST(SnapshotWireTest, FramingEscapesOnceAndParsingRefusesBadLengthsAndBytes) {
  pb::GameDataMessage message;
  message.mutable_userdata()->set_level(7);
  message.add_unlockdishidlist(-258);  // whose base64 holds "+", "/" and padding
  message.add_unlockdishidlist(1);
  const std::string text = BackupFraming::EncodeMessageString(message);
  EXPECT_EQ(text.find_first_of("+/="), std::string::npos) << text;
  // Finding "%2b" also shows that the text was escaped once: a second pass would turn the percent
  // sign into "%25" and give "%252b".
  EXPECT_NE(text.find("%2b"), std::string::npos) << text;
  EXPECT_NE(text.find("%2f"), std::string::npos) << text;
  EXPECT_NE(text.find("%3d"), std::string::npos) << text;
  const std::string bytes = BackupFraming::DecodeMessageString(text);
  EXPECT_EQ(bytes, message.SerializeAsString());

  pb::GameDataMessage back;
  BackupFraming::Parse(bytes, static_cast<long long>(bytes.size()), back);
  EXPECT_EQ(back.userdata().level(), 7);
  // A length below zero or beyond the bytes at hand is refused before it can be used to read
  // outside them.
  for (long long bad : {-1LL, static_cast<long long>(bytes.size()) + 1}) {
    pb::GameDataMessage refused;
    EXPECT_THROW(BackupFraming::Parse(bytes, bad, refused), std::runtime_error) << bad;
  }
  pb::GameDataMessage cut;
  // One byte short is a length within range, but the message is cut inside its last field and
  // cannot be parsed.
  EXPECT_THROW(BackupFraming::Parse(bytes, static_cast<long long>(bytes.size()) - 1, cut), std::runtime_error);
  EXPECT_THROW(BackupFraming::DecodeMessageString("not base64!"), std::runtime_error);

  // The restore's own clamping: 0 or less, or too many, means every byte.
  struct Case {
    long long sent;
    long long parsed;
  };
  // With ten bytes at hand, 0, -5 and 11 all become 10, while 4 and 1 are kept. Parse throws on -5
  // and 11, so the restore needs this step before it.
  for (const Case& c : {Case{0, 10}, Case{-5, 10}, Case{11, 10}, Case{10, 10}, Case{4, 4}, Case{1, 1}}) {
    EXPECT_EQ(BackupFraming::RestoreLength(c.sent, 10), c.parsed) << c.sent;
  }
}

TEST(SnapshotWireTest, AnEmptySnapshotReadsBackAsNoRecordsAndEmptyLists) {
  const GameData data = GameData::ConvertFrom(pb::GameDataMessage());
  // Records that were not sent stay empty instead of being filled with defaults, so code that uses
  // them has to test them first. Lists and maps exist either way and are merely empty.
  EXPECT_FALSE(data.svrLayerCommonData || data.storeSceneData || data.guestTotalData || data.userData ||
               data.timeFilterData || data.authToken || data.oneClickMergeData || data.exploreData ||
               data.exchangeAchievementData || data.exploreAchievementData || data.propTotalData || data.buffTotalData);
  EXPECT_TRUE(data.mergeTileDataList.empty() && data.unlockDishIdList.empty() && data.tableLevelMap.empty() &&
              data.mainAchievementDataMap.empty() && data.tradeOrderDataList.empty());
}

TEST(SnapshotWireTest, TheReaderKeepsWhatTheSnapshotCarriesAndDefaultsTheRest) {
  pb::GameDataMessage m;
  // Set only to show that the reader drops it: the converted data must have no token.
  m.set_authtoken("ignored");
  pb::TileData& tile = *m.add_mergetiledatalist();
  tile.set_id(4);
  tile.set_state(pb::TILE_STATE_SPECIAL_DISH_MASTER_PRODUCING);
  tile.mutable_dishdata()->set_id(100);
  tile.mutable_dishdata()->set_remainbuildms(2147483647);
  // A tile without dish data, which must give a null dishData and not a default dish.
  m.add_mergetiledatalist()->set_id(5);
  pb::SpecialGuestData& guest = *m.mutable_guesttotaldata()->mutable_specialguestdata();
  // The seat time is filled in but not taken over: the record is expected to hold 0, while the
  // sure time, coins and hours are kept.
  guest.set_seattime(99);
  guest.set_creattime(98);
  guest.set_suretime(1000);
  guest.set_coinset(50);
  guest.set_hourset(2);
  guest.set_guestflow(pb::SPECIAL_GUEST_FLOW_APPOINT_SURE);
  guest.add_demanddatalist()->set_name("面");
  m.mutable_storescenedata()->set_storesceneid(2);
  m.mutable_userdata()->set_languageenum(pb::LANGUAGE_UNKNOWN);
  pb::ItemConfig& bag = *m.mutable_exploredata()->add_exploreareadatalist()->add_rewardlist();
  bag.set_type(static_cast<pb::ItemTypeEnum>(20));
  // The bag nests one list in another. Its first entry holds an item with id 9, its second is item
  // 8 with no list of its own.
  bag.add_itemlist()->add_itemlist()->set_id(9);
  bag.add_itemlist()->set_id(8);

  const GameData data = GameData::ConvertFrom(m);
  EXPECT_FALSE(data.authToken);
  ASSERT_EQ(data.mergeTileDataList.size(), 2u);
  const MergeTileData& master = *data.mergeTileDataList[0];
  EXPECT_EQ(master.state, TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING);
  EXPECT_TRUE(master.slaveList.empty());
  ASSERT_NE(master.dishData, nullptr);
  EXPECT_EQ(master.dishData->remainBuildMs, 2147483647);
  // The message above sets neither of these two fields, so the record's own defaults, 1 and 0,
  // must show.
  EXPECT_EQ(master.dishData->buildFinishTargetLevel, 1);
  EXPECT_EQ(master.dishData->rewardCoinForNewHighestLevel, 0);
  EXPECT_EQ(data.mergeTileDataList[1]->dishData, nullptr);
  const SpecialGuestData& special = *data.guestTotalData->specialGuestData;
  EXPECT_EQ(special.seatTime, 0);
  EXPECT_EQ(special.sureTime, 1000);
  EXPECT_EQ(special.coinSet, 50);
  EXPECT_EQ(special.hourSet, 2);
  EXPECT_EQ(special.guestFlow, SpecialGuestFlow::APPOINT_SURE);
  EXPECT_EQ(special.demandDataList.at(0).name, "面");
  EXPECT_TRUE(data.storeSceneData->subSceneLockState.empty());  // not the record's default side rooms
  EXPECT_TRUE(data.storeSceneData->subSceneAdCount.empty());
  EXPECT_EQ(data.userData->languageEnum, LanguageEnum::UNKNOWN);
  const ItemConfig& item = data.exploreData->exploreAreaDataList.at(0).rewardList->at(0);
  EXPECT_EQ(static_cast<int>(item.type), 20);
  // Both assertions end the test on failure, since the lines after them dereference the list and
  // index two entries.
  ASSERT_NE(item.itemList, nullptr);
  ASSERT_EQ(item.itemList->size(), 2u);
  EXPECT_EQ(item.itemList->at(0).itemList->at(0).id, 9);
  EXPECT_EQ(item.itemList->at(1).itemList, nullptr);  // no nested list where none was sent

  pb::GameDataMessage noGuest;
  noGuest.mutable_guesttotaldata()->add_guestdatalist();
  pb::GameDataMessage reread;
  // Sent over the wire and back, so the missing special guest is tested as a receiver sees it; the
  // record then has a null pointer.
  ASSERT_TRUE(reread.ParseFromString(noGuest.SerializeAsString()));
  EXPECT_FALSE(reread.guesttotaldata().has_specialguestdata());
  EXPECT_EQ(GameData::ConvertFrom(reread).guestTotalData->specialGuestData, nullptr);
}

// The map keys, 1 and 7, differ, but both entries have the same type. Boosts are told apart by
// type, so the conversion throws instead of letting one replace the other.
TEST(SnapshotWireTest, TwoBoostsOfOneTypeAreRefused) {
  pb::GameDataMessage m;
  (*m.mutable_bufftotaldata()->mutable_buffmap())[1].set_type(pb::DOUBLE_EARN);
  (*m.mutable_bufftotaldata()->mutable_buffmap())[7].set_type(pb::DOUBLE_EARN);
  EXPECT_THROW(GameData::ConvertFrom(m), std::runtime_error);
}

TEST(SnapshotWireTest, ARedeemRewardIsEncodedFromTheServersItemList) {
  const std::string bytes = EncodeRedeemReward(R"([{"id": 5, "type": 22, "number": 1}, {"id": 0, "type": 0,
      "number": 100}])",
                                               0);
  // Zero values are left out of the wire form: the second item has id 0 and type 0, so only its
  // number, 100, is written. The timestamp of 0 is missing for the same reason.
  EXPECT_EQ(bytes, Bytes({0x12, 0x06, 0x08, 0x05, 0x10, 0x16, 0x18, 0x01, 0x12, 0x02, 0x18, 0x64}));
  pb::RewardsMessage back;
  ASSERT_TRUE(back.ParseFromString(EncodeRedeemReward("[]", 1767000000000)));
  // The timestamp is far beyond 32 bits, so it shows that the field and the encoder keep 64.
  EXPECT_EQ(back.servertimestamp(), 1767000000000);
  EXPECT_EQ(back.rewardslist_size(), 0);
  EXPECT_EQ(EncodeRedeemReward("[]", 0), "");
  // The reward text must be a JSON list; a single object is refused even though it looks like one
  // item.
  EXPECT_THROW(EncodeRedeemReward("{\"id\": 1}", 0), std::runtime_error);
}

}  // namespace
}  // namespace lk
