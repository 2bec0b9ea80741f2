/*
 * Runs the home screen's mall buttons and carries each purchase from the tap to its ending.
 * Balance purchases finish inside TryBuyProduct. Real-money ones go through Buy, StartPay,
 * OnPayVerdict, PaySuccess, RequestGetTradeOrder and RequestFinishTradeOrder, all sharing one
 * Purchase record that the callbacks keep alive, and they leave through EndPurchase. After a
 * successful payment, unanswered or undecided server requests are repeated by timer, and the
 * product is granted only once the order is finished. The rest opens the mall window, plays the
 * effects of granted items and animates the first-charge button until its bag is obtained.
 */
#include "screens/shop/mall/mall_mgr.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "foundation/util/sorting_layer_enum.h"
#include "foundation/util/version_util.h"
#include "presentation/events/anim_event.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/net_loading_window.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/mall_event_holder.h"
#include "rules/online/sdk/pay_mgr.h"
#include "rules/online/server/error_code.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/records/config/item_config.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/services/item_svr.h"
#include "rules/services/mall_svr.h"
#include "rules/services/trade_order_records.h"
#include "rules/services/trade_order_svr.h"
#include "screens/home_setup.h"
#include "screens/shop/mall/diamond_lack_window.h"
#include "screens/shop/mall/gift_bag_window.h"
#include "screens/shop/mall/mall_item.h"
#include "screens/shop/mall/mall_window.h"
#include "screens/shop/top_user_bar.h"

namespace lk {

LK_REGISTER_COMPONENT(MallMgr);

// The mall's buttons come first among the home screen's parts; the manager binds them once.
LK_HOME_SETUP(HomeSetup::MALL, "mall manager", [](Node& sceneRoot) {
  // What the mall shows needs the pictures found by rule; the home scene keeps them when the application has none.
  if (TextureMgr::INSTANCE == nullptr) {
    Engine::Get().Templates().Instantiate("Prefab/Home/Mall/MallTextures", sceneRoot);
  }
  Node& entry = Engine::Get().Templates().Instantiate("Prefab/Home/Mall/MallEntry", sceneRoot);
  // Init uses the buttons and images that Bind hands over, so it runs only after the entry has
  // been instantiated.
  if (auto* mallMgr = entry.GetComponent<MallMgr>()) {
    mallMgr->Init();
  }
});

namespace {

constexpr float kShakeDelaySeconds = 0.5f;
constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeDegrees = -20.0f;
constexpr int kShakeVibrato = 5;
constexpr float kShakeElasticity = 2.0f;
constexpr float kShineSeconds = 3.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kMsPerSecond = 1000.0f;

// A punch: a swing that dies away, `vibrato` swings a second, each side `elasticity` times as far back.
float Punch(float t, int vibrato, float elasticity) {
  // Both ends give exactly zero, so every shake starts and finishes with the button upright.
  if (t <= 0.0f || t >= 1.0f) {
    return 0.0f;
  }
  const float decay = 1.0f - t;
  // With vibrato 5, t = 0.05 is a quarter of the first swing: the sine is 1 and the decay 0.95,
  // which ShakeAni turns into -20 * 0.95 = -19 degrees.
  const float swing = std::sin(t * static_cast<float>(vibrato) * 2.0f * 3.14159265f);
  // Swings to the negative side are weighted by half the elasticity, capped at 1: an elasticity of
  // 2 gives full weight, 1 would give half.
  return swing * decay * (swing < 0.0f ? std::min(1.0f, elasticity * 0.5f) : 1.0f);
}

// The order id of the SDK's success message, when the message names one.
std::string PaidOrderIdOf(const std::string& text) {
  // Parsing with exceptions off turns malformed text into a discarded value, which is not an
  // object and so yields an empty id like any other message without one.
  const nlohmann::json info = nlohmann::json::parse(text, nullptr, false);
  if (!info.is_object()) {
    return {};
  }
  const auto found = info.find("orderId");
  // An orderId that is present but not a string, such as a number, also counts as no id.
  return found != info.end() && found->is_string() ? found->get<std::string>() : std::string();
}

const char* PayMethodName(PayMethodEnum method) {
  switch (method) {
    case PayMethodEnum::WX_PAY: return "WX_PAY";
    case PayMethodEnum::ALI_PAY: return "ALI_PAY";
    case PayMethodEnum::ZELTO: return "ZELTO";
    default: return "UNKNOWN";
  }
}

// Opens a window known only by its name, and does nothing when no window of that name is
// registered, so callers need not check first.
void OpenIfRegistered(const char* typeName) {
  if (WindowMgr::INSTANCE != nullptr && WindowRegistry::Find(typeName) != nullptr) {
    WindowMgr::INSTANCE->ShowByName(typeName);
  }
}

}  // namespace

// Everything one real-money purchase needs until it ends: the product, the payment method, the caller's two
// endings, the overlay and the order once the server has made it.
struct MallMgr::Purchase {
  ProductConfig product;
  PayMethodEnum method = PayMethodEnum::ZELTO;
  Action success;
  Action fail;
  // Empty until the server has answered. StartPay and every step after it dereference this without
  // a check, so none of them may run before Buy has filled it.
  std::optional<TradeOrderDTO> order;
  // Set by the first verdict of the payment; a later one is ignored.
  bool verdictTaken = false;
  // Guards the ending: EndPurchase sets it on the first call and later calls return without
  // touching the counter or the callbacks.
  bool ended = false;
};

void MallMgr::Bind(Binder& bind) {
  bind("firstChargeObj", firstChargeObj);
  bind("firstChargeShineImage", firstChargeShineImage);
  bind("shopButton", shopButton);
  bind("firstChargeButton", firstChargeButton);
}

void MallMgr::OnDestroy() {
  // The buttons may be gone before the manager, which is why RemoveEvent looks each one up before
  // removing its listener.
  RemoveEvent();
  if (listeningGiftBag) {
    // This event is static and does not belong to the home scene, so the listener has to be taken
    // off here or it would outlast the manager.
    MallEventHolder::ON_GIFT_BAG_GET.RemoveOwner(this);
    listeningGiftBag = false;
  }
  shakeTweener.Kill();
  shineTweener.Kill();
}

void MallMgr::Init() {
  FirstChargeCheck();
  AddEvent();
}

void MallMgr::AddEvent() {
  // A second call must not add the listeners again, or one tap would open the window twice.
  if (eventsBound) {
    return;
  }
  eventsBound = true;
  shopButton->onClick.Add(this, &MallMgr::OnShopBtnClick);
  firstChargeButton->onClick.Add(this, &MallMgr::OnFirstChargeBtnClick);
}

void MallMgr::RemoveEvent() {
  if (!eventsBound) {
    return;
  }
  eventsBound = false;
  if (Button* button = shopButton.Get()) {
    button->onClick.RemoveOwner(this);
  }
  if (Button* button = firstChargeButton.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

// -- Buying --

namespace {

// Calling an empty std::function throws, and callers of TryBuyProduct may leave either action
// unset.
void CallIfSet(const std::function<void()>& action) {
  if (action) {
    action();
  }
}

}  // namespace

void MallMgr::TryBuyProduct(const ProductConfig* config, const Action& successFun, const Action& failedFun) {
  // The one case in which neither action is called, so a caller waiting for an ending must not
  // pass null.
  if (config == nullptr) {
    Log::Error("Pelvar => TryBuyProduct Error: ProductConfig is null!!!");
    return;
  }
  if (!config->itemConfig) {
    // Paying for a product that grants nothing would be a loss reported as a purchase.
    Log::Error("Pelvar => TryBuyProduct Error: itemConfig is null!!! productId={0}", config->id);
    CallIfSet(failedFun);
    return;
  }
  switch (config->currencyType) {
    case ProductCurrencyTypeEnum::DIAMOND:
      // The balance is reduced first and the item granted only if that worked. The success action
      // comes last, so whatever it refreshes already sees the granted item. A missing user service
      // takes the same path as too small a balance.
      if (UserSvr::INSTANCE != nullptr && UserSvr::INSTANCE->ReduceDiamond(config->realPrice)) {
        BuyProductSuccess(config);
        CallIfSet(successFun);
      } else {
        if (WindowMgr::INSTANCE != nullptr) {
          WindowMgr::INSTANCE->Show<DiamondLackWindow>();
        }
        CallIfSet(failedFun);
      }
      return;
    case ProductCurrencyTypeEnum::COIN:
      if (UserSvr::INSTANCE != nullptr && UserSvr::INSTANCE->ReduceCoin(config->realPrice)) {
        BuyProductSuccess(config);
        CallIfSet(successFun);
      } else {
        OpenIfRegistered("SubsidyWindow");
        CallIfSet(failedFun);
      }
      return;
    case ProductCurrencyTypeEnum::RMB: {
      // The overlay is held by handle because it must be found again when the purchase ends,
      // possibly much later, and may have been closed by then.
      Handle<NetLoadingWindow> overlay;
      if (WindowMgr::INSTANCE != nullptr) {
        if (auto* loading = WindowMgr::INSTANCE->Show<NetLoadingWindow>()) {
          loading->Show(nullptr, NetLoadingWindow::kForever);
          overlay = loading;
        }
      }
      auto hide = [overlay] {
        if (NetLoadingWindow* loading = overlay.Get()) {
          loading->Hide();
        }
      };
      // Buy copies the product, so the caller's pointer need not outlive this call. Both endings
      // hide the overlay before running the caller's action, so the action never runs beneath it.
      Buy(
          *config, PayMethodEnum::ZELTO,
          [hide, successFun] {
            hide();
            CallIfSet(successFun);
          },
          [hide, failedFun] {
            hide();
            CallIfSet(failedFun);
          });
      return;
    }
  }
  // Every case above returns, so only a currency without a case gets here; it fails without
  // anything being paid.
  CallIfSet(failedFun);
}

void MallMgr::Buy(const ProductConfig& config, PayMethodEnum method, Action success, Action fail) {
  auto purchase = std::make_shared<Purchase>();
  purchase->product = config;
  // Later steps read only the id and itemConfig of this copy, so item is not carried along.
  purchase->product.item.reset();
  purchase->method = method;
  purchase->success = std::move(success);
  purchase->fail = std::move(fail);
  // Counted before the first possible exit, because EndPurchase takes one off on every path,
  // including the missing-server one just below.
  ++runningPurchases;
  if (HttpServerMgr::INSTANCE == nullptr) {
    Log::Warning("Create order fail, productId=[{0}], method=[{1}]", config.id, PayMethodName(method));
    EndPurchase(purchase, false);
    return;
  }
  // The answers arrive after this function has returned. They look the manager up through the
  // handle and are dropped if it no longer exists.
  Handle<MallMgr> self(this);
  const int level = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  HttpServerMgr::INSTANCE->CreateTradeOrder(
      level, config.id, static_cast<int>(method), VersionUtil::GetAppVersion(), GAME_CHANNEL,
      [self, purchase](std::optional<TradeOrderDTO> order) {
        MallMgr* mgr = self.Get();
        if (mgr == nullptr) {
          return;
        }
        // An order without an id is as useless as none: every later request, and the match against
        // the payment's message, goes by that id.
        if (!order || order->id.empty()) {
          Log::Warning("Create order fail, productId=[{0}], method=[{1}]", purchase->product.id,
                       PayMethodName(purchase->method));
          mgr->EndPurchase(purchase, false);
          return;
        }
        // The order is kept in the purchase and saved locally before payment opens, since
        // PaySuccess, FinishOrder and CloseRefused later name it by id alone.
        purchase->order = *order;
        if (TradeOrderSvr::INSTANCE != nullptr) {
          TradeOrderSvr::INSTANCE->SaveTradeOrder(*order);
        }
        // Builds the three payment callbacks from one lambda. They differ only in the kind they
        // carry and share the purchase, so the first accepted verdict shuts out the other two.
        auto verdict = [self, purchase](PayVerdict kind) {
          return [self, purchase, kind](const std::string& desc) {
            if (MallMgr* owner = self.Get()) {
              owner->OnPayVerdict(purchase, kind, desc);
            }
          };
        };
        mgr->StartPay(purchase, verdict(PayVerdict::SUCCESS), verdict(PayVerdict::FAILED), verdict(PayVerdict::CANCEL));
      },
      [self, purchase](int code, const std::string& message) {
        MallMgr* mgr = self.Get();
        if (mgr == nullptr) {
          return;
        }
        Log::Warning("Create order fail, productId=[{0}], method=[{1}]", purchase->product.id,
                     PayMethodName(purchase->method));
        Log::Info("create order answer {0}: {1}", code, message);
        mgr->EndPurchase(purchase, false);
      });
}

void MallMgr::StartPay(const PurchasePtr& purchase, const TextAction& success, TextAction failed, TextAction cancel) {
  const TradeOrderDTO& order = *purchase->order;
  if (purchase->method != PayMethodEnum::ZELTO || PayMgr::INSTANCE == nullptr) {
    Log::Warning("Start pay fail, unsupported pay method, tradeOrder id=[{0}]", order.id);
    // Goes through the failed callback and not straight to EndPurchase, so the refusal is recorded
    // as the purchase's verdict like any other.
    failed("暂不支持该支付方式");
    return;
  }
  // An order not yet paid may carry no paid amount; the sheet then asks for the order's total.
  const std::int64_t price = order.realPayAmount > 0 ? order.realPayAmount : order.totalAmount;
  PayMgr::INSTANCE->ZeltoPay(order.id, std::to_string(order.productId), order.title, price, "", success,
                             std::move(failed), std::move(cancel));
}

void MallMgr::OnPayVerdict(const PurchasePtr& purchase, PayVerdict kind, const std::string& desc) {
  if (purchase->verdictTaken) {
    return;  // a late or repeated verdict of a payment that has had its answer
  }
  const std::string& id = purchase->order->id;
  if (kind == PayVerdict::SUCCESS) {
    // The SDK's success names its order; one for another order is not this payment's.
    const std::string paidId = PaidOrderIdOf(desc);
    // For order "A1", a success naming "B2" is dropped before verdictTaken is set, so A1's own
    // verdict can still arrive. A message that names no order is accepted as belonging to this
    // one.
    if (!paidId.empty() && paidId != id) {
      Log::Warning("Pay trade order=[{0}] ignored a verdict for order=[{1}]", id, paidId);
      return;
    }
    purchase->verdictTaken = true;
    Log::Info("Pay trade order=[{0}] success.Desc=[{1}]", id, desc);
    PaySuccess(purchase);
    return;
  }
  // Failure and cancellation end the purchase alike and differ only in the log line.
  purchase->verdictTaken = true;
  if (kind == PayVerdict::FAILED) {
    Log::Warning("Pay trade order=[{0}] failed.Desc=[{1}]", id, desc);
  } else {
    Log::Warning("Pay trade order=[{0}] cancel.Desc=[{1}]", id, desc);
  }
  // The order stays as it was stored and the server is told nothing: an order never paid is never listed as paid.
  EndPurchase(purchase, false);
}

void MallMgr::PaySuccess(const PurchasePtr& purchase) {
  // The local order is marked first, because the flush below is what writes that mark to the
  // store.
  if (TradeOrderSvr::INSTANCE != nullptr) {
    TradeOrderSvr::INSTANCE->PaySuccess(purchase->order->id);
  }
  // The paid order reaches the store before the server is asked about it, so a stop from here on leaves an
  // order that the next start settles.
  if (MainSvr::INSTANCE != nullptr) {
    MainSvr::INSTANCE->FlushMarked();
  }
  RequestGetTradeOrder(purchase);
}

void MallMgr::RequestGetTradeOrder(const PurchasePtr& purchase) {
  if (HttpServerMgr::INSTANCE == nullptr) {
    // A missing server service is treated like a failed request: the money has been paid, so the
    // purchase waits and asks again instead of ending.
    Later([this, purchase] { RequestGetTradeOrder(purchase); });
    return;
  }
  Handle<MallMgr> self(this);
  HttpServerMgr::INSTANCE->GetTradeOrder(
      purchase->order->id,
      [self, purchase](std::optional<TradeOrderDTO> order) {
        MallMgr* mgr = self.Get();
        if (mgr == nullptr) {
          return;
        }
        // No order in the answer, or one still waiting for payment, means the server has not seen
        // the money yet, so the question is repeated after RETRY_TIME_MS. Any other state moves on
        // to the finish request, where the server can still refuse it. The number of repeats has
        // no limit.
        if (!order || order->state == static_cast<int>(TradeOrderStateEnum::WAITING_PAY)) {
          mgr->Later([mgr, purchase] { mgr->RequestGetTradeOrder(purchase); });
          return;
        }
        mgr->RequestFinishTradeOrder(purchase);
      },
      [self, purchase](int, const std::string&) {
        // A failed request says nothing about the payment, so it is repeated and does not count as
        // a failure of the purchase.
        if (MallMgr* mgr = self.Get()) {
          mgr->Later([mgr, purchase] { mgr->RequestGetTradeOrder(purchase); });
        }
      });
}

void MallMgr::RequestFinishTradeOrder(const PurchasePtr& purchase) {
  if (HttpServerMgr::INSTANCE == nullptr) {
    Later([this, purchase] { RequestFinishTradeOrder(purchase); });
    return;
  }
  Handle<MallMgr> self(this);
  HttpServerMgr::INSTANCE->FinishTradeOrder(
      purchase->order->id,
      [self, purchase] {
        MallMgr* mgr = self.Get();
        if (mgr == nullptr) {
          return;
        }
        // FinishOrder's answer decides the grant. When it says no, or there is no order service,
        // the purchase ends as failed and nothing is handed out.
        const bool finished =
            TradeOrderSvr::INSTANCE != nullptr && TradeOrderSvr::INSTANCE->FinishOrder(purchase->order->id);
        if (!finished) {
          mgr->EndPurchase(purchase, false);
          return;
        }
        // Granting comes before the flush, so one write covers both, and before EndPurchase, so
        // the caller's success action finds the item already there.
        mgr->BuyProductSuccess(&purchase->product);
        // The finished order and what it granted are written together.
        if (MainSvr::INSTANCE != nullptr) {
          MainSvr::INSTANCE->FlushMarked();
        }
        mgr->EndPurchase(purchase, true);
      },
      [self, purchase](int code, const std::string&) {
        MallMgr* mgr = self.Get();
        if (mgr == nullptr) {
          return;
        }
        // These two codes are final answers about the order, and asking again would not change
        // them. Every other error is repeated by the timer below.
        if (ErrorCodeExtension::EqualInt(ErrorCode::ORDER_NOT_EXIST, code) ||
            ErrorCodeExtension::EqualInt(ErrorCode::ORDER_STATE_CHANGE, code)) {
          // Closed here, or the next start would find it paid and ask for it again.
          if (TradeOrderSvr::INSTANCE != nullptr) {
            TradeOrderSvr::INSTANCE->CloseRefused(purchase->order->id);
          }
          mgr->EndPurchase(purchase, false);
          return;
        }
        mgr->Later([mgr, purchase] { mgr->RequestFinishTradeOrder(purchase); });
      });
}

void MallMgr::EndPurchase(const PurchasePtr& purchase, bool succeeded) {
  if (purchase->ended) {
    return;
  }
  purchase->ended = true;
  // The counter drops before the action runs, so an action that reads RunningPurchases no longer
  // counts this purchase.
  --runningPurchases;
  Action ending = succeeded ? purchase->success : purchase->fail;
  if (ending) {
    ending();
  }
}

void MallMgr::Later(std::function<void()> action) {
  // 1500 ms divided by 1000 gives the scheduler 1.5 seconds, counted in real time.
  Engine::Get().GetScheduler().Delay(*this, static_cast<double>(RETRY_TIME_MS) / kMsPerSecond, std::move(action),
                                     TimeKind::REAL);
}

void MallMgr::BuyProductSuccess(const ProductConfig* config) {
  if (config == nullptr) {
    Log::Error("Pelvar => BuyProductSuccess Error: ProductConfig is null!!!");
    return;
  }
  if (!config->itemConfig) {
    Log::Error("Pelvar => BuyProductSuccess Error: itemConfig is null!!!");
    return;
  }
  if (ItemSvr::INSTANCE != nullptr) {
    // Only the balance changes here. Effects are started separately through PlayItemEffect, so a
    // purchase whose card has closed still grants its item.
    ItemSvr::INSTANCE->IncreaseItem(*config->itemConfig, true);
  }
}

// -- Presentation --

void MallMgr::PlayItemEffect(const ItemConfig* item, MallItem* row) {
  if (item == nullptr) {
    return;
  }
  MallWindow* window = shopWindow.Get();
  switch (item->type) {
    case ItemTypeEnum::COIN:
      // The flight needs both a start on the card and an end in the mall window; without either
      // there is nothing to draw and the coins are simply there.
      if (row != nullptr && window != nullptr && EffectMgr::INSTANCE != nullptr) {
        // Above the mall window, which the coins fly across.
        EffectMgr::INSTANCE->PlayCoinFly(row->FlyPos(), window->CoinFlyPos(), EffectMgr::kCoinIcons,
                                         SortingLayerEnum::UI_EFFECT);
      }
      return;
    case ItemTypeEnum::DIAMOND:
      if (row == nullptr || window == nullptr) {
        return;
      }
      if (EffectMgr::INSTANCE != nullptr) {
        EffectMgr::INSTANCE->PlayDiamondFly(item->number, window->DiamondFlyPos(), nullptr, row->FlyPos());
      } else {
        // With no effect to wait for, the counters count up at once.
        AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(item->number);
      }
      return;
    case ItemTypeEnum::BUFF: return;
    case ItemTypeEnum::GIFT_BAG:
      if (WindowMgr::INSTANCE != nullptr) {
        if (auto* giftBag = WindowMgr::INSTANCE->Show<GiftBagWindow>()) {
          // A bag without a list opens the window with an empty one instead of dereferencing
          // nothing.
          giftBag->Init(item->itemList ? *item->itemList : std::vector<ItemConfig>{});
        }
      }
      return;
    // Any type without its own case is shown alone in the gift bag window.
    default:
      if (WindowMgr::INSTANCE != nullptr) {
        if (auto* giftBag = WindowMgr::INSTANCE->Show<GiftBagWindow>()) {
          giftBag->Init(item);
        }
      }
      return;
  }
}

void MallMgr::ShowShopWindow(ShopPageEnum page) {
  MallWindow* window = shopWindow.Get();
  // A window already on its way out is as good as gone.
  if (window == nullptr || window->IsClosing() || window->IsRemoved()) {
    window = WindowMgr::INSTANCE != nullptr ? WindowMgr::INSTANCE->Show<MallWindow>() : nullptr;
    shopWindow = window;
  }
  // Init runs for a new window and for one already open, which is how an open mall switches to the
  // requested page.
  if (window != nullptr) {
    window->Init(page);
  }
}

// -- The home buttons --

void MallMgr::OnShopBtnClick() {
  bool member = false;
  if (TradeOrderSvr::INSTANCE != nullptr) {
    for (int id : membersCardIdList) {
      // One purchase of either card, 20 or 30, is enough to open the recharge page; otherwise, or
      // with no order service, the members page comes up.
      member = member || TradeOrderSvr::INSTANCE->GetProductBuyTime(id) > 0;
    }
  }
  ShowShopWindow(member ? ShopPageEnum::RE_CHARGE : ShopPageEnum::MEMBERS);
}

void MallMgr::OnFirstChargeBtnClick() {
  ShowShopWindow(ShopPageEnum::RE_CHARGE);
  // The animation is stopped before the image is hidden, so no tween keeps turning a picture
  // nobody sees.
  FirstChargeBtnAniState(0);
  firstChargeShineImage->GetNode().SetActive(false);
}

bool MallMgr::FirstChargeShown() const {
  const Node* holder = firstChargeObj.Get();
  return holder != nullptr && holder->ActiveSelf();
}

void MallMgr::FirstChargeCheck() {
  std::optional<ProductDTO> product;
  if (MallSvr::INSTANCE != nullptr) {
    product = MallSvr::INSTANCE->GetAimTypeProduct(ProductCategoryEnum::RECHARGE, ProductTypeEnum::FIRST_RECHARGE_BAG,
                                                   FIRST_CHANGE_BAG_ID);
  }
  // The button is hidden only when the bag is known to be bought. If the product or the order
  // service is missing, it stays and animates.
  if (product && TradeOrderSvr::INSTANCE != nullptr && TradeOrderSvr::INSTANCE->GetProductBuyTime(product->id) > 0) {
    firstChargeObj->SetActive(false);
    return;
  }
  FirstChargeBtnAniState(1);
  // FirstChargeCheck is public and may run again; the flag keeps it from adding a second listener.
  if (!listeningGiftBag) {
    listeningGiftBag = true;
    MallEventHolder::ON_GIFT_BAG_GET.Add(this, &MallMgr::CheckGetFirstChargeGiftBag);
  }
}

void MallMgr::CheckGetFirstChargeGiftBag(int giftBagId) {
  // The event reports every gift bag by id, and only bag 10 concerns this button.
  if (giftBagId != FIRST_CHANGE_BAG_ID) {
    return;
  }
  firstChargeObj->SetActive(false);
  FirstChargeBtnAniState(0);
  // The bag has been obtained, so there is nothing left to wait for and the listener is removed
  // before the manager goes.
  if (listeningGiftBag) {
    listeningGiftBag = false;
    MallEventHolder::ON_GIFT_BAG_GET.RemoveOwner(this);
  }
}

void MallMgr::FirstChargeBtnAniState(int state) {
  // State 1 starts both animations; any other value stops them.
  if (state == 1) {
    ShakeAni();
    ShineAni(kShineSeconds);
    return;
  }
  shakeTweener.Kill();
  shineTweener.Kill();
  // A killed tween leaves its node at whatever angle it had reached, so both are turned back to
  // zero by hand.
  firstChargeShineImage->GetNode().SetLocalRotation(0.0f);
  firstChargeButton->GetNode().SetLocalRotation(0.0f);
}

void MallMgr::ShakeAni() {
  // Killing the old tween first keeps two of them from turning the same button when a shake is
  // started during another.
  shakeTweener.Kill();
  Handle<Node> button(&firstChargeButton->GetNode());
  shakeTweener = Tweens::Value(*this, 0.0f, 1.0f, kShakeSeconds,
                               [button](float t) {
                                 if (Node* node = button.Get()) {
                                   node->SetLocalRotation(kShakeDegrees * Punch(t, kShakeVibrato, kShakeElasticity));
                                 }
                               })
                     .SetDelay(kShakeDelaySeconds)
                     .SetEase(Ease::LINEAR)
                     .OnComplete([this] { ShakeAni(); });
}

void MallMgr::ShineAni(float aniTime) {
  shineTweener.Kill();
  Node& shine = firstChargeShineImage->GetNode();
  // Starting from the present angle avoids a jump when the turn is restarted midway.
  const float from = shine.LocalRotation();
  Handle<Node> target(&shine);
  shineTweener = Tweens::Value(*this, from, from + kFullTurn, aniTime,
                               [target](float angle) {
                                 if (Node* node = target.Get()) {
                                   // The remainder keeps the stored angle from growing turn by
                                   // turn: a turn from 90 runs to 450, which is set as 90 again,
                                   // and the next one starts there.
                                   node->SetLocalRotation(std::fmod(angle, kFullTurn));
                                 }
                               })
                     .SetEase(Ease::LINEAR)
                     .OnComplete([this, aniTime] { ShineAni(aniTime); });
}

}  // namespace lk
