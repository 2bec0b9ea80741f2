#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/json/json_fields.h"
#include "rules/online/server/server_dtos.h"
#include "rules/records/config/item_config.h"

namespace lk {

enum class TradeOrderStateEnum { WAITING_PAY = 0, PAY_SUCCESS = 1, PAY_FAILED = 2, CANCEL_PAY = 3, FINISHED = 4 };
// Whether a product can be bought.
enum class ProductStateEnum { NORMAL = 0, HAD_BOUGHT = 1, CAN_NOT_BOUGHT = 2 };

// A real-money order as this game keeps it: the purchase limits count the finished ones.
struct TradeOrderData {
  std::string id;
  std::string title;
  std::string description;
  TradeOrderStateEnum state = TradeOrderStateEnum::WAITING_PAY;
  int productId = 0;
  std::string productDetail;  // the JSON text of the product bought
  int totalAmount = 0;        // fen
  int realPayAmount = 0;      // fen
  std::int64_t createTimestampSec = 0;
  LK_JSON_FIELDS(TradeOrderData, id, title, description, state, productId, productDetail, totalAmount, realPayAmount,
                 createTimestampSec)
};

// A product of the mall: a server product, or a row of the mall's prop page. `item` is the view showing it.
struct ProductConfig {
  int id = 0;
  ProductCategoryEnum category = ProductCategoryEnum::RECHARGE;
  std::string icon;
  std::string title;
  std::string description;
  ProductCurrencyTypeEnum currencyType = ProductCurrencyTypeEnum::RMB;
  int realPrice = 0;
  int originPrice = 0;
  double discount = 0;
  std::optional<ItemConfig> itemConfig;
  int canBuyTime = 0;
  std::weak_ptr<void> item;
  LK_JSON_FIELDS(ProductConfig, id, category, icon, title, description, currencyType, realPrice, originPrice, discount,
                 itemConfig, canBuyTime)

  ProductConfig() = default;
  // A server product; its item text that cannot be read leaves no item.
  explicit ProductConfig(const ProductDTO& dto);
  // By item kind; props by their sort index and validity, other kinds by id. A product without an item, or a prop
  // without its row, comes first.
  int CompareTo(const ProductConfig* other) const;
};

}  // namespace lk
