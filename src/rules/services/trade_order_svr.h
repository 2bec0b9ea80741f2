#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/trade_order_records.h"

namespace lk {

struct ProductConfig;
struct TradeOrderDTO;

// The local record of real-money orders, which the purchase limits count, and the settlement at start-up of
// orders that were paid but not delivered. A paid order is stored with what it bought before the server is asked
// to finish it, and the grant is written at once, so neither a crash nor a lost answer loses or doubles goods.
// An order whose finish the server refuses as missing or changed is owed nothing: it is closed as failed and
// never asked about or granted again, whatever the server says of it later.
class TradeOrderSvr : public AbstractSvr, public SingleInstance<TradeOrderSvr> {
 public:
  using SingleInstance<TradeOrderSvr>::INSTANCE;
  using Success = std::function<void()>;
  using Fail = std::function<void(int code, const std::string& message)>;
  static constexpr int RETRY_DELAY_MS = 1000;

  TradeOrderSvr() : AbstractSvr(SvrKind::TRADE_ORDER) {}
  ~TradeOrderSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;

  const std::vector<TradeOrderData>& GetTradeOrderDataList() const { return tradeOrderDataList; }
  void SaveTradeOrder(const TradeOrderDTO& tradeOrderDto);
  // A finished order stays finished.
  void PaySuccess(const std::string& tradeOrderId);
  void PayFailed(const std::string& tradeOrderId);
  void PayCancel(const std::string& tradeOrderId);
  bool IsOrderFinished(const std::string& tradeOrderId) const;
  bool FinishOrder(const std::string& tradeOrderId);
  bool FinishOrder(const TradeOrderDTO& tradeOrderDto);
  // The server refused to finish the order (it does not exist or its state changed): it is closed without
  // goods, written at once. A finished order stays finished.
  void CloseRefused(const std::string& tradeOrderId);
  // Finishes the order locally and, only when it was still open, grants what it bought and writes every marked
  // service at once. False when nothing was granted.
  bool FinishAndGrant(const std::string& tradeOrderId);

  int GetProductBuyTime(int productId) const;
  ProductStateEnum GetProductSellState(const ProductConfig* config) const;
  std::string GetPriceStr(const ProductConfig* config) const;
  std::string GetPriceStr(const ProductConfig* config, ProductStateEnum state) const;
  static std::string GetPriceStr(int price, ProductCurrencyTypeEnum priceType);

  void CheckUnfinishedOrder(const Success& success, const Fail& fail);

 protected:
  void RealInit() override;

 private:
  TradeOrderData* Find(const std::string& tradeOrderId);
  void SetPayState(const std::string& tradeOrderId, TradeOrderStateEnum state);
  // Stores the order as paid, with what it bought, and writes it before the server is asked to finish it.
  void KeepPaid(const TradeOrderDTO& order);
  void Grant(const TradeOrderData& order);
  void SettleNext(const std::shared_ptr<std::vector<TradeOrderDTO>>& orders, const Success& success);
  void RecheckPaid(const std::shared_ptr<std::vector<std::string>>& ids, const Success& success);

  std::vector<TradeOrderData> tradeOrderDataList;
  // Set while this service lives; callbacks that outlive it do nothing.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace lk
