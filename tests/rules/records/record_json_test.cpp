/*
 * Pins the JSON form of the saved records, by comparing whole texts and by reading them back.
 * Exact comparison fixes field names, order and number forms, so a renamed field fails here before
 * it makes older saves unreadable. Other cases read partial texts to show what the defaults fill
 * in.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/json/json_util.h"
#include "rules/records/model/buff_data.h"
#include "rules/records/model/drink_inventory_data.h"
#include "rules/records/model/guest_data.h"
#include "rules/records/model/prop_data.h"
#include "rules/records/model/record_json.h"
#include "rules/records/model/store_scene_data.h"
#include "tests/rules/records/records_env.h"

namespace lk::test {
namespace {

class RecordJsonTest : public RecordsEnv {};

TEST_F(RecordJsonTest, BoostsAreKeyedByKindNameAndPropsStoreNoViewLink) {
  BuffTotalData buffs;
  // Inserted first but written second, since the map orders its keys. The key is the kind's name,
  // while the type field inside holds its number.
  buffs.buffMap[PropTypeEnum::TREBLE_EARN] = {PropTypeEnum::TREBLE_EARN, 1700000000000, 600000};
  buffs.buffMap[PropTypeEnum::PERMANENT_AUTO_HARVEST] = {PropTypeEnum::PERMANENT_AUTO_HARVEST, 5, BuffData::PERMANENT};
  const std::string text = JsonUtil::ToString(buffs);
  EXPECT_EQ(text, R"({"buffMap":{"PERMANENT_AUTO_HARVEST":{"type":105,"effectiveStartTimeMs":5,"validityTimeMs":-1},)"
                  R"("TREBLE_EARN":{"type":201,"effectiveStartTimeMs":1700000000000,"validityTimeMs":600000}}})");
  const auto back = JsonUtil::ToObject<BuffTotalData>(text);
  ASSERT_TRUE(back.has_value());
  // Started at 1700000000000 with 600000 ms to run, the boost has 300000 ms left after 300000 have
  // passed.
  EXPECT_EQ(back->buffMap.at(PropTypeEnum::TREBLE_EARN).RestTimeMs(1700000300000), 300000);

  PropTotalData props;
  props.ownPropList.push_back({3, 1700000000000, 2, {}});
  EXPECT_EQ(JsonUtil::ToString(props),
            R"({"ownPropList":[{"id":3,"obtainTime":1700000000000,"count":2,"item":null}]})");
}

TEST_F(RecordJsonTest, DiningRecordsReadOverTheirDefaults) {
  const StoreSceneData fresh;
  EXPECT_EQ(JsonUtil::ToString(fresh),
            R"({"storeSceneId":1,"subSceneLockState":{"0":false,"2":false},"subSceneAdCount":{"0":0,"2":0}})");
  // The text names only sub-scene 2. Reading merges into the default map, so the entry for 0 stays
  // false instead of vanishing.
  const auto scene = JsonUtil::ToObject<StoreSceneData>(R"({"storeSceneId": 3, "subSceneLockState": {"2": true}})");
  ASSERT_TRUE(scene.has_value());
  EXPECT_EQ(scene->subSceneLockState, (std::map<int, bool>{{0, false}, {2, true}}));

  GuestTotalData guests;
  GuestData guest;
  guest.id = 2003;
  guest.demandDataList.push_back({ItemTypeEnum::DISH_IN_INVENTORY, 4, "dish_name_4", 12, 2, true});
  guest.guestFlowEnum = GuestFlowEnum::GUEST_WAIT_DISH;
  guests.guestDataList.push_back(guest);
  guests.specialGuestCreatHour = {1, 3};
  const std::string text = JsonUtil::ToString(guests);
  // An absent special guest is written as an explicit null, which must also read back.
  EXPECT_NE(text.find(R"("specialGuestData":null)"), std::string::npos);
  const auto back = JsonUtil::ToObject<GuestTotalData>(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->guestDataList[0].demandDataList[0].name, "dish_name_4");
  EXPECT_EQ(back->guestDataList[0].guestFlowEnum, GuestFlowEnum::GUEST_WAIT_DISH);

  const auto special = JsonUtil::ToObject<GuestTotalData>(
      R"({"specialGuestData": {"id": 2005, "sureTime": 1773114000000, "coinSet": 800, "hourSet": 2, "guestFlow": 4}})");
  ASSERT_TRUE(special.has_value());
  // Stops the test here on null, because the next checks dereference the pointer.
  ASSERT_NE(special->specialGuestData, nullptr);
  // The wait is measured from sureTime to the fixture's fixed clock: 1200000 ms, or 20 minutes.
  EXPECT_EQ(special->specialGuestData->GetWaitTime(), NOON_MS - 1773114000000);
  EXPECT_EQ(special->specialGuestData->guestFlow, SpecialGuestFlow::APPOINT_SURE);
}

}  // namespace
}  // namespace lk::test
