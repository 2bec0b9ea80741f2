#include "window_openers.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/open_scene_animation.h"
#include "foundation/localization/localization_mgr.h"
#include "play_command.h"
#include "presentation/ui/event_window_mgr.h"
#include "presentation/ui/game_toast.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/server/server_dtos.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/drink_config_mgr.h"
#include "rules/records/config/game_config.h"
#include "rules/records/config/guest_config_mgr.h"
#include "rules/records/config/mysterious_box_config_mgr.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/records/config/table_config_mgr.h"
#include "rules/records/config/user_level_config_mgr.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/guest_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/explore_area_config_mgr.h"
#include "rules/services/guest_svr.h"
#include "rules/services/item_svr.h"
#include "rules/services/mall_svr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/prop_svr.h"
#include "rules/services/shop_config_mgr.h"
#include "rules/services/store_scene_svr.h"
#include "rules/services/table_svr.h"
#include "rules/services/trade_order_records.h"
#include "screens/board/level_up_windows.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/board/sell_dish_confirm_window.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/drinks/drink_windows.h"
#include "screens/dining/drinks/mora_window.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/mysterious_box.h"
#include "screens/dining/windows/guest_appoint_window.h"
#include "screens/dining/windows/table_windows.h"
#include "screens/dining/windows/unlock_new_guest_window.h"
#include "screens/panels/explore/explore_result_window.h"
#include "screens/panels/explore/special_explore_window.h"
#include "screens/panels/handbook/cookbook.h"
#include "screens/panels/profile/redeem_code_reward_window.h"
#include "screens/panels/tasks/finish_side_task_window.h"
#include "screens/panels/tasks/reach_achievement_window.h"
#include "screens/panels/tasks/task_row_parts.h"
#include "screens/shop/mall/gift_bag_window.h"
#include "screens/shop/mall/mall_mgr.h"
#include "screens/shop/offers/guest_first_window.h"
#include "screens/shop/offers/guest_free_window.h"
#include "screens/shop/offers/level_two_build_window.h"
#include "screens/shop/offers/offline_earning_window.h"
#include "screens/shop/offers/one_click_merge_window.h"
#include "screens/shop/props/get_mall_window.h"
#include "screens/shop/trader/shop_item.h"
#include "screens/shop/trader/shop_tips_window.h"

namespace lk {
namespace {

WindowMgr& Mgr() {
  if (WindowMgr::INSTANCE == nullptr) {
    throw PlayError("no window manager yet: wait for the home scene");
  }
  return *WindowMgr::INSTANCE;
}

template <class T>
T& Need(T* instance, const char* what) {
  if (instance == nullptr) {
    throw PlayError(std::string("no ") + what + " in this game");
  }
  return *instance;
}

template <class W>
W& Open() {
  W* window = Mgr().Show<W>();
  if (window == nullptr) {
    throw PlayError(std::string(W::kTypeName) + " did not open");
  }
  return *window;
}

// A window opened by its type name, through the face its opener fills.
template <class I>
I& OpenAs(std::string_view type) {
  auto* window = dynamic_cast<I*>(Mgr().ShowByName(type));
  if (window == nullptr) {
    throw PlayError(std::string(type) + " did not open");
  }
  return *window;
}

int Level() { return Need(UserSvr::INSTANCE, "player").GetLevel(); }

// The dishes the player has unlocked, of one kind; the last is the latest, which shows the most.
const DishConfig& UnlockedDish(DishTypeEnum type) {
  const auto dishes = Need(DishConfigMgr::INSTANCE, "dish table").GetUnlockDishConfigList(type);
  if (dishes.empty()) {
    throw PlayError("no dish of that kind is unlocked yet");
  }
  return *dishes.back();
}

const DrinkConfig& UnlockedDrink() {
  const auto drinks = Need(DrinkConfigMgr::INSTANCE, "drink table").GetUnlockDrinkConfigList(Level());
  if (drinks.empty()) {
    throw PlayError("no drink is unlocked yet");
  }
  return *drinks.back();
}

// Sells the board's last dish that `kind` takes, as a player makes room.
void SellLastDish(MergeTileMgr& board, bool (*kind)(TileStateEnum)) {
  MergeTile* last = nullptr;
  board.ForEachTile([&](MergeTile& tile) {
    if (kind(tile.State()) && tile.Dish() != nullptr && tile.Dish()->config != nullptr) last = &tile;
  });
  if (last == nullptr || !board.RemoveDish(*last->Dish()->config, last->Dish()->level)) {
    throw PlayError("the board has no dish to make room with");
  }
}

// A special dish takes a block of four: the one on the board goes, then the last normal dishes until a block
// is free.
void MakeRoomForSpecialDish(MergeTileMgr& board) {
  if (board.ForEachTileAndFind([](MergeTile& tile) { return TileStateUtil::IsSpecialDishMaster(tile.State()); })) {
    SellLastDish(board, TileStateUtil::IsSpecialDishMaster);
  }
  while (board.FindEmptyTileForSpecialDish() == nullptr) {
    SellLastDish(board, TileStateUtil::IsNormalDish);
  }
}

// A board tile in `state`. When the board has none, the latest unlocked dish of that kind is placed, as a build
// from the bottom bar places it (level 0 is still building), after making room for it.
MergeTile& TileIn(TileStateEnum state) {
  MergeTileMgr& board = Need(MergeTileMgr::INSTANCE, "board");
  auto inState = [state](MergeTile& tile) { return tile.State() == state && tile.Dish() != nullptr; };
  if (MergeTile* tile = board.ForEachTileAndFind(inState)) {
    return *tile;
  }
  const bool special =
      state == TileStateEnum::SPECIAL_DISH_MASTER_BUILDING || state == TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING;
  const bool building =
      state == TileStateEnum::NORMAL_DISH_BUILDING || state == TileStateEnum::SPECIAL_DISH_MASTER_BUILDING;
  const DishConfig& dish = UnlockedDish(special ? DishTypeEnum::SPECIAL : DishTypeEnum::NORMAL);
  MergeTile* placed = nullptr;
  if (special) {
    MakeRoomForSpecialDish(board);
    placed = board.AddSpecialDish(dish, building ? 0 : 1);
  } else {
    if (board.FindEmptyTileForNormalDish() == nullptr) {
      SellLastDish(board, TileStateUtil::IsNormalDish);
    }
    placed = board.AddNormalDish(dish, building ? 0 : 1);
  }
  if (placed == nullptr || placed->State() != state) {
    throw PlayError("the board has no room for the dish this window shows");
  }
  return *placed;
}

// Opens a board tile's window as a tap on the tile does.
void OpenTileWindow(TileStateEnum state) {
  MergeTile& tile = TileIn(state);
  Mgr().ShowTileWindow(tile.Data(), &tile);
}

// A dish one level past the best the player has made of it, as the merge that makes it raises the new best
// level: a special dish is the latest one, a normal dish the one made furthest, whose new level brings coins.
void OpenDishLevelUp(const char* type, DishTypeEnum kind) {
  DishSvr& dishes = Need(DishSvr::INSTANCE, "dish service");
  const auto& best = dishes.GetDishHighestLevelDict();
  auto bestOf = [&best](const DishConfig& config) {
    const auto found = best.find(config.id);
    return found != best.end() ? found->second : 0;
  };
  const DishConfig* config = &UnlockedDish(kind);
  if (kind == DishTypeEnum::NORMAL) {
    for (const DishConfig* row : Need(DishConfigMgr::INSTANCE, "dish table").GetUnlockDishConfigList(kind)) {
      if (bestOf(*row) < row->GetMaxLevel() && bestOf(*row) > bestOf(*config)) config = row;
    }
  }
  const int first = kind == DishTypeEnum::NORMAL ? GameConfig::NORMAL_DISH_NEW_LEVEL_REWARD_LEVEL : 2;
  auto dish = std::make_shared<DishData>(config, std::min(std::max(first, bestOf(*config) + 1), config->GetMaxLevel()));
  if (kind == DishTypeEnum::NORMAL) {
    dish->rewardCoinForNewHighestLevel = dishes.CalRewardCoin(*dish);
  }
  OpenAs<IDishLevelUpWindow>(type).UpdateData(dish);
}

// What a normal expedition to the first area can bring: its materials, a few of each.
std::vector<ItemConfig> ExploreRewards() {
  const auto& areas = Need(ExploreAreaConfigMgr::INSTANCE, "explore table").GetExploreAreaDataList();
  if (areas.empty() || areas.front().materialIdList.empty()) {
    throw PlayError("the explore table has no material to find");
  }
  std::vector<ItemConfig> rewards;
  int number = 1;
  for (int id : areas.front().materialIdList) {
    rewards.push_back(ItemConfig{.type = ItemTypeEnum::MATERIAL, .id = id, .number = number++});
  }
  return rewards;
}

// The guest handbook's group of the restaurant the player runs now.
const SceneGuestConfig& CurrentGuestGroup() {
  const auto& groups = Need(GuestConfigMgr::INSTANCE, "guest table").GetAllSceneGuestData();
  const int scene = Need(StoreSceneSvr::INSTANCE, "restaurant").GetCurStoreSceneStay();
  if (groups.empty()) throw PlayError("the guest table is empty");
  const SceneGuestConfig& group =
      groups[static_cast<std::size_t>(std::clamp(scene - 1, 0, static_cast<int>(groups.size()) - 1))];
  if (group.guestConfigList.empty()) throw PlayError("the restaurant has no guests in the handbook");
  return group;
}

using Opener = std::function<void()>;

// Each window that its opener fills, filled as that opener fills it, from the player's own records and the real
// tables. A window missing here reads the services itself and opens by its type name alone.
const std::map<std::string, Opener, std::less<>>& Openers() {
  static const std::map<std::string, Opener, std::less<>> openers = {
      {"GameToast", [] { Mgr().ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("common_coin_not_enough")); }},
      {"OpenSceneAnimation",
       [] {
         OpenSceneAnimation& story = Open<OpenSceneAnimation>();
         story.Play([] {});
       }},
      {"UserLevelUpWindow",
       [] {
         auto* window = &OpenAs<ILevelUpWindow>("UserLevelUpWindow");
         const auto& rewards = Need(UserLevelConfigMgr::INSTANCE, "level table");
         const int level = Level();
         window->UpdateData(rewards.GetThisLevelRewardCoin(level), rewards.GetThisLevelRewardDiamond(level), level);
       }},
      {"NormalDishLevelUpWindow", [] { OpenDishLevelUp("NormalDishLevelUpWindow", DishTypeEnum::NORMAL); }},
      {"SpecialDishLevelUpWindow", [] { OpenDishLevelUp("SpecialDishLevelUpWindow", DishTypeEnum::SPECIAL); }},
      {"NormalDishBuildingWindow", [] { OpenTileWindow(TileStateEnum::NORMAL_DISH_BUILDING); }},
      {"NormalDishProducingWindow", [] { OpenTileWindow(TileStateEnum::NORMAL_DISH_PRODUCING); }},
      {"SpecialDishBuildingWindow", [] { OpenTileWindow(TileStateEnum::SPECIAL_DISH_MASTER_BUILDING); }},
      {"SpecialDishProducingWindow", [] { OpenTileWindow(TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING); }},
      {"SellDishConfirmWindow",
       [] {
         MergeTile& tile = TileIn(TileStateEnum::NORMAL_DISH_PRODUCING);
         SellDishConfirmWindow& window = Open<SellDishConfirmWindow>();
         window.UpdateData(tile.Data(), tile.Dish(), [] {});
       }},
      {"FreeLevelUpWindow",
       [] {
         const DishConfig& dish = UnlockedDish(DishTypeEnum::NORMAL);
         FreeLevelUpWindow& window = Open<FreeLevelUpWindow>();
         window.UpdateData(
             dish, 1, Need(DishSvr::INSTANCE, "dish service").RandomFreeLevelUpLevel(dish.id), [](int) {}, [] {});
       }},
      {"DishHandbookDetailWindow",
       [] {
         auto* window = &OpenAs<IDishHandbookDetailWindow>("DishHandbookDetailWindow");
         window->UpdateView(UnlockedDish(DishTypeEnum::NORMAL), false);
       }},
      {"MaterialDetailsWindow",
       [] {
         const auto& rows = Need(MaterialConfigMgr::INSTANCE, "material table").GetList();
         if (rows.empty()) throw PlayError("the material table is empty");
         auto* window = &OpenAs<IMaterialDetailsWindow>("MaterialDetailsWindow");
         window->UpdateView(rows.front(), true);
       }},
      {"OpenBoxWindow",
       [] {
         auto* window = &OpenAs<IDishRevealWindow>("OpenBoxWindow");
         window->Play(UnlockedDish(DishTypeEnum::SPECIAL));
       }},
      {"Cookbook",
       [] {
         auto* window = &OpenAs<ICookbookWindow>("Cookbook");
         window->ShowGuestHandbookList();
       }},
      {"DrinkStockWindow",
       [] {
         DrinkStockWindow& window = Open<DrinkStockWindow>();
         window.Init(&UnlockedDrink());
       }},
      {"MoraWindow",
       [] {
         MoraWindow& window = Open<MoraWindow>();
         window.UpdateData(&UnlockedDrink(), DrinkStockWindow::FIRST_COUNT);
       }},
      {"BargainWindow",
       [] {
         // Two rounds won: two off the price of each of the first stock's drinks.
         const DrinkConfig& drink = UnlockedDrink();
         BargainWindow& window = Open<BargainWindow>();
         window.UpdateSuccessView(drink.price, std::max(0, drink.price - 2), DrinkStockWindow::FIRST_COUNT, [] {});
       }},
      {"TableInfoWindow",
       [] {
         // The next level of the first table that has one, as its row in the business skills opens it.
         const auto& tables = Need(TableConfigMgr::INSTANCE, "table table");
         const TableSvr& svr = Need(TableSvr::INSTANCE, "table service");
         for (int id = 1; id <= svr.GetMaxTableId(); ++id) {
           if (const auto* next = tables.GetUnlockInfo(id, svr.GetTableLevel(id) + 1)) {
             TableInfoWindow& window = Open<TableInfoWindow>();
             window.Init(*next, id);
             return;
           }
         }
         throw PlayError("every table is at its top level");
       }},
      {"TableUpdateWindow",
       [] {
         const auto& tables = Need(TableConfigMgr::INSTANCE, "table table");
         const TableSvr& svr = Need(TableSvr::INSTANCE, "table service");
         for (int id = 1; id <= svr.GetMaxTableId(); ++id) {
           const int level = svr.GetTableLevel(id);
           if (const auto* next = level > 0 ? tables.GetUnlockInfo(id, level + 1) : nullptr) {
             TableUpdateWindow& window = Open<TableUpdateWindow>();
             window.Init(*next, id);
             return;
           }
         }
         throw PlayError("no table can be upgraded");
       }},
      {"GuestAppointWindow",
       [] {
         // The special guest as the service makes one, at the stage where he asks for a table.
         GuestSvr& guests = Need(GuestSvr::INSTANCE, "guest service");
         auto guest = std::make_shared<SpecialGuestData>();
         guest->id = Need(StoreSceneSvr::INSTANCE, "restaurant").GetSceneRanGuestId();
         guest->coinSet = guests.GetSpecialGuestCoinSet();
         guest->hourSet = guests.GetSpecialGuestHourSet();
         guest->guestFlow = SpecialGuestFlow::APPOINT_WAITING;
         Open<GuestAppointWindow>().Init(guest);
       }},
      {"UnlockNewGuestWindow",
       [] {
         // The last guest of the handbook's group of the restaurant the player runs now, whom it brought.
         const SceneGuestConfig& group = CurrentGuestGroup();
         OpenAs<IGuestUnlockWindow>("UnlockNewGuestWindow").UpdateData({group.guestConfigList.back().id});
       }},
      {"GuestDetailWindow",
       [] {
         // A guest's page is a part of the handbook, which shows it for a tap on him in its guest list.
         const SceneGuestConfig& group = CurrentGuestGroup();
         auto& cookbook = OpenAs<Cookbook>("Cookbook");
         cookbook.ShowGuestHandbookList();
         cookbook.ShowGuestDetailWindow(group.position, group.guestConfigList.front());
       }},
      {"WaiterTips", [] { Need(DemandMgr::INSTANCE, "dining room").ShowWaiterTips(); }},
      {"GuestFirstWindow",
       [] {
         // What the angry guests wait for. When none is angry at this moment, the seated guest whose order
         // lacks a dish grows angry, as his seat timer would make him.
         GuestMgr& room = Need(GuestMgr::INSTANCE, "dining room");
         auto angry = [&room] {
           std::vector<DemandData> lines;
           for (const auto& guest : room.GuestList()) {
             if (guest && !guest->Removed() && guest->guestData.guestAniEnum == GuestAniEnum::ANGRY) {
               lines.insert(lines.end(), guest->guestData.demandDataList.begin(),
                            guest->guestData.demandDataList.end());
             }
           }
           return lines;
         };
         std::vector<DemandData> lines = angry();
         if (lines.empty()) {
           for (const auto& guest : room.GuestList()) {
             const auto& order = guest ? guest->guestData.demandDataList : std::vector<DemandData>{};
             if (guest && !guest->Removed() && guest->guestData.guestFlowEnum == GuestFlowEnum::GUEST_ORDER_SUCCESS &&
                 std::any_of(order.begin(), order.end(), [](const DemandData& d) { return !d.inventoryEnough; })) {
               guest->AniAngry(-1, nullptr);
               break;
             }
           }
           lines = angry();
         }
         if (lines.empty()) throw PlayError("no guest waits for a missing dish");
         Open<GuestFirstWindow>().Init(lines);
       }},
      {"GuestFreeWindow",
       [] {
         GuestFreeWindow& window = Open<GuestFreeWindow>();
         window.SetReward([] {});
         window.Init();
       }},
      {"MysteriousBoxWindow",
       [] {
         auto* window = &OpenAs<IMysteriousBoxWindow>("MysteriousBoxWindow");
         const int level = Need(MysteriousBoxConfigMgr::INSTANCE, "box table").GetAwardLevel();
         window->Init(*MysteriousBox::GetAwardData(level), nullptr);
       }},
      {"OfflineEarningWindow",
       [] {
         OfflineEarningWindow& window = Open<OfflineEarningWindow>();
         window.UpdateData();
       }},
      {"OneClickMergeWindow",
       [] {
         OneClickMergeWindow& window = Open<OneClickMergeWindow>();
         window.UpdateData();
       }},
      {"LevelTwoBuildWindow",
       [] {
         LevelTwoBuildWindow& window = Open<LevelTwoBuildWindow>();
         window.UpdateData();
       }},
      {"MallWindow", [] { Need(MallMgr::INSTANCE, "mall").ShowShopWindow(ShopPageEnum::RE_CHARGE); }},
      {"GiftBagWindow",
       [] {
         // The goods of the mall's first gift bag, as its purchase hands them over.
         const MallSvr& mall = Need(MallSvr::INSTANCE, "mall service");
         if (mall.productDto) {
           for (const ProductDTO& product : mall.productDto->productList) {
             const ProductConfig row(product);
             if (row.itemConfig && row.itemConfig->type == ItemTypeEnum::GIFT_BAG && row.itemConfig->itemList) {
               Open<GiftBagWindow>().Init(*row.itemConfig->itemList);
               return;
             }
           }
         }
         throw PlayError("the mall sells no gift bag");
       }},
      {"PropWindow",
       [] {
         // A player this far has bought a few boosts: one of each kind on the prop table, as a purchase hands
         // them over, when the store holds none.
         if (Need(PropSvr::INSTANCE, "prop service").GetAllProp().empty()) {
           std::vector<ItemConfig> props;
           for (const PropConfig& row : Need(PropConfigMgr::INSTANCE, "prop table").GetAll()) {
             props.push_back(ItemConfig{.type = ItemTypeEnum::PROP, .id = row.id, .number = 1});
           }
           Need(ItemSvr::INSTANCE, "item service").IncreaseItem(props, false);
         }
         if (Mgr().ShowByName("PropWindow") == nullptr) throw PlayError("PropWindow did not open");
       }},
      {"GetMallWindow",
       [] {
         const auto& props = Need(PropConfigMgr::INSTANCE, "prop table").GetAll();
         if (props.empty()) throw PlayError("the prop table is empty");
         const ItemConfig item{.type = ItemTypeEnum::PROP, .id = props.front().id, .number = 1};
         Open<GetMallWindow>().Init(&item);
       }},
      {"RedeemCodeRewardWindow",
       [] {
         RedeemCodeRewardWindow& window = Open<RedeemCodeRewardWindow>();
         window.UpdateData(ExploreRewards());
       }},
      {"ExploreResultWindow",
       [] {
         ExploreResultWindow& window = Open<ExploreResultWindow>();
         window.UpdateData(ExploreRewards());
       }},
      {"SpecialExploreWindow",
       [] {
         const auto& areas = Need(ExploreAreaConfigMgr::INSTANCE, "explore table").GetExploreAreaDataList();
         if (areas.empty()) throw PlayError("the explore table is empty");
         SpecialExploreWindow& window = Open<SpecialExploreWindow>();
         window.UpdateData(areas.front().id, DishTypeEnum::SPECIAL, nullptr);
       }},
      {"ReachAchievementWindow",
       [] {
         // The latest place reached, with its date: the window claims what it is given, and a claimed record
         // is not claimed twice.
         AchievementSvr& tasks = Need(AchievementSvr::INSTANCE, "tasks");
         const AchievementData* reached = tasks.GetMainAchievementData(tasks.GetLastReachedMainAchievementId());
         if (reached == nullptr) throw PlayError("no place is reached yet");
         Open<ReachAchievementWindow>().UpdateData(*reached, [] {});
       }},
      {"FinishSideTaskWindow",
       [] {
         // The first side goal on the task window's list, as its claim button shows it.
         const auto& goals = Need(AchievementSvr::INSTANCE, "tasks").GetExecutingBranchAchievementDataList();
         const auto* configs = AchievementConfigMgr::INSTANCE;
         for (const AchievementData* goal : goals) {
           const BranchAchievementConfig* row =
               configs != nullptr && goal ? configs->GetBranchAchievementConfig(goal->id) : nullptr;
           if (row == nullptr || row->rewardList.empty()) continue;
           FinishSideTaskWindow& window = Open<FinishSideTaskWindow>();
           window.UpdateView(TaskRowParts::SideTaskIcon(*row),
                             LocalizationMgr::INSTANCE.GetLocalizationText(row->title), row->rewardList.front(),
                             UserSvr::INSTANCE ? UserSvr::INSTANCE->GetDiamond() : 0);
           return;
         }
         throw PlayError("no side goal runs");
       }},
      {"ShopTipsWindow",
       [] {
         const auto& deals = Need(ShopConfigMgr::INSTANCE, "trader table").GetList();
         if (deals.empty()) throw PlayError("the trader table is empty");
         ShopTipsWindow& window = Open<ShopTipsWindow>();
         window.UpdateView(ShopItem::ConfirmText(&deals.front()), [] {});
       }},
  };
  return openers;
}

}  // namespace

void OpenLikeItsOpener(std::string_view type) {
  const auto& openers = Openers();
  if (auto found = openers.find(type); found != openers.end()) {
    found->second();
  } else if (Mgr().ShowByName(type) == nullptr) {
    throw PlayError(std::string(type) + " did not open");
  }
}

}  // namespace lk
