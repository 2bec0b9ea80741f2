/*
 * Holds the fixed keys and labels from which analytics event names are built, grouped by purpose.
 * The groups are plain scopes: an entry does not know which one it belongs to, and the entries
 * share one type, so the compiler accepts an entry of one group where another is meant. The family
 * prefix comes from the AnalysisMgr method that is called. With BUY_DISH, for instance,
 * SendGameOperationEvent sends "GameOperation_BuyDish".
 */
#pragma once

#include <string>

namespace lk {

// An analytics event of a catalogue: the key that goes into event names, and what it counts.
struct AnalysisEvent {
  // Becomes part of the name that is sent, so changing it makes the event arrive under a different
  // name. For reward entries AnalysisMgr also uses it as the key of the data entry.
  std::string key;
  // A readable label in Chinese; AnalysisMgr builds names and data from the key alone.
  std::string name;
};

// The three catalogues of analytics events: gameplay operations, diamond spending and reward offers.
struct Analysis {
  // Entries for gameplay steps. Being static inline, they have one shared instance across the
  // program although they are defined in a header. Keys need to stay distinct within a group, or
  // two events would be sent under the same name.
  struct GameOperationEvent {
    static inline const AnalysisEvent ENTER_LOADING_PAGE{"EnterLoadingPage", "进入加载页面"};
    static inline const AnalysisEvent ENTER_LOGIN_PAGE{"EnterLoginPage", "进入登录页面"};
    static inline const AnalysisEvent ENTER_GAME_PAGE{"EnterGamePage", "进入游戏页面"};
    // The first load and later loads have separate keys, so their times can be told apart.
    static inline const AnalysisEvent FIRST_LOADING_GAME_TIME{"FirstLoadingGameTime", "首次加载游戏时间"};
    static inline const AnalysisEvent NEXT_LOADING_GAME_TIME{"NextLoadingGameTime", "再次加载游戏时间"};
    static inline const AnalysisEvent BUY_DISH{"BuyDish", "成功购买菜品次数"};
    static inline const AnalysisEvent MERGE_DISH{"MergeDish", "合成菜品"};
    static inline const AnalysisEvent GAIN_DISH{"GainDish", "收获菜品"};
    static inline const AnalysisEvent GAIN_ORDER_COIN{"GainOrderCoin", "收获订单钞票"};
    static inline const AnalysisEvent CLICK_BUSINESS_SKILL_PAGE{"ClickBusinessSkillPage", "点击经营界面"};
    static inline const AnalysisEvent UPGRADE_BUSINESS_SKILL_LEVEL{"UpgradeBusinessSkillLevel", "提升经营技能等级"};
    static inline const AnalysisEvent CLICK_BUSINESSMAN_PAGE{"ClickBusinessmanPage", "点开材料商人页面"};
    static inline const AnalysisEvent FINISH_BUSINESSMAN_TRANSACTION{"FinishBusinessmanTransaction",
                                                                     "完成材料商人交易"};
    static inline const AnalysisEvent PUT_DISH_ON_CONVEYOR_BELT{"PutDishOnConveyorBelt", "菜品摆放到传菜台上"};
    static inline const AnalysisEvent PUT_DISH_ON_MERGE_REGION{"PutDishOnMergeRegion", "菜品下放到合成区"};
    static inline const AnalysisEvent UNLOCK_CONVEYOR_BELT{"UnlockConveyorBelt", "解锁传菜台"};
    static inline const AnalysisEvent RECEIVE_NOTICE_REWARD{"ReceiveNoticeReward", "领取公告奖励"};
    static inline const AnalysisEvent OPEN_ACHIEVEMENT_PAGE{"OpenAchievementPage", "打开成就页面"};
    static inline const AnalysisEvent REACH_ACHIEVEMENT{"ReachAchievement", "达成成就"};
    static inline const AnalysisEvent FINISH_TASK{"FinishTask", "完成任务"};
    static inline const AnalysisEvent FINISH_BRANCH_TASK{"FinishBranchTask", "完成支线任务"};
    static inline const AnalysisEvent START_EXPLORE{"StartExplore", "开始探索"};
    static inline const AnalysisEvent BUY_SPECIAL_DISH{"BuySpecialDish", "购买高级菜"};
    static inline const AnalysisEvent FINISH_SPECIAL_DISH_BUILD{"FinishSpecialDishBuild", "完成高级菜制作"};
    static inline const AnalysisEvent UPGRADE_SPECIAL_DISH_LEVEL{"UpgradeSpecialDishLevel", "提升高级菜等级"};
    // Close to the next entry but separate: this one is for tiles, the next for tiles of the
    // conveyor belt. With an id of 5, SendGameOperationEventById turns this one into
    // "GameOperation_UnlockTile_5".
    static inline const AnalysisEvent UNLOCK_TILE{"UnlockTile", "解锁格子"};
    static inline const AnalysisEvent UNLOCK_CONVEYOR_BELT_TILE{"UnlockConveyorBeltTile", "解锁传菜台格子"};
    static inline const AnalysisEvent SELL_DISH{"SellDish", "出售菜品"};
    static inline const AnalysisEvent CLICK_COOK_BOOK{"ClickCookBook", "点击菜谱"};
    static inline const AnalysisEvent CLICK_COIN_SHOP{"ClickCoinShop", "点击钱庄"};
    // The same key stands in the diamond group below. The prefixes keep the two apart:
    // "GameOperation_ExchangeCoin" here, "GoldConsume_ExchangeCoin" there.
    static inline const AnalysisEvent EXCHANGE_COIN{"ExchangeCoin", "兑换钞票"};
    static inline const AnalysisEvent SHARE{"Share", "发起分享"};
    static inline const AnalysisEvent CLICK_ADVERTISEMENT{"ClickAdvertisement", "点击广告"};
    static inline const AnalysisEvent CLICK_SUBSCRIPTION_BTN{"ClickSubscriptionBtn", "点击订阅特权按钮"};
    static inline const AnalysisEvent OPEN_SHARE_PAGE{"OpenSharePage", "打开分享页面"};
    static inline const AnalysisEvent OPEN_ACTIVITY{"OpenActivity", "打开活动界面"};
    static inline const AnalysisEvent UNLOCK_NEW_SHOP{"UnlockNewShop", "解锁新铺面"};
  };
  // Entries for spending diamonds, although the struct and the "GoldConsume" prefix say gold.
  struct GoldConsumeEvent {
    static inline const AnalysisEvent FINISH_MAKE_DISH_AT_ONCE{"FinishMakeDishAtOnce", "立即完成菜品制作"};
    static inline const AnalysisEvent REFRESH_BUSINESSMAN{"RefreshBusinessman", "刷新商人交易栏位"};
    static inline const AnalysisEvent UNLOCK_BUSINESSMAN{"UnlockBusinessman", "解锁商人交易栏位"};
    static inline const AnalysisEvent CUT_DOWN_EXPLORE_TIME{"CutDownExploreTime", "缩短探索时间"};
    static inline const AnalysisEvent EXCHANGE_COIN{"ExchangeCoin", "兑换钞票"};
    static inline const AnalysisEvent DRAW_LOTTERY{"DrawLottery", "抽奖"};
  };
  // Entries for reward offers. One entry serves the whole course of an offer, as the senders for
  // the page, the buttons and the ad callbacks each put their own summary word before the key:
  // "ShowRewardPage_TreasureBox", then "ClickRewardAd_TreasureBox".
  struct RewardEvent {
    static inline const AnalysisEvent TREASURE_BOX{"TreasureBox", "补给宝箱"};
    static inline const AnalysisEvent FREE_UPGRADE_LEVEL{"FreeUpgradeLevel", "免费提升等级"};
    static inline const AnalysisEvent OFFLINE_EXTRA_REWARD{"OfflineExtraReward", "离线收益额外奖励"};
    static inline const AnalysisEvent SUPPLEMENT_CUSTOMER{"SupplementCustomer", "补充生气食客需求"};
    static inline const AnalysisEvent SUPPLEMENT_COIN{"SupplementCoin", "补充钞票"};
    static inline const AnalysisEvent REFRESH_BUSINESSMAN{"RefreshBusinessman", "刷新商人交易需求"};
    static inline const AnalysisEvent TWO_LEVEL_DISH_MAKE{"TwoLevelDishMake", "二级制作"};
    // The key differs from the constant's name, so look for "SpecialDishMaterials" in the sent
    // events, as in "ShowRewardAd_SpecialDishMaterials".
    static inline const AnalysisEvent SUPPLEMENT_HOTPOT_MATERIALS{"SpecialDishMaterials", "补充火锅材料"};
    static inline const AnalysisEvent AUTO_MERGE_DISH{"AutoMergeDish", "一键合成"};
    // The label says that the exploration time is halved, which the constant's name does not show.
    static inline const AnalysisEvent RECHARGE_EXPLORE_TIME{"RechargeExploreTime", "探索时间减半"};
    static inline const AnalysisEvent DOUBLE_EXPLORE_REWARD{"DoubleExploreReward", "双倍探索奖励"};
    // The key has the same spelling as the constant. Names such as "ClickRewardAd_GlodSupplement"
    // depend on it, so a change of spelling would split the event's counts. The label speaks of a
    // diamond supply.
    static inline const AnalysisEvent GLOD_SUPPLEMENT{"GlodSupplement", "钻石补给"};
  };
};

}  // namespace lk
