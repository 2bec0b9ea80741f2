#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "screens/shop/mall/mall_enums.h"

namespace lk {

class Button;
class Image;
class MallItem;
class MallWindow;
class NetLoadingWindow;
class Node;
struct ItemConfig;
struct ProductConfig;
struct TradeOrderDTO;

// The mall's manager on the home screen: it owns the shop and first-charge buttons, opens the mall window on a
// page and keeps it while it is open, and carries out every purchase. Coins and diamonds are paid from the
// balance at once; real money goes through an order on the game server, the SDK's payment and a confirmation
// loop before the product is granted. Each real-money purchase keeps its own context, so the row that asked may
// close and the purchase still ends, once, with exactly one of its two endings.
class MallMgr : public Component, public SingleInstance<MallMgr> {
  LK_COMPONENT(MallMgr)
 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;

  static constexpr int FIRST_CHANGE_BAG_ID = 10;
  static constexpr std::array<int, 2> membersCardIdList = {20, 30};
  static constexpr int RETRY_TIME_MS = 1500;
  static constexpr const char* GAME_CHANNEL = "zelto_hw";

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  // Checks the first-charge bag and binds both buttons; the home scene calls it once.
  void Init();
  void AddEvent();
  void RemoveEvent();

  // Buys a product in its currency and calls exactly one of the two actions when the purchase ends; nothing for
  // no product. A product that grants nothing is refused before anything is paid or ordered.
  void TryBuyProduct(const ProductConfig* config, const Action& successFun, const Action& failedFun);
  // Grants what a product holds, with the flying effect's counters waiting for it.
  void BuyProductSuccess(const ProductConfig* config);
  // The presentation of a granted item; `row` is the buying row, or null.
  void PlayItemEffect(const ItemConfig* item, MallItem* row);
  // Opens the mall on a page, or switches the open one to it.
  void ShowShopWindow(ShopPageEnum page);

  void OnShopBtnClick();
  void OnFirstChargeBtnClick();
  void FirstChargeCheck();
  void CheckGetFirstChargeGiftBag(int giftBagId);
  void FirstChargeBtnAniState(int state);

  MallWindow* ShopWindow() const { return shopWindow.Get(); }
  bool FirstChargeShown() const;
  // Real-money purchases under way.
  int RunningPurchases() const { return runningPurchases; }

 private:
  struct Purchase;
  using PurchasePtr = std::shared_ptr<Purchase>;
  enum class PayVerdict { SUCCESS, FAILED, CANCEL };

  void Buy(const ProductConfig& config, PayMethodEnum method, Action success, Action fail);
  void StartPay(const PurchasePtr& purchase, const TextAction& success, TextAction failed, TextAction cancel);
  void OnPayVerdict(const PurchasePtr& purchase, PayVerdict kind, const std::string& desc);
  void PaySuccess(const PurchasePtr& purchase);
  void RequestGetTradeOrder(const PurchasePtr& purchase);
  void RequestFinishTradeOrder(const PurchasePtr& purchase);
  void EndPurchase(const PurchasePtr& purchase, bool succeeded);
  void Later(std::function<void()> action);
  void ShakeAni();
  void ShineAni(float aniTime);

  Handle<Node> firstChargeObj;
  Handle<Image> firstChargeShineImage;
  Handle<Button> shopButton;
  Handle<Button> firstChargeButton;
  Handle<MallWindow> shopWindow;
  TweenHandle shakeTweener;
  TweenHandle shineTweener;
  bool listeningGiftBag = false;
  bool eventsBound = false;
  int runningPurchases = 0;
};

}  // namespace lk
