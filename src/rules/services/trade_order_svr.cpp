/*
 * Keeps the list of real-money orders and delivers what was paid for. CheckUnfinishedOrder fetches
 * the paid orders from the server, and SettleNext works through them one at a time: it stores the
 * order as paid, asks the server to finish it, and grants the item on the answer. RecheckPaid then
 * asks about orders still held as paid locally. The FINISHED state guards against a second grant,
 * so an item is granted only after a call that has just set it. The asynchronous steps hold a weak
 * token and stop once the service is gone.
 */
#include "rules/services/trade_order_svr.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "foundation/json/json_util.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "rules/ports.h"
#include "rules/records/config/item_config.h"
#include "rules/records/service/main_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/item_svr.h"
#include "rules/services/trade_order_records.h"

namespace lk {
namespace {

constexpr int ORDER_NOT_EXIST = 3101;
constexpr int ORDER_STATE_CHANGE = 3102;
constexpr int FEN_PER_YUAN = 100;

// The state number is cast as it is, so the server's numbers must match the values of
// TradeOrderStateEnum.
TradeOrderData FromDto(const TradeOrderDTO& dto) {
  TradeOrderData data;
  data.id = dto.id;
  data.title = dto.title;
  data.description = dto.description;
  data.state = static_cast<TradeOrderStateEnum>(dto.state);
  data.productId = dto.productId;
  data.productDetail = dto.productDetail;
  data.totalAmount = dto.totalAmount;
  data.realPayAmount = dto.realPayAmount;
  data.createTimestampSec = dto.createTimestampSec;
  return data;
}

// The server refuses to finish an order for good: it does not exist, or it is no longer paid and open.
bool IsFinalRefusal(int code) { return code == ORDER_NOT_EXIST || code == ORDER_STATE_CHANGE; }

// Writes every marked service in one transaction, so a grant and the finished order reach the store together.
void FlushNow() {
  if (MainSvr::INSTANCE != nullptr) {
    MainSvr::INSTANCE->FlushMarked();
  }
}

}  // namespace

// The callbacks test whether their token has expired, not the value set here. It expires when the
// last owner of the flag lets go of it, so the flag must not be shared with anything that outlives
// the service.
TradeOrderSvr::~TradeOrderSvr() { *alive = false; }

void TradeOrderSvr::RealInit() {
  tradeOrderDataList = LoadSvrDocument<std::vector<TradeOrderData>>(SvrSavePathConfig::TRADE_ORDER)
                           .value_or(std::vector<TradeOrderData>{});
}

bool TradeOrderSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::TRADE_ORDER, tradeOrderDataList);
}

// The pointer leads into the vector, so it must not be used after an order has been added.
TradeOrderData* TradeOrderSvr::Find(const std::string& tradeOrderId) {
  for (TradeOrderData& order : tradeOrderDataList) {
    if (order.id == tradeOrderId) {
      return &order;
    }
  }
  return nullptr;
}

void TradeOrderSvr::SaveTradeOrder(const TradeOrderDTO& tradeOrderDto) {
  tradeOrderDataList.push_back(FromDto(tradeOrderDto));
  MarkSave();
}

void TradeOrderSvr::SetPayState(const std::string& tradeOrderId, TradeOrderStateEnum state) {
  TradeOrderData* order = Find(tradeOrderId);
  if (order == nullptr || order->state == TradeOrderStateEnum::FINISHED) {
    return;  // a delivered order must not be opened for a second delivery
  }
  order->state = state;
  MarkSave();
}

void TradeOrderSvr::PaySuccess(const std::string& tradeOrderId) {
  SetPayState(tradeOrderId, TradeOrderStateEnum::PAY_SUCCESS);
}

void TradeOrderSvr::PayFailed(const std::string& tradeOrderId) {
  SetPayState(tradeOrderId, TradeOrderStateEnum::PAY_FAILED);
}

void TradeOrderSvr::PayCancel(const std::string& tradeOrderId) {
  SetPayState(tradeOrderId, TradeOrderStateEnum::CANCEL_PAY);
}

bool TradeOrderSvr::IsOrderFinished(const std::string& tradeOrderId) const {
  return std::any_of(tradeOrderDataList.begin(), tradeOrderDataList.end(), [&](const TradeOrderData& order) {
    return order.id == tradeOrderId && order.state == TradeOrderStateEnum::FINISHED;
  });
}

// True means that this call made the change. Callers grant only on true, which is what keeps a
// repeated answer from delivering twice.
bool TradeOrderSvr::FinishOrder(const std::string& tradeOrderId) {
  TradeOrderData* order = Find(tradeOrderId);
  if (order == nullptr || order->state == TradeOrderStateEnum::FINISHED) {
    return false;
  }
  order->state = TradeOrderStateEnum::FINISHED;
  MarkSave();
  return true;
}

// Also takes an order this game does not know, adding it as finished whatever state the server
// sent. After a true result Find therefore has an order to return, and the settling code relies on
// that.
bool TradeOrderSvr::FinishOrder(const TradeOrderDTO& tradeOrderDto) {
  if (IsOrderFinished(tradeOrderDto.id)) {
    return false;
  }
  if (TradeOrderData* order = Find(tradeOrderDto.id)) {
    order->state = TradeOrderStateEnum::FINISHED;
  } else {
    TradeOrderData added = FromDto(tradeOrderDto);
    added.state = TradeOrderStateEnum::FINISHED;
    tradeOrderDataList.push_back(std::move(added));
  }
  MarkSave();
  return true;
}

// PAY_FAILED is the state SettleNext looks for to skip an order. It is written at once, so the
// refusal is still known after a restart.
void TradeOrderSvr::CloseRefused(const std::string& tradeOrderId) {
  Log::Info("订单[{0}]不存在, 或者状态已经改变", tradeOrderId);
  SetPayState(tradeOrderId, TradeOrderStateEnum::PAY_FAILED);
  FlushNow();
}

// The item is JSON text inside JSON text: the order holds the product, whose itemConfig is again a
// string to parse. If either cannot be read, nothing is granted and the problem is logged; no
// standard exception leaves this method, so the caller still flushes and goes on.
void TradeOrderSvr::Grant(const TradeOrderData& order) {
  try {
    const std::optional<ProductDTO> product = JsonUtil::ToObject<ProductDTO>(order.productDetail, true);
    const std::optional<ItemConfig> item =
        product ? JsonUtil::ToObject<ItemConfig>(product->itemConfig, true) : std::nullopt;
    if (!item) {
      Log::Error("Handle pay success order error, e={0}", "product detail without an item");
      return;
    }
    ItemSvr::INSTANCE->IncreaseItem(*item, false);
  } catch (const std::exception& e) {
    Log::Error("Handle pay success order error, e={0}", e.what());
  }
}

bool TradeOrderSvr::FinishAndGrant(const std::string& tradeOrderId) {
  if (!FinishOrder(tradeOrderId)) {
    return false;
  }
  // A copy, so the grant does not depend on a pointer into the list. Finishing, granting and
  // flushing stay together in this order, so that the store gets the finished order along with its
  // item.
  const TradeOrderData order = *Find(tradeOrderId);
  Grant(order);
  FlushNow();
  return true;
}

int TradeOrderSvr::GetProductBuyTime(int productId) const {
  return static_cast<int>(std::count_if(
      tradeOrderDataList.begin(), tradeOrderDataList.end(),
      [&](const TradeOrderData& o) { return o.productId == productId && o.state == TradeOrderStateEnum::FINISHED; }));
}

// The limit counts finished orders only. With a canBuyTime of 3, two finished orders still give
// NORMAL and the third gives HAD_BOUGHT; 0 means not for sale, and a negative number means no
// limit.
ProductStateEnum TradeOrderSvr::GetProductSellState(const ProductConfig* config) const {
  if (config == nullptr || config->canBuyTime == 0) {
    return ProductStateEnum::CAN_NOT_BOUGHT;
  }
  if (config->canBuyTime < 0) {
    return ProductStateEnum::NORMAL;
  }
  return GetProductBuyTime(config->id) >= config->canBuyTime ? ProductStateEnum::HAD_BOUGHT : ProductStateEnum::NORMAL;
}

std::string TradeOrderSvr::GetPriceStr(const ProductConfig* config) const {
  return GetPriceStr(config, GetProductSellState(config));
}

std::string TradeOrderSvr::GetPriceStr(const ProductConfig* config, ProductStateEnum state) const {
  switch (state) {
    case ProductStateEnum::HAD_BOUGHT: return LocalizationMgr::INSTANCE.GetLocalizationText("had_bought");
    case ProductStateEnum::NORMAL:
      // The state comes from the caller and may be NORMAL without a product, so the pointer is
      // checked again.
      return config != nullptr ? GetPriceStr(config->realPrice, config->currencyType)
                               : LocalizationMgr::INSTANCE.GetLocalizationText("can_not_bought");
    default: return LocalizationMgr::INSTANCE.GetLocalizationText("can_not_bought");
  }
}

std::string TradeOrderSvr::GetPriceStr(int price, ProductCurrencyTypeEnum priceType) {
  switch (priceType) {
    case ProductCurrencyTypeEnum::COIN:
    case ProductCurrencyTypeEnum::DIAMOND: return fmt::format("{0}", price);
    // The price is in fen, and the remainder is padded to two digits: 1205 becomes ￥12.05 and 600
    // becomes ￥6.00.
    case ProductCurrencyTypeEnum::RMB: return fmt::format("￥{0}.{1:02d}", price / FEN_PER_YUAN, price % FEN_PER_YUAN);
    default: return "---";
  }
}

// Stores the payment before the server is asked to finish the order. If the game stops between the
// server's finish and the grant, the order is found as PAY_SUCCESS at the next check and
// RecheckPaid can still deliver it.
void TradeOrderSvr::KeepPaid(const TradeOrderDTO& order) {
  TradeOrderData* local = Find(order.id);
  if (local == nullptr) {
    TradeOrderData added = FromDto(order);
    added.state = TradeOrderStateEnum::PAY_SUCCESS;
    tradeOrderDataList.push_back(std::move(added));
  } else if (local->state != TradeOrderStateEnum::FINISHED) {
    local->state = TradeOrderStateEnum::PAY_SUCCESS;
    // An empty detail must not replace the stored one, which Grant needs to find the item.
    if (!order.productDetail.empty()) {
      local->productDetail = order.productDetail;
    }
  } else {
    return;
  }
  MarkSave();
  FlushNow();
}

// Fail is called only when the list cannot be fetched. Success is passed along the whole chain and
// called at its end by RecheckPaid, not when the list arrives.
void TradeOrderSvr::CheckUnfinishedOrder(const Success& success, const Fail& fail) {
  if (!RulesPorts::getPaySuccessTradeOrder) {
    Log::Warning("Get pay success trade list failed");
    if (fail) {
      fail(-1, "no game server");
    }
    return;
  }
  std::weak_ptr<bool> token = alive;
  RulesPorts::getPaySuccessTradeOrder(
      [this, token, success](const GetTradeOrderListDTO* answer) {
        // Has to come before any use of a member, as the answer may arrive after the service was
        // destroyed.
        if (token.expired()) {
          return;
        }
        auto orders = std::make_shared<std::vector<TradeOrderDTO>>();
        if (answer != nullptr) {
          *orders = answer->tradeOrderList;
        }
        if (orders->empty()) {
          Log::Info("orderList is null, or tradeOrderList is null or empty");
        }
        // An empty list goes on as well, because the local orders held as paid still have to be
        // checked.
        SettleNext(orders, success);
      },
      [fail](int code, const std::string& message) {
        Log::Warning("Get pay success trade list failed");
        if (fail) {
          fail(code, message);
        }
      });
}

void TradeOrderSvr::SettleNext(const std::shared_ptr<std::vector<TradeOrderDTO>>& orders, const Success& success) {
  if (orders->empty()) {
    // Orders this game holds as paid that the server no longer lists: the server may have finished them just
    // before the game stopped. Ask for each.
    auto paid = std::make_shared<std::vector<std::string>>();
    // Collects ids, not pointers, since the order list may grow before the answers arrive.
    for (const TradeOrderData& order : tradeOrderDataList) {
      if (order.state == TradeOrderStateEnum::PAY_SUCCESS) {
        paid->push_back(order.id);
      }
    }
    RecheckPaid(paid, success);
    return;
  }
  Log::Info("RequestFinishTradeOrder, tradeOrderList.Size:{0}", orders->size());
  // A copy, because the entry is erased from the shared list while the callbacks still need the
  // order.
  const TradeOrderDTO order = orders->front();
  // This check must come before KeepPaid, which would set the refused order back to PAY_SUCCESS
  // and start the same refusal again.
  if (const TradeOrderData* local = Find(order.id);
      local != nullptr && local->state == TradeOrderStateEnum::PAY_FAILED) {
    Log::Info("order {0} was refused before and is not settled again", order.id);
    orders->erase(orders->begin());
    SettleNext(orders, success);
    return;
  }
  KeepPaid(order);
  if (!RulesPorts::finishTradeOrder) {
    Log::Warning("no game server to finish order {0}", order.id);
    return;
  }
  std::weak_ptr<bool> token = alive;
  RulesPorts::finishTradeOrder(
      order.id,
      [this, token, orders, success, order] {
        if (token.expired()) {
          return;
        }
        // False when the order was already finished here; its item was dealt with then, so only
        // the list moves on.
        if (FinishOrder(order)) {
          Grant(*Find(order.id));
          FlushNow();
        }
        orders->erase(orders->begin());
        if (orders->empty()) {
          Log::Info("all tradeOrderList process finish");
        }
        SettleNext(orders, success);
      },
      [this, token, orders, success, order](int code, const std::string&) {
        if (token.expired()) {
          return;
        }
        // A final refusal closes the order and moves on to the next. Any other error leaves it at
        // the front of the list, so the delayed call below asks for the same order again and those
        // behind it wait.
        if (IsFinalRefusal(code)) {
          CloseRefused(order.id);
          orders->erase(orders->begin());
          SettleNext(orders, success);
          return;
        }
        if (!RulesPorts::runLater) {
          Log::Warning("no clock to ask for order {0} again", order.id);
          return;
        }
        RulesPorts::runLater(RETRY_DELAY_MS, [this, token, orders, success] {
          if (!token.expired()) {
            SettleNext(orders, success);
          }
        });
      });
}

// Asks for one id after another and calls success once none is left, or straight away when there
// is no port to ask through.
void TradeOrderSvr::RecheckPaid(const std::shared_ptr<std::vector<std::string>>& ids, const Success& success) {
  if (ids->empty() || !RulesPorts::getTradeOrder) {
    if (success) {
      success();
    }
    return;
  }
  const std::string id = ids->front();
  // Removed before the request, so an error also moves on to the next id and each is asked for
  // once per run.
  ids->erase(ids->begin());
  std::weak_ptr<bool> token = alive;
  RulesPorts::getTradeOrder(
      id,
      [this, token, ids, success, id](const TradeOrderDTO* order) {
        if (token.expired()) {
          return;
        }
        // Only an order the server calls finished is delivered. Any other answer leaves it as
        // PAY_SUCCESS, so the next check asks again.
        if (order != nullptr && order->state == static_cast<int>(TradeOrderStateEnum::FINISHED)) {
          FinishAndGrant(id);
        }
        RecheckPaid(ids, success);
      },
      [this, token, ids, success, id](int code, const std::string&) {
        if (token.expired()) {
          return;
        }
        Log::Warning("fetch of paid order {0} failed ({1}), tried again at the next start", id, code);
        RecheckPaid(ids, success);
      });
}

}  // namespace lk
