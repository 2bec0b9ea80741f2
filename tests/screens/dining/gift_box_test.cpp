#include <gtest/gtest.h>

#include "rules/records/config/dish_config.h"
#include "screens/dining/room/mysterious_box.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

class GiftBoxTest : public DiningFixture {
 protected:
  MysteriousBox* Box() {
    Node* found = room->FindDeep("boxHolder");
    for (const auto& child : found->Children()) {
      if (child->ActiveSelf()) {
        return child->GetComponent<MysteriousBox>();
      }
    }
    return nullptr;
  }
};

// Two minutes after the start a box drops onto a drop point; while it is there no other comes, and once its
// award is taken it goes and the next one comes a whole interval later.
TEST_F(GiftBoxTest, DropsAfterTwoMinutesAndGoesWhenTaken) {
  Start();
  Seconds(119);
  EXPECT_FALSE(StoreScene::INSTANCE->MysteriousBoxExist());
  Seconds(2);
  ASSERT_TRUE(StoreScene::INSTANCE->MysteriousBoxExist());
  MysteriousBox* box = Box();
  ASSERT_NE(box, nullptr);
  Seconds(10);
  const glm::vec3 at = box->GetNode().LocalPosition();
  bool onPoint = false;
  for (const auto& point : room->FindDeep("boxPoints")->Children()) {
    onPoint = onPoint || glm::distance(glm::vec2(point->LocalPosition()), glm::vec2(at)) < 1.0f;
  }
  EXPECT_TRUE(onPoint) << "it lands on a drop point";
  Shot("gift_box");
  Seconds(300);
  EXPECT_EQ(Box(), box) << "one box at a time";
  box->Remove();
  EXPECT_FALSE(StoreScene::INSTANCE->MysteriousBoxExist());
  EXPECT_EQ(Box(), nullptr);
  Seconds(119);
  EXPECT_FALSE(StoreScene::INSTANCE->MysteriousBoxExist());
  Seconds(2);
  EXPECT_TRUE(StoreScene::INSTANCE->MysteriousBoxExist());
}

// With nothing lacking the award is coins; a dish award gives what the waiting orders lack plus the level's
// portions, filled up with other unlocked dishes.
TEST_F(GiftBoxTest, AwardsCoinsOrTheLackingDishes) {
  Start([&] { SetPlayer(8, 1000); });
  for (int i = 0; i < 20; ++i) {
    auto award = MysteriousBox::GetAwardData(2);
    EXPECT_EQ(award->awardEnum, MysteriousBoxAwardEnum::COIN);
    ASSERT_EQ(award->demandDataList.size(), 1u);
    EXPECT_GT(award->demandDataList.front().cnt, 0);
  }
  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  auto guest = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS);
  const DemandData lacking = guest->guestData.demandDataList.front();
  bool sawDish = false;
  for (int i = 0; i < 40 && !sawDish; ++i) {
    auto award = MysteriousBox::GetAwardData(3);
    if (award->awardEnum != MysteriousBoxAwardEnum::DISH) {
      continue;
    }
    sawDish = true;
    ASSERT_FALSE(award->demandDataList.empty());
    EXPECT_LE(award->demandDataList.size(), 3u);
    int total = 0;
    for (const DemandData& line : Orders().GetMostLackList(3, 0)) {
      if (line.id == lacking.id) {
        total = line.cnt;
      }
    }
    bool hasLacking = false;
    for (const DemandData& line : award->demandDataList) {
      EXPECT_EQ(line.type, ItemTypeEnum::DISH_IN_INVENTORY);
      if (line.id == lacking.id) {
        hasLacking = true;
        EXPECT_EQ(line.cnt, total + 80);
      } else {
        EXPECT_EQ(line.cnt, 80);
      }
    }
    EXPECT_TRUE(hasLacking);
  }
  EXPECT_TRUE(sawDish);
}

}  // namespace
}  // namespace lk::test
