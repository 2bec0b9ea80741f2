/*
 * Holds the product list in memory and offers it filtered by category, type or item id.
 * RefreshProductList or SetAllProductDto fills it; until then the filters find nothing.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/trade_order_records.h"

namespace lk {

// The product list the game server last sent, for the mall. It lives only as long as the process.
class MallSvr : public AbstractSvr, public SingleInstance<MallSvr> {
 public:
  using SingleInstance<MallSvr>::INSTANCE;

  MallSvr() : AbstractSvr(SvrKind::MALL) {}
  ~MallSvr() override;

  // Empty until the first list arrives, which differs from a received list without products.
  std::optional<GetAllProductDTO> productDto;
  void SetAllProductDto(const GetAllProductDTO& allProductDto) { productDto = allProductDto; }
  void RefreshProductList(const std::function<void(const GetAllProductDTO*)>& getProductSuccess,
                          const std::function<void(int code, const std::string& message)>& getProductFailed);

  std::vector<ProductDTO> GetAimTypeProductList(ProductCategoryEnum category) const;
  std::vector<ProductDTO> GetAimTypeProductList(ProductCategoryEnum category, ProductTypeEnum type) const;
  std::optional<ProductDTO> GetAimTypeProduct(ProductCategoryEnum category, ProductTypeEnum type, int id) const;

 private:
  // Lifetime token: requests under way keep only a weak pointer to it, so it must not be shared
  // with anything that outlives the service.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace lk
