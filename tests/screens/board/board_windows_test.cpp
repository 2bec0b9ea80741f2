/*
 * Plays the board screen as a player would, with taps, drags and waits, then compares tiles,
 * balances and windows with what is expected. The fixture adds helpers to the board environment: a
 * tap opens a window, a wait lets it grow in, and its parts are then looked up by node name. Each
 * test calls Start() before it touches the services, the tiles or the driver. Where a payment must
 * happen once, the button is pressed twice and the balance is chosen so that the result tells one
 * charge from two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/pointer_input.h"
#include "presentation/events/anim_event.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/ports.h"
#include "rules/records/config/buff_config_mgr.h"
#include "rules/records/enums/prop_type_enum.h"
#include "screens/board/board_guide.h"
#include "screens/board/buff_bar.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/level_up_windows.h"
#include "screens/board/normal_dish_windows.h"
#include "screens/board/open_box_window.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {
namespace {

constexpr int BUN = 0;          // the first normal dish: builds in 3 s
constexpr int HOTPOT = 100;     // a special dish: needs 2 of material 12 and 2 of material 4
constexpr int MATERIAL_A = 12;  // 5 diamonds each
constexpr int MATERIAL_B = 4;

class BoardWindowsTest : public BoardEnv {
 protected:
  // The hook is a static that outlives the test, so it is cleared here. Otherwise the answer set
  // by the free level-up test would still be in force for the tests that run after it.
  void TearDown() override {
    RulesPorts::cheatFreeLevelUp = nullptr;
    BoardEnv::TearDown();
  }
  // Takes any path the driver can look up, so the tests use it for single parts
  // ("NormalDishProducingWindow/produced") and for a second window of the same name
  // ("NormalDishProducingWindow[1]") as well as for whole windows.
  bool Open(const std::string& window) { return driver->Find(window) != nullptr; }
  // A tap that opens a window, then the window's growing in.
  void TapOpen(const std::string& target) {
    Tap(target);
    Wait(0.4);
  }
  // Brings the balance to exactly `wanted` by adding or taking the difference: from 10,
  // Diamonds(4) takes 6 and Diamonds(20) adds 10. An equal balance makes no call at all.
  void Diamonds(int wanted) {
    const int now = game->userSvr.GetDiamond();
    if (wanted > now) {
      game->userSvr.IncreaseDiamond(wanted - now, false);
    } else if (wanted < now) {
      game->userSvr.ReduceDiamond(now - wanted);
    }
  }
  // Two quick presses, the second while the first answer is still playing out.
  void DoubleTap(const std::string& target) {
    // The point is looked up once, before the first press. That press may close the window or
    // remove the button, and the second one must still land on the same spot without a new lookup.
    const glm::vec2 at = driver->PointOf(target);
    driver->Tap(at);
    driver->Tap(at);
    Wait(0.6);
  }
  // Opens the tiles of the 2 x 2 block that tile 1 heads.
  void OpenBlockOfTile1() {
    // Only 7 and 8 are changed, so the other tiles of the block have to be open already when this
    // is called.
    for (int id : {7, 8}) {
      Tile(id).UpdateData(TileStateEnum::UNLOCK, nullptr);
    }
    // UpdateData was called on the tiles' records, so the tiles on the screen are told to redraw
    // themselves from them.
    MergeTileMgr::INSTANCE->ForEachTile([](MergeTile& tile) { tile.Refresh(); });
  }
  int Material(int id) { return game->materialSvr.GetOrCreateMaterialData(id).number; }
};

TEST_F(BoardWindowsTest, ABuildingDishCountsDownAndFinishingItPaysOnceAndOpensTheProducingWindowOnce) {
  Start();
  // Level 0 goes with a dish that is still being built; the level is at least 1 once it produces.
  Put(1, BUN, 0, TileStateEnum::NORMAL_DISH_BUILDING);
  TapOpen("tile1");
  ASSERT_TRUE(Open("NormalDishBuildingWindow"));
  EXPECT_EQ(Text("NormalDishBuildingWindow/timeText"), "00:03");
  Wait(1.0);
  EXPECT_EQ(Text("NormalDishBuildingWindow/timeText"), "00:02");
  Shot("building_window.png");

  // Three diamonds are not enough: nothing is taken and the build goes on.
  Diamonds(3);
  Tap("NormalDishBuildingWindow/fillUpBtn");
  // The price at this point is 4, so a balance of 3 is one short and must come through the tap
  // unchanged.
  EXPECT_EQ(game->userSvr.GetDiamond(), 3);
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_TRUE(DismissWindow("BankWindow")) << "the shortage offers diamonds over the window";
  Wait(0.6);

  Diamonds(4);
  DoubleTap("NormalDishBuildingWindow/fillUpBtn");
  // 4 - 4 = 0: the balance covers exactly one payment.
  EXPECT_EQ(game->userSvr.GetDiamond(), 0);
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_FALSE(Open("NormalDishBuildingWindow"));
  ASSERT_TRUE(Open("NormalDishProducingWindow"));
  // The index [1] asks for a second window of that name. Both presses could finish the dish, and
  // each finish could open a producing window, so this shows that only one did.
  EXPECT_FALSE(Open("NormalDishProducingWindow[1]"));
}

TEST_F(BoardWindowsTest, FillingUpAFullDishTakesNothingAndTheSaleSellsOnceOnlyTheDishTheWindowShows) {
  Start();
  auto dish = Put(1, BUN, 2);
  TapOpen("tile1");
  ASSERT_TRUE(Open("NormalDishProducingWindow"));
  EXPECT_EQ(Text("NormalDishProducingWindow/dishLvText"), "Lv2");
  // The tip gives whole seconds, and tenths for a dish quicker than a second, never "0".
  EXPECT_NE(Text("NormalDishProducingWindow/tipsText").find(std::to_string(dish->CurProdMs() / 1000)),
            std::string::npos);
  // Values are cut, not rounded: 12500 ms gives 12 and 679 ms gives 0.6. Cutting 40 ms to tenths
  // would give 0.0, so the lowest value shown is 0.1.
  EXPECT_EQ(NormalDishProducingWindow::ProduceSeconds(12500), "12");
  EXPECT_EQ(NormalDishProducingWindow::ProduceSeconds(679), "0.6");
  EXPECT_EQ(NormalDishProducingWindow::ProduceSeconds(40), "0.1");
  Diamonds(8);
  DoubleTap("NormalDishProducingWindow/fillUpBtn");
  // One fill costs 4, so 8 - 4 = 4 is left. A second charge would have brought the balance to 0,
  // and the dish is already full when the second press comes.
  EXPECT_EQ(game->userSvr.GetDiamond(), 4);
  EXPECT_TRUE(dish->ReachCapacity());
  EXPECT_EQ(Text("NormalDishProducingWindow/processPreText"),
            std::to_string(dish->CurCapacity()) + "/" + std::to_string(dish->CurCapacity()));
  EXPECT_TRUE(Open("NormalDishProducingWindow/produced"));
  EXPECT_FALSE(Open("NormalDishProducingWindow/producing"));
  Shot("producing_window.png");

  const int coins = game->userSvr.GetCoin();
  // The price and the coins are read before the sale, because the sale empties the tile the price
  // is worked out from.
  const int price = Tile(1).CalSellCoin();
  TapOpen("NormalDishProducingWindow/deleteBtn");
  ASSERT_TRUE(Open("SellDishConfirmWindow"));
  DoubleTap("SellDishConfirmWindow/yesBtn");
  // Two sales would add the price twice, so equality with one price proves that the second press
  // on the yes button sold nothing.
  EXPECT_EQ(game->userSvr.GetCoin(), coins + price);
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);
  EXPECT_FALSE(Open("SellDishConfirmWindow"));
  EXPECT_FALSE(Open("NormalDishProducingWindow"));

  // A window whose dish left its tile (here for another one) sells and charges nothing, and closes.
  Put(2, BUN, 3);
  TapOpen("tile2");
  ASSERT_TRUE(Open("NormalDishProducingWindow"));
  // The open window still belongs to the level 3 dish put on tile 2 before; this replaces it
  // underneath the window with a dish of another kind.
  auto other = Put(2, BUN + 1, 1);
  Diamonds(4);
  Tap("NormalDishProducingWindow/fillUpBtn");
  Wait(0.6);
  // The balance of 4 is just the price of one fill, so an unwanted charge could be paid and would
  // show up here as 0.
  EXPECT_EQ(game->userSvr.GetDiamond(), 4);
  // This compares pointers: the tile must still hold the very object put there, not an equal dish.
  EXPECT_EQ(Tile(2).dishData, other);
  EXPECT_FALSE(Open("NormalDishProducingWindow"));
}

TEST_F(BoardWindowsTest, ASpecialDishShowsOneRowPerMaterialBuysWhatIsMissingBuildsOnceAndLevelsUp) {
  Start();
  OpenBlockOfTile1();
  // Bought from the special list onto the first free 2 x 2 block.
  game->dishSvr.UnlockDishById(HOTPOT);
  Tap("SwitchButton");
  Wait(0.2);
  TapOpen("build" + std::to_string(HOTPOT));
  ASSERT_EQ(Tile(1).state, TileStateEnum::SPECIAL_DISH_MASTER_BUILDING);
  EXPECT_EQ(Tile(8).state, TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING);
  EXPECT_EQ(game->userSvr.GetCoin(), 0);
  // One of the two needed of the first material and both of the second: one is missing at 5
  // diamonds each, so the first row shows 1/2 and 5, and the total to pay is 5 as well.
  game->materialSvr.Increase(MATERIAL_A, 1);
  game->materialSvr.Increase(MATERIAL_B, 2);
  TapOpen("tile1");
  ASSERT_TRUE(Open("SpecialDishBuildingWindow"));
  EXPECT_EQ(Text("materialRow0/progressText"), "1/2");
  EXPECT_EQ(Text("materialRow0/diamondNumText"), "5");
  EXPECT_EQ(Text("materialRow1/progressText"), "2/2");
  // A row whose material is complete has nothing to sell, so its button is gone. Rows count from
  // 0, so two materials mean that there is no materialRow2.
  EXPECT_FALSE(Open("materialRow1/statusButton"));
  EXPECT_FALSE(Open("materialRow2"));
  EXPECT_FALSE(Open("makeButton"));
  EXPECT_NE(Text("diamondReviveText").find('5'), std::string::npos) << Text("diamondReviveText");
  Shot("special_building_window.png");

  // Exactly the price of the one missing piece, so the balance ends at 0 and the material at 1 + 1
  // = 2.
  Diamonds(5);
  Tap("materialRow0/statusButton");
  EXPECT_EQ(game->userSvr.GetDiamond(), 0);
  EXPECT_EQ(Material(MATERIAL_A), 2);
  // The make button was absent while a material was short. It has to appear in the window already
  // open, as nothing reopens it after the purchase.
  ASSERT_TRUE(Open("makeButton"));
  DoubleTap("makeButton");
  EXPECT_EQ(Tile(1).state, TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING);
  EXPECT_EQ(Tile(1).dishData->level, 1);
  // Building uses up 2 of each material, which leaves 2 - 2 = 0. The second press finds the dish
  // already producing at level 1 and must not raise it further.
  EXPECT_EQ(Material(MATERIAL_A), 0);
  EXPECT_EQ(Material(MATERIAL_B), 0);
  EXPECT_FALSE(Open("SpecialDishBuildingWindow"));

  // The level-up tab lists the next level's materials and asks for them until they are there.
  Wait(1.1);
  TapOpen("tile1");
  ASSERT_TRUE(Open("SpecialDishProducingWindow"));
  TapOpen("levelUpUnselectedButton");
  ASSERT_TRUE(Open("levelUpLayout"));
  const auto& need = Tile(1).dishData->CurLevelUpNeedMaterial();
  ASSERT_GE(need.size(), 1u);
  // Rows are numbered from 0, so the last one is size - 1 and a row numbered size must not exist.
  // The size is checked first, since size - 1 would wrap around on an empty list.
  EXPECT_TRUE(Open("levelUpMaterial" + std::to_string(need.size() - 1)));
  EXPECT_FALSE(Open("levelUpMaterial" + std::to_string(need.size())));
  // The component is kept and asked again after the materials are added, so the check covers a tab
  // that updates itself while open. Keys are compared, not the words, so the language does not
  // matter.
  auto* levelUpText = driver->Find("levelUpText")->GetComponent<LocalizationText>();
  EXPECT_EQ(levelUpText->Key(), "common_obtain");
  // The full amount of each material is added whatever is in stock, so the need is met in any
  // case.
  for (const auto& material : need) {
    game->materialSvr.Increase(material.id, material.number);
  }
  EXPECT_EQ(levelUpText->Key(), "dish_detail_upgrade");
  Shot("special_level_up_tab.png");
  Tap("levelUpButton");
  EXPECT_EQ(Tile(1).dishData->level, 2);
}

TEST_F(BoardWindowsTest, SellingABeltDishFromItsWindowLeavesNoGap) {
  Start();
  // Experience is added in steps until the belt's level is reached. The level-up windows and
  // tutorials this brings are cleared away below, before the unlock button is tapped.
  while (game->userSvr.GetLevel() < ConveyorTileMgr::UNLOCK_LEVEL) {
    game->userSvr.IncreaseExp(100);
  }
  Wait(0.1);
  ConfirmLevelUps();
  LetTutorialsGo();
  Tap("unlockButtonTransform");
  ASSERT_TRUE(ConveyorTileMgr::INSTANCE->IsUnlock());
  const auto& belt = game->tileSvr.GetConveyorTileList();
  belt[1]->UpdateData(TileStateEnum::UNLOCK, nullptr);  // as if bought
  auto first = std::make_shared<DishData>(game->dishConfigMgr.Get(BUN), 2);
  auto second = std::make_shared<DishData>(game->dishConfigMgr.Get(BUN + 1), 1);
  // The belt fills from its first tile, so `first` lands on belt[0] and `second` on belt[1].
  // Selling the front one is what could leave a gap.
  ASSERT_TRUE(ConveyorTileMgr::INSTANCE->AddDish(TileStateEnum::NORMAL_DISH_PRODUCING, first));
  ASSERT_TRUE(ConveyorTileMgr::INSTANCE->AddDish(TileStateEnum::NORMAL_DISH_PRODUCING, second));
  Wait(0.2);
  ASSERT_EQ(belt[0]->dishData, first);
  TapOpen("belt0");
  ASSERT_TRUE(Open("NormalDishProducingWindow"));
  TapOpen("NormalDishProducingWindow/deleteBtn");
  Tap("SellDishConfirmWindow/yesBtn");
  Wait(0.6);
  // The second dish has moved up: the front tile holds that same object, and the tile it left is
  // open and empty again, so it can take a new dish.
  EXPECT_EQ(belt[0]->dishData, second);
  EXPECT_EQ(belt[1]->state, TileStateEnum::UNLOCK);
  EXPECT_EQ(belt[1]->dishData, nullptr);
}

TEST_F(BoardWindowsTest, TheFreeLevelUpOfferPlacesOnceRefundsWhenTheBoardFilledAndDeclinesToANormalBuild) {
  // Set before Start() and answering yes each time, so every tap on a build button in this test
  // brings up the offer instead of leaving it to the game's own conditions.
  RulesPorts::cheatFreeLevelUp = [] { return true; };
  Start();
  const int coins = game->userSvr.GetCoin();
  const int price = game->dishConfigMgr.Get(BUN)->buildCoin;
  TapOpen("build" + std::to_string(BUN));
  ASSERT_TRUE(Open("FreeLevelUpWindow"));
  // Paid at the tap; placed only at the answer.
  EXPECT_EQ(game->userSvr.GetCoin(), coins - price);
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);
  // Accepting costs 10. With 20 in hand, one charge leaves 10 and two would leave 0, so the
  // balance shows whether the double press paid twice.
  Diamonds(20);
  Shot("free_level_up_window.png");
  DoubleTap("FreeLevelUpWindow/diamondBtn");
  EXPECT_EQ(game->userSvr.GetDiamond(), 10);
  ASSERT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  // The offer may give different levels, so only the lower bound is checked; a plain build would
  // have left the tile in the building state.
  EXPECT_GE(Tile(1).dishData->level, 2);
  // The next free tile is still empty: the second press placed no second dish.
  EXPECT_EQ(Tile(2).state, TileStateEnum::UNLOCK);
  // A level of five or more pays its own coins for the new best level.
  const int coinsAfterOffer = game->userSvr.GetCoin();
  EXPECT_FALSE(Open("FreeLevelUpWindow"));
  EXPECT_TRUE(DismissWindow("NormalDishLevelUpWindow")) << "the new best level is celebrated";

  // The board fills up while the offer is open: the coins and the diamonds come back, nothing is placed.
  TapOpen("build" + std::to_string(BUN));
  ASSERT_TRUE(Open("FreeLevelUpWindow"));
  // Tile 1 holds the dish from the first offer, so with tiles 2 and 3 taken no open tile is left
  // for the answer. The coins for this second dish were already paid at the tap.
  Put(2, BUN + 1, 1);
  Put(3, BUN + 1, 2);
  Tap("FreeLevelUpWindow/diamondBtn");
  Wait(0.6);
  // Compared with the coins from before the second tap, so the price paid at that tap has to be
  // back in full, and the 10 diamonds as well.
  EXPECT_EQ(game->userSvr.GetCoin(), coinsAfterOffer);
  EXPECT_EQ(game->userSvr.GetDiamond(), 10);

  // Declining through the close button builds the dish as usual and takes no diamonds.
  game->tileSvr.GetMergeTileList()[3]->UpdateData(TileStateEnum::UNLOCK, nullptr);
  TapOpen("build" + std::to_string(BUN));
  ASSERT_TRUE(Open("FreeLevelUpWindow"));
  Tap("FreeLevelUpWindow/closeBtn");
  Wait(0.6);
  // Tile 3 is the only one just opened again, so the build has to land there.
  EXPECT_EQ(Tile(3).state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_EQ(game->userSvr.GetDiamond(), 10);
}

TEST_F(BoardWindowsTest, TheDishLevelUpWindowsShowTheirNumbersAndAZeroRewardClosesTheWindow) {
  Start();
  auto normal = std::make_shared<DishData>(game->dishConfigMgr.Get(BUN), 5);
  normal->rewardCoinForNewHighestLevel = 300;
  WindowMgr::INSTANCE->Show<NormalDishLevelUpWindow>()->UpdateData(normal);
  Wait(0.4);
  EXPECT_EQ(Text("NormalDishLevelUpWindow/lvText"), "Lv.5");
  EXPECT_EQ(Text("NormalDishLevelUpWindow/cashNumText"), "+300");
  Shot("normal_level_up_window.png");
  Tap("NormalDishLevelUpWindow/confirmBtn");
  Wait(0.5);
  EXPECT_FALSE(Open("NormalDishLevelUpWindow"));

  // The same dish is shown again with nothing to pay out. No button is tapped this time: the
  // window has to close by itself.
  normal->rewardCoinForNewHighestLevel = 0;
  WindowMgr::INSTANCE->Show<NormalDishLevelUpWindow>()->UpdateData(normal);
  Wait(0.6);
  EXPECT_FALSE(Open("NormalDishLevelUpWindow"));

  const DishConfig& hotpot = *game->dishConfigMgr.Get(HOTPOT);
  // The tables start at index 0 for level 1. A dish now at level 3 came from level 2, so the old
  // values are at index 1 and the new ones at index 2.
  auto special = std::make_shared<DishData>(&hotpot, 3);
  WindowMgr::INSTANCE->Show<SpecialDishLevelUpWindow>()->UpdateData(special);
  Wait(0.4);
  EXPECT_EQ(Text("SpecialDishLevelUpWindow/lvText"), "Lv.3");
  // Whole seconds before and after, in the language's own words ("2秒", "2 s").
  EXPECT_EQ(Text("originalTime").rfind(std::to_string(hotpot.prodTime[1] / 1000), 0), 0u) << Text("originalTime");
  // rfind with position 0 can match only at the very start, so this checks that the text begins
  // with the number, whatever unit follows it.
  EXPECT_EQ(Text("newTime").rfind(std::to_string(hotpot.prodTime[2] / 1000), 0), 0u) << Text("newTime");
  EXPECT_NE(Text("originalTime"), Text("newTime"));
  EXPECT_EQ(Text("originalNum"), std::to_string(hotpot.capacity[1]));
  EXPECT_EQ(Text("newNum"), std::to_string(hotpot.capacity[2]));
  Shot("special_level_up_window.png");
}

TEST_F(BoardWindowsTest, TheBuffBarShowsOneIconPerBoostNamesItOnATapAndDropsItWhenItEnds) {
  Start();
  // One boost runs for 3000 ms; the other has -1 for its time and is shown as permanent.
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::AUTO_HARVEST, 3000));
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::PERMANENT_DOUBLE_EARN, -1));
  Wait(0.1);
  ASSERT_EQ(BuffBar::INSTANCE->ItemCount(), 2u);
  // Icons are named after the number of their prop type, which is why there can be one icon for
  // each kind and a tap can find it.
  const std::string timed = "buff" + std::to_string(static_cast<int>(PropTypeEnum::AUTO_HARVEST));
  const std::string permanent = "buff" + std::to_string(static_cast<int>(PropTypeEnum::PERMANENT_DOUBLE_EARN));
  // A second start of a kind it already shows leaves one icon.
  EXPECT_EQ(BuffBar::INSTANCE->AddBuffItem(game->buffSvr.CreateBuffData(PropTypeEnum::AUTO_HARVEST, 3000)), nullptr);

  // The box hangs a fifth of a unit below the middle of the icon tapped.
  const auto expectUnder = [&](const std::string& icon) {
    // Positions are read anew at each call, because the same box moves to whichever icon was
    // tapped last.
    const glm::vec2 box(driver->Find("buffTips")->WorldPosition());
    const glm::vec2 badge(driver->Find(icon)->WorldPosition());
    EXPECT_NEAR(box.x, badge.x, 0.01f) << icon;
    // A fifth of a unit is 20 here, as one unit is 100 on this canvas. Y grows upwards, so lower
    // means less.
    EXPECT_NEAR(box.y, badge.y - 20.0f, 0.01f) << icon;
  };
  Tap(timed);
  ASSERT_TRUE(Open("buffTips"));
  expectUnder(timed);
  EXPECT_EQ(Text("nameText"), LocalizationMgr::INSTANCE.GetLocalizationText("prop_5_name") + ":");
  // Only hours and minutes are compared; the seconds depend on how much of the 3 s has run out by
  // now.
  EXPECT_EQ(Text("timeText").substr(0, 6), "00:00:");
  Shot("buff_tips.png");
  // A second tap on the icon whose box is open closes it, while a tap on another icon, as below,
  // moves the box there and changes its text.
  Tap(timed);
  EXPECT_FALSE(Open("buffTips"));

  Tap(permanent);
  EXPECT_EQ(Text("timeText"), "永久");
  expectUnder(permanent);
  Tap(timed);
  EXPECT_TRUE(Open("buffTips"));
  // Longer than the whole 3 s of the boost, so it has surely ended. Its icon goes, and the open
  // box goes with it because it belonged to that icon.
  Wait(3.5);
  EXPECT_FALSE(Open(timed));
  EXPECT_FALSE(Open("buffTips"));
  EXPECT_TRUE(Open(permanent));
  EXPECT_EQ(BuffBar::INSTANCE->ItemCount(), 1u);
}

TEST_F(BoardWindowsTest, ANewPlayerWhoWaitsIsShownAMergeAndDraggingStopsTheHint) {
  Start();
  Put(1, BUN, 1);
  Put(2, BUN, 1);
  // Nothing may show after 10 s, but the finger must be playing after 10 + 6 = 16 s, so the
  // waiting time lies between the two.
  Wait(10.0);
  EXPECT_FALSE(BoardGuide::INSTANCE->IsFingerPlaying());
  Wait(6.0);
  ASSERT_TRUE(BoardGuide::INSTANCE->IsFingerPlaying());
  Shot("merge_hint.png");
  // Two dishes of one kind at level 1 merge into one of level 2 on the tile dropped on.
  DragTile(2, 1);
  EXPECT_FALSE(BoardGuide::INSTANCE->IsFingerPlaying());
  EXPECT_EQ(Tile(1).dishData->level, 2);
}

TEST_F(BoardWindowsTest, EachDiamondBurstTellsTheTopBarToCountAtItsOwnMoment) {
  Start();
  struct Case {
    int amount;
    double seconds;
  };
  for (const Case& c : {Case{3, 0.58}, Case{10, 1.0}, Case{40, 1.5}}) {
    // Starts at -1 so that an event which is not raised fails the check below instead of passing
    // for an early one.
    double heardAt = -1.0;
    double elapsed = 0.0;
    bool completed = false;
    // The handler refers to locals of this round of the loop, so it has to be removed by its owner
    // before the round ends; a later burst would otherwise call it with references to variables
    // that are gone.
    AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Add(this, [&](int amount) {
      EXPECT_EQ(amount, c.amount);
      heardAt = elapsed;
    });
    EffectMgr::INSTANCE->PlayDiamondFlyToBar(
        c.amount, [&] { completed = true; }, glm::vec2(0.0f));
    while (elapsed < c.seconds + 1.0) {
      Wait(1.0 / 60.0);
      // Counted after the frame has run, so the time heard may lag by one frame, about 0.017 s,
      // which is well within the 0.05 s allowed.
      elapsed += 1.0 / 60.0;
    }
    AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.RemoveOwner(this);
    EXPECT_NEAR(heardAt, c.seconds, 0.05) << c.amount;
    EXPECT_TRUE(completed) << c.amount;
  }
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

TEST_F(BoardWindowsTest, TheGiftBoxOpensShowsTheDishAndItsNameAndTheConfirmButtonTakesItAway) {
  Start();
  auto* box = WindowMgr::INSTANCE->Show<OpenBoxWindow>();
  ASSERT_NE(box, nullptr);
  box->Play(*game->dishConfigMgr.Get(HOTPOT));
  EXPECT_GT(box->AnimInTime(), 0.0f);
  Wait(0.1);
  // At 0.1 s the opening animation is still running, so neither the name nor the button may show
  // yet.
  EXPECT_FALSE(Open("OpenBoxWindow/confirmBtn"));
  EXPECT_FALSE(Open("OpenBoxWindow/dishName"));
  // Waits by the length the window itself reports, plus a second for what follows the animation,
  // so the test does not depend on a fixed duration.
  Wait(box->AnimInTime() + 1.0);
  ASSERT_TRUE(Open("OpenBoxWindow/confirmBtn"));
  EXPECT_TRUE(Open("OpenBoxWindow/dishName"));
  EXPECT_NE(Text("OpenBoxWindow/dishName"), "");
  Shot("open_box_window.png");
  Tap("OpenBoxWindow/confirmBtn");
  Wait(0.1);
  EXPECT_FALSE(Open("OpenBoxWindow"));
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

// The number of board tiles holding this very dish.
int Holding(const ServicesGame& game, const std::shared_ptr<DishData>& dish) {
  int count = 0;
  for (const auto& tile : game.tileSvr.GetMergeTileList()) {
    count += tile->dishData == dish ? 1 : 0;
  }
  return count;
}

TEST_F(BoardWindowsTest, AWindowOpeningOrADropOutsideTheScreenInTheMiddleOfADragNeitherLosesNorDoublesTheDish) {
  Start();
  auto dish = Put(1, BUN, 2);
  PointerInput& input = engine->Input();
  const glm::vec2 from = driver->PointOf("tile1");
  const glm::vec2 to = driver->PointOf("tile2");
  input.Move(from);
  input.Press(from);
  Wait(0.05);
  // A short move after the press turns it into a drag; the waits in between give each step its own
  // frames.
  input.Move(from + glm::vec2(30.0f, 0.0f));
  Wait(0.05);
  // A level-up window pops up while the finger holds the dish.
  auto shown = std::make_shared<DishData>(game->dishConfigMgr.Get(BUN), 5);
  shown->rewardCoinForNewHighestLevel = 100;
  WindowMgr::INSTANCE->Show<NormalDishLevelUpWindow>()->UpdateData(shown);
  input.Move(to);
  Wait(0.05);
  input.Release(to);
  Wait(0.4);
  EXPECT_EQ(Holding(*game, dish), 1);
  Tap("NormalDishLevelUpWindow/confirmBtn");
  Wait(0.5);

  // Released far outside the canvas: the dish goes home.
  MergeTile* home = nullptr;
  // The window in the middle of the drag leaves open whether the dish stayed on tile 1 or reached
  // tile 2, so the test looks up its tile rather than assuming one.
  MergeTileMgr::INSTANCE->ForEachTile([&](MergeTile& tile) {
    if (tile.Dish() == dish) {
      home = &tile;
    }
  });
  ASSERT_NE(home, nullptr);
  const glm::vec2 at(home->GetNode().WorldPosition());
  input.Move(at);
  input.Press(at);
  Wait(0.05);
  input.Move(at + glm::vec2(40.0f, 40.0f));
  Wait(0.05);
  input.Move(glm::vec2(2000.0f, -2000.0f));
  Wait(0.05);
  input.Release(glm::vec2(2000.0f, -2000.0f));
  Wait(0.4);
  EXPECT_EQ(Holding(*game, dish), 1);
  EXPECT_EQ(home->Dish(), dish);
  EXPECT_FALSE(home->IsDragging());
  // The picture must hang directly under its tile again, not just be drawn at the right place.
  EXPECT_EQ(home->GetNode().FindDeep("dishImg")->Parent(), &home->GetNode());

  // The game pauses while the finger holds the dish and is let go meanwhile: one dish, and the drag ends.
  const glm::vec2 again(home->GetNode().WorldPosition());
  input.Move(again);
  input.Press(again);
  Wait(0.05);
  input.Move(again + glm::vec2(40.0f, 40.0f));
  Wait(0.05);
  engine->SetPaused(true);
  Wait(0.2);
  // The finger is lifted while the engine is paused, so the end of the drag has to be noticed even
  // though the game was not running at that moment.
  input.Release(again + glm::vec2(40.0f, 40.0f));
  Wait(0.2);
  engine->SetPaused(false);
  Wait(0.4);
  EXPECT_EQ(Holding(*game, dish), 1);
  EXPECT_FALSE(home->IsDragging());
  EXPECT_EQ(home->GetNode().FindDeep("dishImg")->Parent(), &home->GetNode());

  // A one-click merge takes the held dish into another tile's: the drop moves nothing, nothing is doubled.
  MergeTile* other = MergeTileMgr::INSTANCE->FindEmptyTileForNormalDish();
  ASSERT_NE(other, nullptr);
  // An equal dish of the same level gives the one-click merge a pair to join.
  other->UpdateDataRefresh(TileStateEnum::NORMAL_DISH_PRODUCING,
                           std::make_shared<DishData>(game->dishConfigMgr.Get(BUN), dish->level));
  // The merge keeps the dish on the tile with the lower id, so the finger takes the other one:
  // with ids 1 and 2, tile 2 is held and tile 1 is the keeper.
  MergeTile* held = home->Data()->id > other->Data()->id ? home : other;
  MergeTile* keeper = held == home ? other : home;
  // Holding on to the dish keeps its address in use, so the count of 0 below cannot be upset by a
  // new dish made at the same address.
  std::shared_ptr<DishData> heldDish = held->Dish();
  const glm::vec2 lift(held->GetNode().WorldPosition());
  input.Move(lift);
  input.Press(lift);
  Wait(0.05);
  input.Move(lift + glm::vec2(30.0f, 30.0f));
  Wait(0.05);
  game->userSvr.IncreaseDiamond(1000, false);
  // The effect is paid for and started first, and only then is the merge run, with the finger
  // still down.
  ASSERT_TRUE(game->oneClickMergeSvr.StartEffectByDiamond());
  MergeTileMgr::INSTANCE->OneClickMerge();
  // Looked up after the merge, when the tiles have their new contents, so the drop really goes to
  // a tile without a dish.
  MergeTile* empty = MergeTileMgr::INSTANCE->FindEmptyTileForNormalDish();
  ASSERT_NE(empty, nullptr);
  input.Move(glm::vec2(empty->GetNode().WorldPosition()));
  Wait(0.05);
  input.Release(glm::vec2(empty->GetNode().WorldPosition()));
  Wait(0.4);
  EXPECT_EQ(Holding(*game, heldDish), 0);
  EXPECT_TRUE(keeper->Dish() != nullptr);
  EXPECT_FALSE(held->IsDragging());
  // The finger let go over this tile after its dish had been merged away, so nothing may appear
  // here.
  EXPECT_FALSE(TileStateUtil::IsDish(empty->State()));
}

}  // namespace
}  // namespace lk::test
