/*
 * Fills two tile lists, board and belt, from the saved documents or, where a list comes up empty,
 * from the config rows for the player's level. Loading then links the rows and dishes and
 * lengthens the belt, in that order, because the belt grows from its last tile. From then on ticks
 * and level changes work on the same tile objects, and the marks they set lead to both lists being
 * saved together. Dishes reach the tiles through the ports to the board and the belt. Offline
 * coins are worked out once from the loaded tiles and read by other services through a link.
 */
#include "rules/services/tile_svr.h"

#include <algorithm>
#include <array>

#include "foundation/events/refresh_event_holder.h"
#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "rules/events/user_event_holder.h"
#include "rules/ports.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/game_config.h"
#include "rules/records/config/tile_config_mgr.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/record_json.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/model/tile_record_link.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {
namespace {

// The length of a new belt at any player level, as long as the config has that many rows.
constexpr int INITIAL_BELT_TILES = 6;
// Bounds for the random number of coins counted per guest: 1000 offline coins give 50 guests at a
// divisor of 20, but 10 at a divisor of 100.
constexpr int GUEST_DIVISOR_LOW = 20;
constexpr int GUEST_DIVISOR_HIGH = 200;

// Falls back to level 1 when there is no user service, so tiles can still be created.
int PlayerLevel() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }

// Translates the type numbers of the old save. -1 is also the default of LegacyTileMessage, so a
// message with no type reads as locked. An unknown number becomes an open tile without a dish.
// Recovery uses the result only when it is a dish state; the other tiles get their state from the
// unlock flag or the player's level.
TileStateEnum StateFromLegacyType(int type) {
  switch (type) {
    case -1:
    case 0: return TileStateEnum::LOCK_NOT_OPEN;
    case 1: return TileStateEnum::LOCK_OPEN;
    case 2: return TileStateEnum::CAN_UNLOCK;
    case 3: return TileStateEnum::UNLOCK;
    case 4: return TileStateEnum::NORMAL_DISH_BUILDING;
    case 5: return TileStateEnum::SPECIAL_DISH_MASTER_BUILDING;
    case 6: return TileStateEnum::NORMAL_DISH_PRODUCING;
    case 7: return TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING;
    case 8: return TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING;
    default: Log::Warning("unknown tile type:{0}", type); return TileStateEnum::UNLOCK;
  }
}

// The dish of a legacy tile, for the dish states only; null (logged) when its row is gone.
std::shared_ptr<DishData> DishFromLegacy(const LegacyTileMessage& message, TileStateEnum state) {
  // The row has to be found first: it limits the level and is handed to the dish below. With a
  // highest level of 5, a producing dish saved at level 9 comes in at 5 and one saved at 0 comes
  // in at 1.
  const DishConfig* row = DishConfigMgr::INSTANCE->Get(message.dishId);
  if (row == nullptr) {
    Log::Warning("can't find dish config");
    return nullptr;
  }
  auto dish = std::make_shared<DishData>();
  dish->buildFinishTargetLevel = 1;
  dish->id = message.dishId;
  // A building dish has no level yet; a producing one must have a level its row describes.
  dish->level = TileStateUtil::IsDishBuilding(state) ? 0 : std::clamp(message.dishLevel, 1, row->GetMaxLevel());
  dish->remainBuildMs = message.buildTime;
  // The old message carries one countdown and no total, so both fields start from it: a countDown
  // of 5000 gives 5000 remaining out of 5000.
  dish->remainProduceMs = message.countDown;
  dish->totalRemainProduceMs = message.countDown;
  dish->productNum = message.nowNumber;
  dish->SetConfig(row);
  dish->SetProduceMs();
  return dish;
}

}  // namespace

// The link reads the member at the time of each call, so it returns the current amount even though
// it is set before anything is loaded.
TileSvr::TileSvr() : AbstractSvr(SvrKind::TILE) {
  SvrLinks::Get().offlineEarningCoin = [this] { return offlineEarningCoin; };
}

// The link and both event lists refer to this object, so all three have to be released here. A
// handler added in AddEvent needs its Remove here too.
TileSvr::~TileSvr() {
  SvrLinks::Get().offlineEarningCoin = nullptr;
  UserEventHolder::ON_LEVEL_CHANGE.Remove(this, &TileSvr::OnLevelChange);
  RefreshEventHolder::ON_GAME_PAUSE.Remove(this, &TileSvr::OnGamePause);
}

// The coins start at 0 and stay there until NonFirstTimeInit computes them. LoadTiles uses the
// tile and dish config managers without a check, so both must exist by now.
void TileSvr::RealInit() {
  offlineEarningCoin = 0;
  LoadTiles();
}

void TileSvr::AddEvent() {
  UserEventHolder::ON_LEVEL_CHANGE.Add(this, &TileSvr::OnLevelChange);
  // Runs before the main service's flush, which subscribes after every service.
  RefreshEventHolder::ON_GAME_PAUSE.Add(this, &TileSvr::OnGamePause);
}

void TileSvr::OnGamePause() {
  // The board and the belt change their tiles between ticks (a purchase, a sale, a merge, a move) without telling
  // this service; the tick marks them a second later. A pause or a quit must not lose what the player just did.
  MarkSave();
}

// Runs at start and again from Recovery. Each run builds new tile objects, so a pointer taken from
// the lists earlier no longer refers to a tile of this service. A document that gives no value
// counts as an empty list, which leads to the creation below.
void TileSvr::LoadTiles() {
  mergeTileDataList = LoadSvrDocument<std::vector<std::shared_ptr<MergeTileData>>>(SvrSavePathConfig::MERGE_TILE)
                          .value_or(std::vector<std::shared_ptr<MergeTileData>>{});
  conveyorTileDataList =
      LoadSvrDocument<std::vector<std::shared_ptr<ConveyorTileData>>>(SvrSavePathConfig::CONVEYOR_TILE)
          .value_or(std::vector<std::shared_ptr<ConveyorTileData>>{});
  // A null entry in the saved JSON would crash the loops below and every later tick, as they
  // dereference each tile without a check.
  std::erase(mergeTileDataList, nullptr);
  std::erase(conveyorTileDataList, nullptr);
  Log::Info("tileList:{0}, {1}", mergeTileDataList.size(), JsonUtil::ToString(mergeTileDataList));
  Log::Info("tileList:{0}, {1}", conveyorTileDataList.size(), JsonUtil::ToString(conveyorTileDataList));

  // An armed coin unlock does not survive a restart.
  ForEachTile([](TileData& tile) {
    if (tile.state == TileStateEnum::CAN_UNLOCK_CLICK_ONCE) {
      tile.state = TileStateEnum::CAN_UNLOCK;
    }
  });

  const int level = PlayerLevel();
  const TileConfigMgr& tiles = *TileConfigMgr::INSTANCE;
  // Each list is judged on its own, so an empty belt document does not reset the board, nor the
  // other way round.
  if (mergeTileDataList.empty()) {
    for (const TileConfig& row : tiles.GetMergeTileList()) {
      mergeTileDataList.push_back(std::make_shared<MergeTileData>(&row, row.GetMergeTileStateByLevel(level), nullptr));
    }
  }
  if (conveyorTileDataList.empty()) {
    for (int id = 0; id < INITIAL_BELT_TILES; ++id) {
      const TileConfig* row = tiles.GetConveyorTile(id);
      // Stopping at the first missing row keeps the belt ids without a gap, which LengthenBelt
      // relies on when it counts on from the last id.
      if (row == nullptr) {
        break;
      }
      TileStateEnum state = row->GetConveyorTileStateByLevel(level);
      // The first tiles are there from the start, even where the level does not reach them yet. If
      // rows 4 and 5 answer LOCK_NOT_OPEN, the new belt still has six tiles, the last two in
      // LOCK_OPEN.
      if (state == TileStateEnum::LOCK_NOT_OPEN) {
        state = TileStateEnum::LOCK_OPEN;
      }
      conveyorTileDataList.push_back(std::make_shared<ConveyorTileData>(row, state, nullptr));
    }
    Log::Info("conveyorList:{0}", JsonUtil::ToString(conveyorTileDataList));
  }
  // Rows, dish rows and blocks are linked, and a broken dish (no row, a level outside its row) is repaired, in
  // one place for every way tiles come in: loading, a restored backup and the legacy import.
  TileRecordLink::LinkMergeTiles(mergeTileDataList, tiles, *DishConfigMgr::INSTANCE);
  TileRecordLink::LinkConveyorTiles(conveyorTileDataList, tiles, *DishConfigMgr::INSTANCE);

  // A saved belt can be shorter than the level and the config now allow, so it is extended on each
  // load as well as on a level-up.
  LengthenBelt(level);
}

// Both documents go into a batch of their own first. If either fails, the caller's batch is left
// as it was and never holds the board without the belt.
bool TileSvr::CollectDocuments(DocumentBatch& batch) {
  DocumentBatch own;
  if (!AddSvrDocument(own, SvrSavePathConfig::MERGE_TILE, mergeTileDataList) ||
      !AddSvrDocument(own, SvrSavePathConfig::CONVEYOR_TILE, conveyorTileDataList)) {
    return false;
  }
  batch.insert(batch.end(), own.begin(), own.end());
  return true;
}

// Marks on every tick, whether or not a tile changed, since the tiles do not report their changes
// here.
void TileSvr::OnEachRefresh(int ms) {
  for (const auto& tile : mergeTileDataList) {
    tile->OnEachRefresh(ms);
  }
  for (const auto& tile : conveyorTileDataList) {
    tile->OnEachRefresh(ms);
  }
  MarkSave();
}

// Only board tiles that are still locked get a new state from their row; the belt follows by
// growing at its end.
void TileSvr::OnLevelChange(int level) {
  for (const auto& tile : mergeTileDataList) {
    if (!TileStateUtil::IsLock(tile->state)) {
      continue;  // an opened tile never closes again
    }
    if (tile->config == nullptr) {
      Log::Error("tileData:{0} config is null", tile->id);
      continue;
    }
    const TileStateEnum state = tile->config->GetMergeTileStateByLevel(level);
    // Updates only on a real change, so a level-up that opens nothing neither touches the tiles
    // nor causes a save. The dish is passed back in so that the update keeps it.
    if (state != tile->state) {
      tile->UpdateData(state, tile->dishData);
      MarkSave();
    }
  }
  LengthenBelt(level);
}

// Continues after the last belt tile: with ids 0 to 5 present it tries 6, then 7, and so on. It
// ends when the belt has as many tiles as the config, when a row is missing, or at the first row
// the level does not open. Later rows are not looked at, so the belt grows without holes.
void TileSvr::LengthenBelt(int level) {
  const TileConfigMgr& tiles = *TileConfigMgr::INSTANCE;
  int id = conveyorTileDataList.empty() ? 0 : conveyorTileDataList.back()->id + 1;
  while (static_cast<int>(conveyorTileDataList.size()) < tiles.GetNumOfConveyorTile()) {
    const TileConfig* row = tiles.GetConveyorTile(id);
    if (row == nullptr) {
      break;
    }
    const TileStateEnum state = row->GetConveyorTileStateByLevel(level);
    if (state == TileStateEnum::LOCK_NOT_OPEN) {
      break;
    }
    auto tile = std::make_shared<ConveyorTileData>(row, state, nullptr);
    // The list and the port share one tile object, so what the belt view changes is what gets
    // ticked and saved. The tile is in the list before the port is called, so a lookup from there
    // already finds it.
    conveyorTileDataList.push_back(tile);
    if (RulesPorts::addBeltTile) {
      RulesPorts::addBeltTile(tile);
    }
    Log::Info("add conveyor tile:{0}", id);
    MarkSave();
    ++id;
  }
}

// Const covers the lists, not the tiles: the action may change a tile, and the caller then has to
// mark the save. The action must not add or remove tiles, as that would invalidate the running
// loop.
void TileSvr::ForEachTile(const std::function<void(TileData&)>& action) const {
  for (const auto& tile : mergeTileDataList) {
    action(*tile);
  }
  for (const auto& tile : conveyorTileDataList) {
    action(*tile);
  }
}

// Gives the first match, so a board tile wins over a belt tile, and null when nothing matches. The
// shared pointer keeps the tile alive even if the lists are rebuilt meanwhile.
std::shared_ptr<TileData> TileSvr::ForEachTileAndFind(const std::function<bool(const TileData&)>& test) const {
  for (const auto& tile : mergeTileDataList) {
    if (test(*tile)) {
      return tile;
    }
  }
  for (const auto& tile : conveyorTileDataList) {
    if (test(*tile)) {
      return tile;
    }
  }
  return nullptr;
}

void TileSvr::ForEachMergeTile(const std::function<void(MergeTileData&)>& action) const {
  for (const auto& tile : mergeTileDataList) {
    action(*tile);
  }
}

void TileSvr::ForEachConveyorTile(const std::function<void(ConveyorTileData&)>& action) const {
  for (const auto& tile : conveyorTileDataList) {
    action(*tile);
  }
}

int TileSvr::GetNeedNumOfMaterial(int materialId) const {
  int sum = 0;
  ForEachTile([&](TileData& tile) { sum += tile.GetNeedNumOfMaterial(materialId); });
  return sum;
}

// The board picks the place for the dish; this method only finds the row and marks the save.
// Without a row or a board port it logs and leaves the tiles unchanged.
void TileSvr::IncreaseDish(int dishId, int level) {
  const DishConfig* row = DishConfigMgr::INSTANCE->Get(dishId);
  if (row == nullptr) {
    Log::Error("tile svr. increase dish without a row:{0}", dishId);
    return;
  }
  if (!RulesPorts::addDishToBoard) {
    Log::Warning("merge tile mgr is null");
    return;
  }
  Log::Info("tile svr. increase dish:{0}", dishId);
  RulesPorts::addDishToBoard(*row, level);
  MarkSave();
}

void TileSvr::ReduceDish(int dishId, int level) {
  Log::Info("tile svr. reduce dish:{0}", dishId);
  const DishConfig* row = DishConfigMgr::INSTANCE->Get(dishId);
  if (row == nullptr) {
    Log::Error("tile svr. reduce dish without a row:{0}", dishId);
    return;
  }
  if (!RulesPorts::removeDishFromBoard) {
    Log::Warning("merge tile mgr is null");
    return;
  }
  // True means the board gave up the dish, and the belt must then stay untouched, or one price
  // would take two dishes.
  if (RulesPorts::removeDishFromBoard(*row, level)) {
    MarkSave();
    return;
  }
  if (!RulesPorts::removeDishFromBelt) {
    Log::Warning("conveyor tile mgr is null");
    return;
  }
  RulesPorts::removeDishFromBelt(*row, level);
  MarkSave();
}

// The time away is split into bands, each counted at its own rate. With bands ending at 100 and
// 300 and rates of 1.0 and 0.5, an absence of 200 gives 100 + 50 = 150 effective time. Time beyond
// the last band earns nothing. The band ends must ascend, and there must be a rate for each.
void TileSvr::NonFirstTimeInit(std::int64_t offlineDuration) {
  offlineEarningCoin = 0;
  float effective = 0;
  std::int64_t previousEnd = 0;
  const auto& ends = OfflineEarningConfig::OFFLINE_EARNING_CAL_DURATION_RANGE_LIST;
  const auto& rates = OfflineEarningConfig::OFFLINE_EARNING_CAL_PRICE_PER_LIST;
  for (std::size_t band = 0; band < ends.size(); ++band) {
    const std::int64_t part = std::min(offlineDuration, ends[band]) - previousEnd;
    // The absence ended within an earlier band. A duration of zero or less stops here at once and
    // leaves the effective time at 0.
    if (part <= 0) {
      break;
    }
    effective += rates[band] * static_cast<float>(part);
    Log::Info("real duration:{0}, price per:{1}", part, rates[band]);
    previousEnd = ends[band];
  }
  std::int64_t earned = 0;
  ForEachTile([&](TileData& tile) {
    if (!TileStateUtil::IsDishProducing(tile.state) || tile.dishData == nullptr || tile.dishData->config == nullptr) {
      return;
    }
    const DishData& dish = *tile.dishData;
    // The duration must be in the same unit as CurProdMs, because the quotient is the number of
    // products made. That number is not rounded, only the coins of each tile are: 150000 effective
    // over 40000 per product is 3.75, which at 10 coins each gives 37.
    earned += static_cast<std::int64_t>(effective / static_cast<float>(dish.CurProdMs()) *
                                        static_cast<float>(dish.config->productSellCoin));
  });
  Log::Info("offline earning:{0}", earned);
  const auto& thresholds = OfflineEarningConfig::OFFLINE_EARNING_ADDITION_DURATION_LIST;
  const auto& bonuses = OfflineEarningConfig::OFFLINE_EARNING_ADDITION_PRICE_LIST;
  // Searches from the longest threshold down and adds one bonus only. With thresholds 100 and 300
  // and bonuses 5 and 20, an absence of 350 adds 20, not 25. The index is tested before it is
  // decremented, so the unsigned counter ends cleanly at 0 and an empty list is skipped.
  for (std::size_t i = thresholds.size(); i-- > 0;) {
    if (offlineDuration >= thresholds[i]) {
      earned += bonuses[i];
      Log::Info("append {0}, {1}", thresholds[i], bonuses[i]);
      break;
    }
  }
  // The sum is kept in 64 bits and capped before the cast, so a long absence cannot overflow the
  // int.
  offlineEarningCoin = static_cast<int>(std::min<std::int64_t>(earned, GameConfig::MAX_COIN));
}

// Whole guests, and at least one even when nothing was earned: 1000 coins at a divisor of 40 give
// 25 guests, 30 coins give 0, raised to 1.
int TileSvr::GetOfflineEarningGuestNum() const {
  const int divisor = RandomUtil::RandomExclude(GUEST_DIVISOR_LOW, GUEST_DIVISOR_HIGH);
  return std::max(1, offlineEarningCoin / divisor);
}

// Loads first, so that there are linked tiles to write the old state into. Messages and tiles are
// matched by position, not by id. The player's level should be in place before this runs, since it
// decides the states and the belt length that loading produces.
void TileSvr::Recovery(const std::vector<LegacyTileMessage>& mergeTileMessageList,
                       const std::vector<LegacyTileMessage>& conveyorTileMessageList) {
  LoadTiles();
  try {
    Log::Info("recovery merge tiles:{0}", mergeTileMessageList.size());
    // The shorter list sets the limit: with 20 messages for 18 tiles, the last two are ignored.
    const std::size_t boardCount = std::min(mergeTileMessageList.size(), mergeTileDataList.size());
    for (std::size_t i = 0; i < boardCount; ++i) {
      // Opens the tile whatever the player's level is. A message without the flag leaves the state
      // that loading gave, so nothing is closed here.
      if (mergeTileMessageList[i].unlock) {
        mergeTileDataList[i]->UpdateData(TileStateEnum::UNLOCK, nullptr);
      }
    }
    // Dishes go in after the opening pass, because that pass sets UNLOCK with no dish and would
    // clear them. A dish state also opens a tile whose flag was not set. If the dish row is gone,
    // the tile stays as the first pass left it.
    for (std::size_t i = 0; i < boardCount; ++i) {
      const TileStateEnum state = StateFromLegacyType(mergeTileMessageList[i].type);
      if (!TileStateUtil::IsDish(state)) {
        continue;
      }
      auto dish = DishFromLegacy(mergeTileMessageList[i], state);
      if (dish != nullptr) {
        mergeTileDataList[i]->UpdateData(state, dish);
      }
    }
    Log::Info("recovered merge tiles:{0}", JsonUtil::ToString(mergeTileDataList));

    // The same two passes for the belt, which is only as long as loading made it; messages past
    // its end are dropped.
    const std::size_t beltCount = std::min(conveyorTileMessageList.size(), conveyorTileDataList.size());
    for (std::size_t i = 0; i < beltCount; ++i) {
      if (conveyorTileMessageList[i].unlock) {
        conveyorTileDataList[i]->UpdateData(TileStateEnum::UNLOCK, nullptr);
      }
    }
    for (std::size_t i = 0; i < beltCount; ++i) {
      const TileStateEnum state = StateFromLegacyType(conveyorTileMessageList[i].type);
      if (!TileStateUtil::IsDish(state)) {
        continue;
      }
      auto dish = DishFromLegacy(conveyorTileMessageList[i], state);
      if (dish != nullptr) {
        conveyorTileDataList[i]->UpdateData(state, dish);
      }
    }
    Log::Info("recovered conveyor tiles:{0}", JsonUtil::ToString(conveyorTileDataList));
  } catch (const std::exception& e) {
    Log::Error("Recovery Tile Data error=[{0}]", e.what());
  }
  // Also reached after an exception, so whatever was imported up to then is saved.
  MarkSave();
}

}  // namespace lk
