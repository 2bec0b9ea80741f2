#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "rules/services/trade_order_records.h"
#include "screens/shop/mall/mall_page.h"

namespace lk {

class LayoutGroup;
class MallItem;
class Node;

// The prop page: props and ingredients for coins or diamonds, from the prop page's table. Props stand in the
// group of their kind, ingredients in their own; every group lists its goods in the products' order.
class PropPage : public MallPage {
  LK_COMPONENT(PropPage)
 public:
  static constexpr int PROP_MALL_FONT_SIZE = 24;
  static constexpr float LAYOUT_DELAY = 0.1f;
  static constexpr const char* TABLE_PATH = "config/mall_prop_page";

  void Bind(Binder& bind) override;
  void Init() override;
  void PanelInit();
  void PanelClear();
  void Hide();
  void AddMallItem(const ProductConfig& product, bool refresh);
  void RemoveMallItem(const ProductConfig& product);
  void PropLayoutRefresh();

  const std::vector<ProductConfig>& Products() const { return productConfigList; }

 private:
  static std::vector<ProductConfig> LoadProducts();
  Node* LayoutFor(const ProductConfig& product) const;
  static void ShowHolderOf(Node& layout);

  bool needClassify = true;
  std::vector<Handle<Node>> propItemParentList;
  Handle<Node> materialLayout;
  Handle<LayoutGroup> propLayout;
  Handle<Node> notClassifyLayout;
  std::vector<ProductConfig> productConfigList;
};

}  // namespace lk
