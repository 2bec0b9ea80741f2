/*
 * Converts the protobuf snapshot into the plain records that the services store. ConvertFrom walks
 * the message part by part and hands nested records to the helpers above it. A single record that
 * the message lacks stays unset in the result, while a missing list or map adds no entries. The
 * conversion serves both the trial decode before an upload and the real restore, so an exception
 * here stops either one. Nothing is shared between calls; each builds a new GameData.
 */
#include "rules/backup/game_data.h"

#include <stdexcept>
#include <string>

#include "foundation/localization/language_enum.h"
#include "rules/proto/GameData.pb.h"

namespace lk {
namespace {

namespace pb = ProtoPackage;

// The number passes through int, so the source may be a protobuf enum or a plain integer. There is
// no range check: a number without a matching enumerator is carried over as it is and not refused.
template <class E, class P>
E Enum(P number) {
  return static_cast<E>(static_cast<int>(number));
}

std::shared_ptr<DishData> Convert(const pb::DishData& in) {
  auto dish = std::make_shared<DishData>();
  dish->id = in.id();
  dish->level = in.level();
  dish->remainBuildMs = in.remainbuildms();
  dish->remainProduceMs = in.remainproducems();
  dish->totalRemainProduceMs = in.totalremainproducems();
  dish->productNum = in.productnum();
  return dish;
}

// Board and belt tiles share one message type, so the caller picks the record type. Tile needs the
// members id, state and dishData, the last able to hold a shared DishData.
template <class Tile>
std::shared_ptr<Tile> ConvertTile(const pb::TileData& in) {
  auto tile = std::make_shared<Tile>();
  tile->id = in.id();
  tile->state = Enum<TileStateEnum>(in.state());
  // Reading an absent dish would yield a message of default values, and an empty tile would then
  // come back with a dish on it. The presence test keeps dishData as the new tile had it.
  if (in.has_dishdata()) {
    tile->dishData = Convert(in.dishdata());
  }
  return tile;
}

// Calls itself for the items inside an item, so nesting of any depth in the message is kept.
ItemConfig ConvertItemConfig(const pb::ItemConfig& in) {
  ItemConfig item;
  item.type = Enum<ItemTypeEnum>(in.type());
  item.id = in.id();
  item.number = in.number();
  item.level = in.level();
  item.validityTimeMs = in.validitytimems();
  // The inner list is allocated only when it has entries. An item without inner items keeps the
  // itemList it was constructed with, so readers must not expect an allocated empty list from
  // here.
  if (in.itemlist_size() > 0) {
    item.itemList = std::make_shared<std::vector<ItemConfig>>();
    for (const pb::ItemConfig& inner : in.itemlist()) {
      item.itemList->push_back(ConvertItemConfig(inner));
    }
  }
  return item;
}

// Takes the list type as a parameter and serves both ordinary guests and the special guest. The
// order of the lines is kept, and an empty list gives an empty vector.
template <class List>
std::vector<DemandData> ConvertDemands(const List& lines) {
  std::vector<DemandData> out;
  out.reserve(static_cast<std::size_t>(lines.size()));
  for (const pb::DemandData& in : lines) {
    DemandData line;
    line.type = Enum<ItemTypeEnum>(in.type());
    line.id = in.id();
    line.name = in.name();
    line.price = in.price();
    line.cnt = in.cnt();
    line.inventoryEnough = in.inventoryenough();
    out.push_back(std::move(line));
  }
  return out;
}

GuestTotalData ConvertGuestTotalData(const pb::GuestTotalData& in) {
  GuestTotalData out;
  for (const pb::GuestData& g : in.guestdatalist()) {
    GuestData guest;
    guest.id = g.id();
    guest.seatIdx = g.seatidx();
    guest.demandDataList = ConvertDemands(g.demanddatalist());
    guest.guestAniEnum = Enum<GuestAniEnum>(g.guestanienum());
    guest.guestFlowEnum = Enum<GuestFlowEnum>(g.guestflowenum());
    guest.seatTime = g.seattime();
    out.guestDataList.push_back(std::move(guest));
  }
  out.specialGuestCreatHour.assign(in.specialguestcreathour().begin(), in.specialguestcreathour().end());
  // There is at most one special guest, held by pointer. Without this test a default message would
  // be turned into a guest who was never there.
  if (in.has_specialguestdata()) {
    const pb::SpecialGuestData& s = in.specialguestdata();
    auto guest = std::make_shared<SpecialGuestData>();
    guest->id = s.id();
    guest->seatIdx = s.seatidx();
    guest->demandDataList = ConvertDemands(s.demanddatalist());
    guest->guestAniEnum = Enum<GuestAniEnum>(s.guestanienum());
    guest->guestFlowEnum = Enum<GuestFlowEnum>(s.guestflowenum());
    guest->sureTime = s.suretime();
    guest->coinSet = s.coinset();
    guest->hourSet = s.hourset();
    // guestFlow is a different field from guestFlowEnum above, with its own enum type; the two are
    // carried separately and must not be swapped.
    guest->guestFlow = Enum<SpecialGuestFlow>(s.guestflow());
    out.specialGuestData = std::move(guest);
  }
  return out;
}

AchievementData ConvertAchievementData(const pb::AchievementData& in) {
  AchievementData out;
  out.id = in.id();
  out.currentProgress = in.currentprogress();
  out.status = Enum<AchievementStatusEnum>(in.status());
  out.reachedTimestampMs = in.reachedtimestampms();
  // The map key and the task's own id are copied independently and not compared. The order in
  // which protobuf walks a map is unspecified, which does no harm here because every key occurs
  // once and is stored by key.
  for (const auto& [id, t] : in.tasks()) {
    TaskData task;
    task.id = t.id();
    task.currentProgress = t.currentprogress();
    task.status = Enum<TaskStatusEnum>(t.status());
    out.tasks[id] = task;
  }
  return out;
}

ExploreData ConvertExploreData(const pb::ExploreData& in) {
  ExploreData out;
  out.notGetFormulaNumber = in.notgetformulanumber();
  out.notHappenSpecialExploreNumber = in.nothappenspecialexplorenumber();
  out.alreadyUseMustHappenSpecialExplore = in.alreadyusemusthappenspecialexplore();
  for (const pb::ExploreAreaData& a : in.exploreareadatalist()) {
    // Status, type, start time and the half flag are passed by position, so a change to the
    // constructor's parameter order must be matched here.
    ExploreAreaData area(a.id(), Enum<ExploreAreaStatusEnum>(a.status()), Enum<ExploreAreaTypeEnum>(a.type()),
                         a.starttime(), a.usehalf());
    // The message cannot tell an empty reward list from none; both come back as an empty list.
    area.rewardList.emplace();
    // Appending goes through the optional, which must already hold a list; that is why it is
    // filled before the loop and not on the first item.
    for (const pb::ItemConfig& item : a.rewardlist()) {
      area.rewardList->push_back(ConvertItemConfig(item));
    }
    out.exploreAreaDataList.push_back(std::move(area));
  }
  return out;
}

// The result is keyed by each boost's own type, and the key of the message's map is not used. Two
// entries under different keys that both carry type 3 therefore collide: the second emplace
// reports false and the conversion throws, where a plain assignment would silently keep just one
// of them.
BuffTotalData ConvertBuffTotalData(const pb::BuffTotalData& in) {
  BuffTotalData out;
  for (const auto& [key, b] : in.buffmap()) {
    BuffData buff;
    buff.type = Enum<PropTypeEnum>(b.type());
    buff.effectiveStartTimeMs = b.effectivestarttimems();
    buff.validityTimeMs = b.validitytimems();
    if (!out.buffMap.emplace(buff.type, buff).second) {
      throw std::runtime_error("two boosts of type " + std::to_string(static_cast<int>(buff.type)));
    }
  }
  return out;
}

}  // namespace

// Presence matters for the single records: DoRecoveryData refuses a backup whose userData or
// timeFilterData is unset, so these must be created only when the message really has them. Lists
// and maps have no such mark, and an empty one cannot be told from one that was never sent.
GameData GameData::ConvertFrom(const pb::GameDataMessage& message) {
  GameData data;
  if (message.has_svrlayercommondata()) {
    const pb::SvrLayerCommonData& in = message.svrlayercommondata();
    // The emplace creates the record and returns a reference to it, so the assignments below fill
    // the result directly. The other optional records follow the same pattern.
    SvrLayerCommonData& out = data.svrLayerCommonData.emplace();
    out.shopLastAutoRefreshTime = in.shoplastautorefreshtime();
    out.levelTwoBuildLastStartTime = in.leveltwobuildlaststarttime();
    out.freeLevelUpRemainBuildDishNum = in.freelevelupremainbuilddishnum();
    out.hasPraise = in.haspraise();
    out.continuousNotClickFreeLevelUpAdNum = in.continuousnotclickfreelevelupadnum();
    out.lastShowRewardAdMillisecond = in.lastshowrewardadmillisecond();
    out.lastShowFullScreenAdMillisecond = in.lastshowfullscreenadmillisecond();
  }
  // Tiles are appended in message order, here and for the belt below, so a tile's position in the
  // list survives the round trip.
  for (const pb::TileData& tile : message.mergetiledatalist()) {
    data.mergeTileDataList.push_back(ConvertTile<MergeTileData>(tile));
  }
  for (const pb::TileData& tile : message.conveyortiledatalist()) {
    data.conveyorTileDataList.push_back(ConvertTile<ConveyorTileData>(tile));
  }
  for (const pb::DishInventoryData& in : message.dishinventorydatalist()) {
    // The constructor takes only the id; the stored count has to be set afterwards or the entry
    // would keep its initial one.
    DishInventoryData entry(in.dishid());
    entry.num = in.num();
    data.dishInventoryDataList.push_back(entry);
  }
  for (const pb::DrinkInventoryData& in : message.drinkinventorydatalist()) {
    DrinkInventoryData entry(in.drinkid());
    entry.num = in.num();
    data.drinkInventoryDataList.push_back(entry);
  }
  data.dishHighestLevelMap.insert(message.dishhighestlevelmap().begin(), message.dishhighestlevelmap().end());
  data.unlockDishIdList.assign(message.unlockdishidlist().begin(), message.unlockdishidlist().end());
  for (const pb::DishStudyData& in : message.dishstudydatalist()) {
    DishStudyData study;
    study.dishId = in.dishid();
    study.level = in.level();
    data.dishStudyDataList.push_back(study);
  }
  if (message.has_storescenedata()) {
    const pb::StoreSceneData& in = message.storescenedata();
    StoreSceneData& out = data.storeSceneData.emplace();
    out.storeSceneId = in.storesceneid();
    // Range insert does not overwrite a key that already exists. Clearing first makes the backup's
    // values win over any entries a new StoreSceneData starts with; the advert counts below are
    // cleared for the same reason.
    out.subSceneLockState.clear();
    out.subSceneLockState.insert(in.subscenelockstate().begin(), in.subscenelockstate().end());
    out.subSceneAdCount.clear();
    out.subSceneAdCount.insert(in.subsceneadcount().begin(), in.subsceneadcount().end());
  }
  if (message.has_guesttotaldata()) {
    data.guestTotalData = ConvertGuestTotalData(message.guesttotaldata());
  }
  data.tableLevelMap.insert(message.tablelevelmap().begin(), message.tablelevelmap().end());
  if (message.has_userdata()) {
    const pb::UserData& in = message.userdata();
    UserData& out = data.userData.emplace();
    // The id is copied as the backup has it. During a restore DoRecoveryData replaces it with the
    // device's id when that hook is set.
    out.gameId = in.gameid();
    out.level = in.level();
    out.exp = in.exp();
    out.coin = in.coin();
    out.diamond = in.diamond();
    out.totalEarn = in.totalearn();
    out.channel = in.channel();
    out.isBgmOn = in.isbgmon();
    out.isEffectSoundOn = in.iseffectsoundon();
    out.languageEnum = Enum<LanguageEnum>(in.languageenum());
    out.dataVersion = in.dataversion();
  }
  if (message.has_timefilterdata()) {
    const pb::TimeFilterData& in = message.timefilterdata();
    TimeFilterData& out = data.timeFilterData.emplace();
    out.firstLoginTime = in.firstlogintime();
    out.curLoginTime = in.curlogintime();
    out.curLogoutTime = in.curlogouttime();
    out.totalOnlineDuration = in.totalonlineduration();
    out.todayOnlineDuration = in.todayonlineduration();
    out.curOnlineDuration = in.curonlineduration();
  }
  for (const pb::BankData& in : message.bankdatalist()) {
    // The two values are given by position, id first, so reordering the record's members would
    // change what is stored. The shop items and guest achievements below depend on member order
    // too.
    data.bankDataList.push_back(BankData{in.id(), in.watchtime()});
  }
  if (message.has_oneclickmergedata()) {
    const pb::OneClickMergeData& in = message.oneclickmergedata();
    OneClickMergeData& out = data.oneClickMergeData.emplace();
    out.endTimeOfStaticEffectCount = in.endtimeofstaticeffectcount();
    out.effectCountTotal = in.effectcounttotal();
    out.effectCountByWatchAd = in.effectcountbywatchad();
    out.lastEffectStarTime = in.lasteffectstartime();
    out.lastEffectDuration = in.lasteffectduration();
  }
  for (const pb::MaterialData& in : message.materialdatalist()) {
    data.materialDataList.emplace_back(in.id(), in.number());
  }
  for (const pb::FormulaData& in : message.formuladatalist()) {
    data.formulaDataList.emplace_back(in.id(), in.number());
  }
  for (const pb::ShopItemData& in : message.shopitemdatalist()) {
    data.shopItemDataList.push_back(ShopItemData{in.id(), in.hasbuy()});
  }
  if (message.has_exploredata()) {
    data.exploreData = ConvertExploreData(message.exploredata());
  }
  // Main and branch achievements share one record type and one helper but go to separate maps, so
  // the same id may occur in both.
  for (const auto& [id, in] : message.mainachievementdatamap()) {
    data.mainAchievementDataMap[id] = ConvertAchievementData(in);
  }
  for (const auto& [id, in] : message.branchachievementdatamap()) {
    data.branchAchievementDataMap[id] = ConvertAchievementData(in);
  }
  for (const auto& [id, in] : message.dishachievementdatamap()) {
    // Indexing creates the entry under the map's key, while the id inside it comes from the
    // message's record.
    DishAchievementValueData& out = data.dishAchievementDataMap[id];
    out.id = in.id();
    out.maxLevel = in.maxlevel();
    // The whole list is copied in order, because an entry's position is part of its meaning when
    // nothing else identifies it.
    out.levelToNumber.assign(in.leveltonumber().begin(), in.leveltonumber().end());
    out.orderNumber = in.ordernumber();
    out.buyNumber = in.buynumber();
    out.harvestNumber = in.harvestnumber();
  }
  for (const auto& [id, in] : message.guestachievementdatamap()) {
    data.guestAchievementDataMap[id] = GuestAchievementValueData{in.id(), in.settlenumber()};
  }
  for (const auto& [id, in] : message.drinkachievementdatamap()) {
    data.drinkAchievementDataMap[id] = DrinkAchievementValueData{in.id()};
  }
  if (message.has_exchangeachievementdata()) {
    // One field is set straight on the new record; the presence test keeps a backup without it
    // apart from one whose number is 0.
    data.exchangeAchievementData.emplace().exchangeNumber = message.exchangeachievementdata().exchangenumber();
  }
  if (message.has_exploreachievementdata()) {
    ExploreAchievementValueData& out = data.exploreAchievementData.emplace();
    out.exploreNumber = message.exploreachievementdata().explorenumber();
    out.getFormulaNumber = message.exploreachievementdata().getformulanumber();
  }
  for (const pb::TradeOrderData& in : message.tradeorderdatalist()) {
    TradeOrderData order;
    order.id = in.id();
    order.title = in.title();
    order.description = in.description();
    order.state = Enum<TradeOrderStateEnum>(in.state());
    order.productId = in.productid();
    order.productDetail = in.productdetail();
    order.totalAmount = in.totalamount();
    order.realPayAmount = in.realpayamount();
    order.createTimestampSec = in.createtimestampsec();
    data.tradeOrderDataList.push_back(std::move(order));
  }
  if (message.has_proptotaldata()) {
    // The record is created before its items are read, so a prop part with no items gives a
    // present record with an empty list and not an unset one.
    PropTotalData& out = data.propTotalData.emplace();
    for (const pb::PropData& in : message.proptotaldata().ownproplist()) {
      PropData prop;
      prop.id = in.id();
      prop.obtainTime = in.obtaintime();
      prop.count = in.count();
      out.ownPropList.push_back(std::move(prop));
    }
  }
  // This part can throw on a repeated boost type. The result is still local at that point, so the
  // caller gets an exception and never a half-filled GameData.
  if (message.has_bufftotaldata()) {
    data.buffTotalData = ConvertBuffTotalData(message.bufftotaldata());
  }
  return data;
}

}  // namespace lk
