#pragma once

// The records of the game server's answers. Field names are the JSON keys, so they stay as the server spells them.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

enum class ProductCategoryEnum { VIP = 1, RECHARGE = 2, PROP = 3 };
enum class ProductTypeEnum {
  FIRST_RECHARGE_BAG = 1,
  ITEM_EXCHANGE = 2,
  PROFIT_PROP = 3,
  DISH_PROP = 4,
  OTHER_PROP = 5,
  MATERIAL_PROP = 6,
};
enum class ProductCurrencyTypeEnum { COIN = 0, DIAMOND = 1, RMB = 2 };

struct LoginDTO {
  std::string gameId;
  std::string openId;
  std::string token;
  LK_JSON_FIELDS(LoginDTO, gameId, openId, token)
};

// A backup as the server keeps it. `data` is the URL-escaped base64 text that was posted, and `length` the
// snapshot's size in bytes before base64.
struct UserBackupDataDTO {
  int level = 0;
  int exp = 0;
  std::string data;
  int length = 0;
  std::string version;
  LK_JSON_FIELDS(UserBackupDataDTO, level, exp, data, length, version)
};

struct RedeemCodeRewardDTO {
  int dataLength = 0;
  std::string dataString;
  LK_JSON_FIELDS(RedeemCodeRewardDTO, dataLength, dataString)
};

// Amounts are in fen. `state` is the order's trade state number, `productDetail` the product's JSON text.
struct TradeOrderDTO {
  std::string id;
  std::string title;
  std::string description;
  int state = 0;
  int userLevel = 0;
  int productId = 0;
  std::string productDetail;
  int totalAmount = 0;
  int realPayAmount = 0;
  std::int64_t createTimestampSec = 0;
  LK_JSON_FIELDS(TradeOrderDTO, id, title, description, state, userLevel, productId, productDetail, totalAmount,
                 realPayAmount, createTimestampSec)
};

// A real-money product. Prices are in fen; `itemConfig` is the JSON text of the item it grants. Like every
// field here, the enums start at 0 when the answer leaves them out.
struct ProductDTO {
  int id = 0;
  std::string appStorePid;
  ProductCategoryEnum category{};
  ProductTypeEnum type{};
  std::string name;
  std::string description;
  std::string icon;
  int canBuyTime = 0;
  int realPrice = 0;
  int originPrice = 0;
  double discount = 0;
  std::string itemConfig;
  LK_JSON_FIELDS(ProductDTO, id, appStorePid, category, type, name, description, icon, canBuyTime, realPrice,
                 originPrice, discount, itemConfig)
};

struct GetAllProductDTO {
  std::vector<ProductDTO> productList;
  LK_JSON_FIELDS(GetAllProductDTO, productList)
};

struct GetTradeOrderListDTO {
  std::vector<TradeOrderDTO> tradeOrderList;
  LK_JSON_FIELDS(GetTradeOrderListDTO, tradeOrderList)
};

struct GetSyncTimeDTO {
  std::int64_t receiveTimestampMs = 0;
  std::int64_t responseTimestampMs = 0;
  LK_JSON_FIELDS(GetSyncTimeDTO, receiveTimestampMs, responseTimestampMs)
};

}  // namespace lk
