/*
 * Fetches the product list through a port that the host sets and keeps the last answer for the
 * filters below. The answer may come later, so the callbacks are built to outlive the service. The
 * filters return copies, which stay valid when a later refresh replaces the list.
 */
#include "rules/services/mall_svr.h"

#include "foundation/json/json_util.h"
#include "rules/ports.h"
#include "rules/records/config/item_config.h"

namespace lk {

MallSvr::~MallSvr() { *alive = false; }

void MallSvr::RefreshProductList(const std::function<void(const GetAllProductDTO*)>& getProductSuccess,
                                 const std::function<void(int code, const std::string& message)>& getProductFailed) {
  // With no port set, the failure callback gets code -1 at once and the stored list is kept.
  if (!RulesPorts::getProductList) {
    if (getProductFailed) {
      getProductFailed(-1, "no game server");
    }
    return;
  }
  // The service holds the owning pointer, so the token expires with it; the success callback
  // checks it before touching any member.
  std::weak_ptr<bool> token = alive;
  RulesPorts::getProductList(
      [this, token, getProductSuccess](const GetAllProductDTO* answer) {
        if (token.expired()) {
          return;
        }
        // A null answer leaves the previous list in place but is still passed on to the caller.
        if (answer != nullptr) {
          productDto = *answer;
        }
        if (getProductSuccess) {
          getProductSuccess(answer);
        }
      },
      [getProductFailed](int code, const std::string& message) {
        if (getProductFailed) {
          getProductFailed(code, message);
        }
      });
}

std::vector<ProductDTO> MallSvr::GetAimTypeProductList(ProductCategoryEnum category) const {
  std::vector<ProductDTO> list;
  if (productDto) {
    for (const ProductDTO& product : productDto->productList) {
      if (product.category == category) {
        list.push_back(product);
      }
    }
  }
  return list;
}

std::vector<ProductDTO> MallSvr::GetAimTypeProductList(ProductCategoryEnum category, ProductTypeEnum type) const {
  std::vector<ProductDTO> list;
  if (productDto) {
    for (const ProductDTO& product : productDto->productList) {
      if (product.category == category && product.type == type) {
        list.push_back(product);
      }
    }
  }
  return list;
}

std::optional<ProductDTO> MallSvr::GetAimTypeProduct(ProductCategoryEnum category, ProductTypeEnum type, int id) const {
  for (const ProductDTO& product : GetAimTypeProductList(category, type)) {
    // The item id sits inside the product's JSON text, so each candidate is parsed; one that does
    // not parse is passed over, and the first match wins.
    const std::optional<ItemConfig> item = JsonUtil::ToObject<ItemConfig>(product.itemConfig);
    if (item && item->id == id) {
      return product;
    }
  }
  return std::nullopt;
}

}  // namespace lk
