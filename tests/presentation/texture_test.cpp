/*
 * Checks which picture path the texture manager chooses for dishes and items. Each test fills in a
 * small config by hand and compares the path returned; an empty path means that there is no
 * picture.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/media/texture_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/item_config.h"
#include "tests/foundation/log_capture.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {
namespace {

class TextureTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  TextureTest() { textures = &engine->GetWorld().SceneRoot().AddChild("TextureMgr").AddComponent<TextureMgr>(); }
  TextureMgr* textures = nullptr;
};

TEST_F(TextureTest, ASpecialDishShowsOnePictureForEveryTwoLevels) {
  DishConfig pot;
  pot.type = DishTypeEnum::SPECIAL;
  pot.icon = "huoguo";
  // A special dish halves its level and rounds up, so level 4 shows picture 2 and level 5 shows
  // picture 3. The bun below, with its type left at the default, uses the level as it is.
  EXPECT_EQ(textures->GetDish(pot, 4), "texture/home/build_dish/dish/huoguo/huoguo2");
  EXPECT_EQ(textures->GetDish(pot, 5), "texture/home/build_dish/dish/huoguo/huoguo3");
  DishConfig bun;
  bun.icon = "baozi";
  EXPECT_EQ(textures->GetDish(bun, 5), "texture/home/build_dish/dish/baozi/baozi5");
  bun.icon = "no_such_dish";
  EXPECT_EQ(textures->GetDish(bun, 5), "");  // no picture, and remembered as none
}

TEST_F(TextureTest, DiamondsShowAPileByTheirAmount) {
  struct Case {
    int number;
    int pile;
  };
  // The first two limits are tried from both sides: 239 and 240, then 1199 and 1200. 2720 and 5120
  // already belong to piles 3 and 4.
  for (const Case& c : {Case{239, 0}, Case{240, 1}, Case{1199, 1}, Case{1200, 2}, Case{2720, 3}, Case{5120, 4}}) {
    ItemConfig diamonds;
    diamonds.type = ItemTypeEnum::DIAMOND;
    diamonds.number = c.number;
    EXPECT_EQ(textures->GetItemSprite(&diamonds), "texture/home/bank/diamond/diamond" + std::to_string(c.pile))
        << c.number;
  }
  // An index outside the piles is brought to the nearest end, so 7 gives 4 and -1 gives 0.
  EXPECT_EQ(textures->GetDiamondSpriteByIndex(7), "texture/home/bank/diamond/diamond4");
  EXPECT_EQ(textures->GetDiamondSpriteByIndex(-1), "texture/home/bank/diamond/diamond0");
  EXPECT_EQ(textures->GetItemSprite(nullptr), "");
  ItemConfig coins;
  EXPECT_EQ(textures->GetItemSprite(&coins), textures->coinSprite);
  // Created just before the call whose warning it has to catch.
  LogCapture log;
  EXPECT_EQ(textures->GetItemBaseSprite(ItemTypeEnum::GUEST), "");
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "unknown type:GUEST"));
}

}  // namespace
}  // namespace lk
