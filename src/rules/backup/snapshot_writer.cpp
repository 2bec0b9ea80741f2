/*
 * Copies the state of the live services into one protobuf message. Fill visits the services
 * through their INSTANCE pointers and leaves the section of an absent one untouched; the Write
 * overloads translate single records, and helpers such as WriteTiles gather what one service
 * holds. Nothing is cleared first, so Fill expects an empty message: a second run on the same one
 * would append to its lists again. A null tile or trader slot throws and leaves the message partly
 * filled.
 */
#include "rules/backup/snapshot_writer.h"

#include <stdexcept>
#include <string>

#include "rules/proto/GameData.pb.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/common_svr.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/bank_svr.h"
#include "rules/services/buff_svr.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/drink_svr.h"
#include "rules/services/explore_svr.h"
#include "rules/services/formula_svr.h"
#include "rules/services/guest_svr.h"
#include "rules/services/material_svr.h"
#include "rules/services/one_click_merge_svr.h"
#include "rules/services/prop_svr.h"
#include "rules/services/shop_svr.h"
#include "rules/services/store_scene_svr.h"
#include "rules/services/table_svr.h"
#include "rules/services/tile_svr.h"
#include "rules/services/trade_order_svr.h"

namespace lk {
namespace {

namespace pb = ProtoPackage;

// Gives the number behind an enum. The casts to the schema's enums pass that number on unchanged,
// so each pair of enums must use the same number for the same meaning; a value inserted on one
// side alone would silently change what is written.
template <class E>
int Num(E value) {
  return static_cast<int>(value);
}

// Throws on a null element instead of skipping it, because a skipped one would shift the index of
// those after it. The reference stays valid only while the owning list keeps the element.
template <class T>
const T& NotNull(const std::shared_ptr<T>& element, const char* list) {
  if (element == nullptr) {
    throw std::runtime_error(std::string("a missing element in ") + list);
  }
  return *element;
}

// The remaining times are written as the record holds them; nothing here subtracts the time that
// has passed since they were last updated.
void Write(const DishData& dish, pb::DishData& out) {
  out.set_id(dish.id);
  out.set_level(dish.level);
  out.set_remainbuildms(dish.remainBuildMs);
  out.set_remainproducems(dish.remainProduceMs);
  out.set_totalremainproducems(dish.totalRemainProduceMs);
  out.set_productnum(dish.productNum);
}

void Write(const TileData& tile, pb::TileData& out) {
  out.set_id(tile.id);
  out.set_state(static_cast<pb::TileStateEnum>(Num(tile.state)));
  // mutable_dishdata creates the sub-message, so it is called only for a tile that holds a dish.
  // Otherwise a reader would find a dish full of zeros on an empty tile.
  if (tile.dishData != nullptr) {
    Write(*tile.dishData, *out.mutable_dishdata());
  }
}

void Write(const ItemConfig& item, pb::ItemConfig& out) {
  out.set_type(static_cast<pb::ItemTypeEnum>(Num(item.type)));
  out.set_id(item.id);
  out.set_number(item.number);
  out.set_level(item.level);
  out.set_validitytimems(item.validityTimeMs);
  // Items can nest, and the call below recurses until it reaches items with no inner list. A null
  // list and an empty one are written alike, since a repeated field does not record whether it was
  // set.
  if (item.itemList != nullptr) {
    for (const ItemConfig& inner : *item.itemList) {
      Write(inner, *out.add_itemlist());
    }
  }
}

void Write(const DemandData& line, pb::DemandData& out) {
  out.set_type(static_cast<pb::ItemTypeEnum>(Num(line.type)));
  out.set_id(line.id);
  out.set_name(line.name);
  out.set_price(line.price);
  out.set_cnt(line.cnt);
  out.set_inventoryenough(line.inventoryEnough);
}

void Write(const GuestData& guest, pb::GuestData& out) {
  out.set_id(guest.id);
  out.set_seatidx(guest.seatIdx);
  // Each line is appended in list order, so its index in the message matches its index in the
  // guest's own list.
  for (const DemandData& line : guest.demandDataList) {
    Write(line, *out.add_demanddatalist());
  }
  out.set_guestanienum(static_cast<pb::GuestAniEnum>(Num(guest.guestAniEnum)));
  out.set_guestflowenum(static_cast<pb::GuestFlowEnum>(Num(guest.guestFlowEnum)));
  out.set_seattime(guest.seatTime);
}

// The special guest's seat time and creation time are not carried.
void Write(const SpecialGuestData& guest, pb::SpecialGuestData& out) {
  out.set_id(guest.id);
  out.set_seatidx(guest.seatIdx);
  for (const DemandData& line : guest.demandDataList) {
    Write(line, *out.add_demanddatalist());
  }
  out.set_guestanienum(static_cast<pb::GuestAniEnum>(Num(guest.guestAniEnum)));
  out.set_guestflowenum(static_cast<pb::GuestFlowEnum>(Num(guest.guestFlowEnum)));
  out.set_suretime(guest.sureTime);
  out.set_coinset(guest.coinSet);
  out.set_hourset(guest.hourSet);
  // Not the same as guestFlowEnum above: this state belongs to the schema's SpecialGuestFlow. The
  // explicit casts would hide a mix-up of the two, because any number converts to either enum.
  out.set_guestflow(static_cast<pb::SpecialGuestFlow>(Num(guest.guestFlow)));
}

void Write(const AchievementData& achievement, pb::AchievementData& out) {
  out.set_id(achievement.id);
  out.set_currentprogress(achievement.currentProgress);
  out.set_status(static_cast<pb::AchievementStatusEnum>(Num(achievement.status)));
  out.set_reachedtimestampms(achievement.reachedTimestampMs);
  // Asking for a map field adds no entry, so an achievement without tasks is written with an empty
  // map.
  auto& tasks = *out.mutable_tasks();
  for (const auto& [id, task] : achievement.tasks) {
    // operator[] creates the entry and returns it for filling. The key comes from the dictionary,
    // while the id field comes from the task record itself.
    pb::TaskData& t = tasks[id];
    t.set_id(task.id);
    t.set_currentprogress(task.currentProgress);
    t.set_status(static_cast<pb::TaskStatusEnum>(Num(task.status)));
  }
}

void Write(const DishInventoryData& entry, pb::DishInventoryData& out) {
  out.set_dishid(entry.dishId);
  out.set_num(entry.num);
}

void Write(const DrinkInventoryData& entry, pb::DrinkInventoryData& out) {
  out.set_drinkid(entry.drinkId);
  out.set_num(entry.num);
}

void Write(const DishStudyData& study, pb::DishStudyData& out) {
  out.set_dishid(study.dishId);
  out.set_level(study.level);
}

void Write(const BankData& bank, pb::BankData& out) {
  out.set_id(bank.id);
  out.set_watchtime(bank.watchTime);
}

void Write(const MaterialData& material, pb::MaterialData& out) {
  out.set_id(material.id);
  out.set_number(material.number);
}

void Write(const FormulaData& formula, pb::FormulaData& out) {
  out.set_id(formula.id);
  out.set_number(formula.number);
}

void Write(const ExploreAreaData& area, pb::ExploreAreaData& out) {
  out.set_id(area.id);
  out.set_status(static_cast<pb::ExploreAreaStatusEnum>(Num(area.status)));
  out.set_type(static_cast<pb::ExploreAreaTypeEnum>(Num(area.type)));
  out.set_starttime(area.startTime);
  out.set_usehalf(area.useHalf);
  // An absent reward list and an empty one both leave the field without items, so a reader cannot
  // tell them apart.
  if (area.rewardList) {
    for (const ItemConfig& item : *area.rewardList) {
      Write(item, *out.add_rewardlist());
    }
  }
}

void Write(const TradeOrderData& order, pb::TradeOrderData& out) {
  out.set_id(order.id);
  out.set_title(order.title);
  out.set_description(order.description);
  out.set_state(static_cast<pb::TradeOrderStateEnum>(Num(order.state)));
  out.set_productid(order.productId);
  out.set_productdetail(order.productDetail);
  out.set_totalamount(order.totalAmount);
  out.set_realpayamount(order.realPayAmount);
  out.set_createtimestampsec(order.createTimestampSec);
}

void Write(const PropData& prop, pb::PropData& out) {
  out.set_id(prop.id);
  out.set_obtaintime(prop.obtainTime);
  out.set_count(prop.count);
}

// Appends every record of a list to a repeated message field, in order.
template <class List, class Repeated>
void WriteAll(const List& list, Repeated& out) {
  for (const auto& record : list) {
    // The record type and message type together choose the Write overload, so a new kind of record
    // needs its own overload before it can go through here. Add returns the new element, which is
    // filled in place without a copy.
    Write(record, *out.Add());
  }
}

// Board and belt go to separate lists, and each tile gives one message at the same index, empty
// tiles included.
void WriteTiles(pb::GameDataMessage& message, const TileSvr& svr) {
  for (const auto& tile : svr.GetMergeTileList()) {
    Write(NotNull(tile, "the board's tiles"), *message.add_mergetiledatalist());
  }
  for (const auto& tile : svr.GetConveyorTileList()) {
    Write(NotNull(tile, "the belt's tiles"), *message.add_conveyortiledatalist());
  }
}

void WriteDishes(pb::GameDataMessage& message, const DishSvr& svr) {
  WriteAll(svr.GetInventoryDataList(), *message.mutable_dishinventorydatalist());
  // Assigning through the key replaces an earlier value for the same dish, whereas the list writes
  // before and after this loop append.
  for (const auto& [id, level] : svr.GetDishHighestLevelDict()) {
    (*message.mutable_dishhighestlevelmap())[id] = level;
  }
  for (int id : svr.GetUnlockDishIdList()) {
    message.add_unlockdishidlist(id);
  }
}

void WriteScene(pb::GameDataMessage& message, StoreSceneSvr& svr) {
  const StoreSceneData& scene = svr.GetStoreSceneData();
  // Creating the sub-message marks the section as present even when all its values are defaults,
  // which sets it apart from the case where no scene service exists.
  pb::StoreSceneData& out = *message.mutable_storescenedata();
  out.set_storesceneid(scene.storeSceneId);
  for (const auto& [id, unlocked] : scene.subSceneLockState) {
    (*out.mutable_subscenelockstate())[id] = unlocked;
  }
  for (const auto& [id, count] : scene.subSceneAdCount) {
    (*out.mutable_subsceneadcount())[id] = count;
  }
}

void WriteGuests(pb::GameDataMessage& message, GuestSvr& svr) {
  const GuestTotalData& guests = svr.GetGuestTotalData();
  pb::GuestTotalData& out = *message.mutable_guesttotaldata();
  WriteAll(guests.guestDataList, *out.mutable_guestdatalist());
  for (int hour : guests.specialGuestCreatHour) {
    out.add_specialguestcreathour(hour);
  }
  // Without a special guest the field stays unset, so its presence alone tells a reader whether
  // there is one.
  if (guests.specialGuestData != nullptr) {
    Write(*guests.specialGuestData, *out.mutable_specialguestdata());
  }
}

void WriteUser(pb::GameDataMessage& message, const UserSvr& svr) {
  // The service can exist before it has a record. Returning here, ahead of both Get and
  // mutable_userdata, leaves the section absent instead of writing a player made of defaults.
  if (svr.IsDataNull()) {
    return;
  }
  const UserData& user = svr.Get();
  pb::UserData& out = *message.mutable_userdata();
  out.set_gameid(user.gameId);
  out.set_level(user.level);
  out.set_exp(user.exp);
  out.set_coin(user.coin);
  out.set_diamond(user.diamond);
  out.set_totalearn(user.totalEarn);
  out.set_channel(user.channel);
  out.set_isbgmon(user.isBgmOn);
  out.set_iseffectsoundon(user.isEffectSoundOn);
  out.set_languageenum(static_cast<pb::LanguageEnum>(Num(user.languageEnum)));
  out.set_dataversion(user.dataVersion);
}

void WriteTime(pb::GameDataMessage& message, const TimeFilterSvr& svr) {
  // Same guard as in WriteUser: without data the section stays absent, so a reader does not
  // mistake zeros for real login times.
  if (svr.IsDataNull()) {
    return;
  }
  const TimeFilterData& time = svr.GetTimeFilterData();
  pb::TimeFilterData& out = *message.mutable_timefilterdata();
  out.set_firstlogintime(time.firstLoginTime);
  out.set_curlogintime(time.curLoginTime);
  out.set_curlogouttime(time.curLogoutTime);
  out.set_totalonlineduration(time.totalOnlineDuration);
  out.set_todayonlineduration(time.todayOnlineDuration);
  out.set_curonlineduration(time.curOnlineDuration);
}

void WriteExplore(pb::GameDataMessage& message, ExploreSvr& svr) {
  const ExploreData& explore = svr.GetExploreData();
  pb::ExploreData& out = *message.mutable_exploredata();
  out.set_notgetformulanumber(explore.notGetFormulaNumber);
  out.set_nothappenspecialexplorenumber(explore.notHappenSpecialExploreNumber);
  out.set_alreadyusemusthappenspecialexplore(explore.alreadyUseMustHappenSpecialExplore);
  // Areas go through their own Write overload, which also carries the reward items nested in them.
  WriteAll(explore.exploreAreaDataList, *out.mutable_exploreareadatalist());
}

void WriteAchievements(pb::GameDataMessage& message, AchievementSvr& svr) {
  for (const auto& [id, achievement] : svr.GetMainAchievementDataDict()) {
    // The map slot is created by its key and filled in place. Main and branch achievements share
    // one Write overload and differ only in the target map.
    Write(achievement, (*message.mutable_mainachievementdatamap())[id]);
  }
  for (const auto& [id, achievement] : svr.GetBranchAchievementDataDict()) {
    Write(achievement, (*message.mutable_branchachievementdatamap())[id]);
  }
  for (const auto& [key, value] : svr.GetDishAchievementValueData()) {
    pb::DishAchievementValueData& out = (*message.mutable_dishachievementdatamap())[key];
    out.set_id(value.id);
    out.set_maxlevel(value.maxLevel);
    for (int count : value.levelToNumber) {
      // Counts are appended, so their order is kept. The list comes out right only because the
      // slot for this key is new; filling an existing one would lengthen its list.
      out.add_leveltonumber(count);
    }
    out.set_ordernumber(value.orderNumber);
    out.set_buynumber(value.buyNumber);
    out.set_harvestnumber(value.harvestNumber);
  }
  for (const auto& [key, value] : svr.GetGuestAchievementValueData()) {
    pb::GuestAchievementValueData& out = (*message.mutable_guestachievementdatamap())[key];
    out.set_id(value.id);
    out.set_settlenumber(value.settleNumber);
  }
  // For a drink just the id is written, under the dictionary's key.
  for (const auto& [key, value] : svr.GetDrinkAchievementValueData()) {
    (*message.mutable_drinkachievementdatamap())[key].set_id(value.id);
  }
  message.mutable_exchangeachievementdata()->set_exchangenumber(svr.GetExchangeAchievementValueData().exchangeNumber);
  const ExploreAchievementValueData& explore = svr.GetExploreAchievementValueData();
  message.mutable_exploreachievementdata()->set_explorenumber(explore.exploreNumber);
  // The second mutable call returns the same sub-message as the line before, so this adds to it
  // and does not replace it.
  message.mutable_exploreachievementdata()->set_getformulanumber(explore.getFormulaNumber);
}

void WriteBuffs(pb::GameDataMessage& message, BuffSvr& svr) {
  pb::BuffTotalData& out = *message.mutable_bufftotaldata();
  for (const auto& [type, buff] : svr.GetBuffTotalData().buffMap) {
    // A protobuf map cannot have an enum as its key, so the type's number is used. The buff's own
    // type is written inside the entry as well.
    pb::BuffData& b = (*out.mutable_buffmap())[Num(type)];
    b.set_type(static_cast<pb::PropTypeEnum>(Num(buff.type)));
    b.set_effectivestarttimems(buff.effectiveStartTimeMs);
    b.set_validitytimems(buff.validityTimeMs);
  }
}

}  // namespace

// Each block writes its own fields of the message, so the order of the blocks does not affect the
// result; it only decides what has been written already if one of them throws. Nothing here takes
// a lock, so the services must not change while this runs.
void SnapshotWriter::Fill(pb::GameDataMessage& message) {
  // The pointer is read once into svr, so the test and the use below see the same service. The
  // other blocks follow this pattern.
  if (CommonSvr* svr = CommonSvr::INSTANCE) {
    const SvrLayerCommonData& common = svr->Data();
    pb::SvrLayerCommonData& out = *message.mutable_svrlayercommondata();
    out.set_shoplastautorefreshtime(common.shopLastAutoRefreshTime);
    out.set_leveltwobuildlaststarttime(common.levelTwoBuildLastStartTime);
    out.set_freelevelupremainbuilddishnum(common.freeLevelUpRemainBuildDishNum);
    out.set_haspraise(common.hasPraise);
    out.set_continuousnotclickfreelevelupadnum(common.continuousNotClickFreeLevelUpAdNum);
    out.set_lastshowrewardadmillisecond(common.lastShowRewardAdMillisecond);
    out.set_lastshowfullscreenadmillisecond(common.lastShowFullScreenAdMillisecond);
  }
  if (TileSvr* svr = TileSvr::INSTANCE) {
    WriteTiles(message, *svr);
  }
  if (DishSvr* svr = DishSvr::INSTANCE) {
    WriteDishes(message, *svr);
  }
  if (DrinkSvr* svr = DrinkSvr::INSTANCE) {
    WriteAll(svr->GetDrinkInventoryDataList(), *message.mutable_drinkinventorydatalist());
  }
  if (DishStudySvr* svr = DishStudySvr::INSTANCE) {
    WriteAll(svr->GetList(), *message.mutable_dishstudydatalist());
  }
  if (StoreSceneSvr* svr = StoreSceneSvr::INSTANCE) {
    WriteScene(message, *svr);
  }
  if (GuestSvr* svr = GuestSvr::INSTANCE) {
    WriteGuests(message, *svr);
  }
  // A table id maps straight to its level, so no record type or Write overload is needed.
  if (TableSvr* svr = TableSvr::INSTANCE) {
    for (const auto& [id, level] : svr->GetTableLevel()) {
      (*message.mutable_tablelevelmap())[id] = level;
    }
  }
  if (UserSvr* svr = UserSvr::INSTANCE) {
    WriteUser(message, *svr);
  }
  if (TimeFilterSvr* svr = TimeFilterSvr::INSTANCE) {
    WriteTime(message, *svr);
  }
  if (BankSvr* svr = BankSvr::INSTANCE) {
    WriteAll(svr->GetBankDataList(), *message.mutable_bankdatalist());
  }
  if (OneClickMergeSvr* svr = OneClickMergeSvr::INSTANCE) {
    const OneClickMergeData& merge = svr->GetOneClickMergeData();
    // Written whenever the service exists, even with all counters at 0.
    pb::OneClickMergeData& out = *message.mutable_oneclickmergedata();
    out.set_endtimeofstaticeffectcount(merge.endTimeOfStaticEffectCount);
    out.set_effectcounttotal(merge.effectCountTotal);
    out.set_effectcountbywatchad(merge.effectCountByWatchAd);
    out.set_lasteffectstartime(merge.lastEffectStarTime);
    out.set_lasteffectduration(merge.lastEffectDuration);
  }
  if (MaterialSvr* svr = MaterialSvr::INSTANCE) {
    WriteAll(svr->GetMaterialDataList(), *message.mutable_materialdatalist());
  }
  if (FormulaSvr* svr = FormulaSvr::INSTANCE) {
    WriteAll(svr->GetList(), *message.mutable_formuladatalist());
  }
  if (ShopSvr* svr = ShopSvr::INSTANCE) {
    for (const auto& slot : svr->GetShopItemDataList()) {
      // The check runs before the message gets a new element, so a missing slot throws without
      // leaving a blank item at the end of the list.
      const ShopItemData& item = NotNull(slot, "the trader's slots");
      pb::ShopItemData& out = *message.add_shopitemdatalist();
      out.set_id(item.id);
      out.set_hasbuy(item.hasBuy);
    }
  }
  if (ExploreSvr* svr = ExploreSvr::INSTANCE) {
    WriteExplore(message, *svr);
  }
  if (AchievementSvr* svr = AchievementSvr::INSTANCE) {
    WriteAchievements(message, *svr);
  }
  if (TradeOrderSvr* svr = TradeOrderSvr::INSTANCE) {
    WriteAll(svr->GetTradeOrderDataList(), *message.mutable_tradeorderdatalist());
  }
  if (PropSvr* svr = PropSvr::INSTANCE) {
    // proptotaldata is created even when the list is empty, so its presence shows that the service
    // was running, not that the player owns a prop.
    WriteAll(svr->GetPropTotalData().ownPropList, *message.mutable_proptotaldata()->mutable_ownproplist());
  }
  if (BuffSvr* svr = BuffSvr::INSTANCE) {
    WriteBuffs(message, *svr);
  }
}

}  // namespace lk
