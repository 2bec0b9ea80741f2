#include <gtest/gtest.h>

#include "rules/events/material_event.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

class MaterialStudyTest : public ServicesEnv {};

TEST_F(MaterialStudyTest, AListOfMaterialsIsTakenWholeOrNotAtAll) {
  StartGame();
  int changes = 0;
  MaterialEvent::ON_MATERIAL_CHANGE.Add(&changes, [&] { ++changes; });
  game->materialSvr.Increase(1, 4);
  game->materialSvr.Increase(2, 2);
  changes = 0;
  const std::vector<MaterialConditionConfig> need = {{1, 3}, {2, 5}};
  EXPECT_FALSE(game->materialSvr.Reduce(need));
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, 4);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(2).number, 2);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(game->materialSvr.CheckMaterialConditionConfigMatch({}));
  EXPECT_EQ(game->materialSvr.GetMaterialDataList().size(), 2u);

  // Filling what is missing after an advertisement covers each entry exactly.
  game->materialSvr.WatchAdTakeNeedMaterial(need);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, 4);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(2).number, 5);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(game->materialSvr.Reduce(need));
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, 1);
  EXPECT_EQ(changes, 2);
  MaterialEvent::ON_MATERIAL_CHANGE.RemoveOwner(&changes);
  QuitAndRestart();
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, 1);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(2).number, 0);
}

// A cost may name one material on several lines: what the lines ask of it together must be owned before any of
// it is taken, and the advertisement's fill covers that total.
TEST_F(MaterialStudyTest, LinesOfOneMaterialAreNeededTogether) {
  StartGame();
  MaterialSvr& materials = game->materialSvr;
  materials.Increase(1, 1);
  materials.Increase(2, 5);
  const std::vector<MaterialConditionConfig> twice = {{1, 1}, {2, 2}, {1, 1}};
  EXPECT_FALSE(materials.CheckMaterialConditionConfigMatch(twice));
  EXPECT_FALSE(materials.Reduce(twice));
  EXPECT_EQ(materials.GetOrCreateMaterialData(1).number, 1);
  EXPECT_EQ(materials.GetOrCreateMaterialData(2).number, 5);

  materials.WatchAdTakeNeedMaterial(twice);
  EXPECT_EQ(materials.GetOrCreateMaterialData(1).number, 2);
  EXPECT_EQ(materials.GetOrCreateMaterialData(2).number, 5);
  EXPECT_TRUE(materials.CheckMaterialConditionConfigMatch(twice));
  EXPECT_TRUE(materials.Reduce(twice));
  EXPECT_EQ(materials.GetOrCreateMaterialData(1).number, 0);
  EXPECT_EQ(materials.GetOrCreateMaterialData(2).number, 3);
  EXPECT_FALSE(materials.Reduce(twice));
  EXPECT_EQ(materials.GetOrCreateMaterialData(1).number, 0);
}

TEST_F(MaterialStudyTest, AStudyBoughtWithCoinsEnlargesTheNextHarvestAlsoAfterARestart) {
  StartGame();
  PlaceDish(0, 1, 3, 10);
  DishStudyData* study = game->dishStudySvr.GetData(1);
  ASSERT_NE(study, nullptr);
  const int coins = game->userSvr.GetCoin();
  ASSERT_TRUE(game->dishStudySvr.DishStudyUpgrade(*study));
  EXPECT_EQ(game->userSvr.GetCoin(), coins - 100);
  EXPECT_EQ(game->dishSvr.HarvestByClick().at(0).num, 12);

  QuitAndRestart();
  study = game->dishStudySvr.GetData(1);
  ASSERT_NE(study, nullptr);
  EXPECT_EQ(study->level, 1);
  ASSERT_NE(study->config, nullptr);
  game->tileSvr.GetMergeTileList()[0]->dishData->productNum = 10;
  EXPECT_EQ(game->dishSvr.HarvestByClick().at(0).num, 12);

  // Up to the end of its list, never beyond, and nothing is charged at the top.
  ASSERT_TRUE(game->dishStudySvr.DishStudyUpgrade(*study));
  ASSERT_TRUE(game->dishStudySvr.DishStudyUpgrade(*study));
  const int atTop = game->userSvr.GetCoin();
  EXPECT_FALSE(game->dishStudySvr.DishStudyUpgrade(*study));
  EXPECT_EQ(game->userSvr.GetCoin(), atTop);
  EXPECT_EQ(study->level, 3);
}

TEST_F(MaterialStudyTest, StoredStudiesAreLinkedByDishSortedAndHeldWithinTheirRows) {
  LocalStorageUtil::SaveStr("Service/dish_study.json",
                            R"([{"dishId":2,"level":99},{"dishId":42,"level":1},{"dishId":3,"level":-4}])");
  ServiceLog log;
  StartGame();
  auto& list = game->dishStudySvr.GetList();
  ASSERT_EQ(list.size(), 3u);  // dish 42 has no row and is dropped; dish 1 gets a new record
  // Dish 1 is unlocked; then by unlock level: dish 3 (2) before dish 2 (3).
  EXPECT_EQ(list[0].dishId, 1);
  EXPECT_EQ(list[1].dishId, 3);
  EXPECT_EQ(list[2].dishId, 2);
  EXPECT_EQ(list[2].level, 3);
  EXPECT_EQ(list[1].level, 0);
  for (const DishStudyData& data : list) {
    EXPECT_NE(data.config, nullptr) << data.dishId;
  }
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "42 dishStudyConfig is null, record dropped"));

  // An imported list is repaired the same way.
  DishStudyData imported;
  imported.dishId = 3;
  imported.level = 7;
  game->dishStudySvr.Recovery({imported});
  ASSERT_EQ(game->dishStudySvr.GetList().size(), 3u);
  EXPECT_EQ(game->dishStudySvr.GetData(3)->level, 3);
  EXPECT_NE(game->dishStudySvr.GetData(2)->config, nullptr);
}

}  // namespace
}  // namespace lk::test
