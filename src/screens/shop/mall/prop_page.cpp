/*
 * Builds the prop page from a JSON table and places its goods in groups. Init loads the rows,
 * drops those that cannot be shown and leaves the rest to PanelInit, which clears the old cards,
 * sorts the products and adds their cards through AddMallItem. LayoutFor chooses the node a card
 * goes under, and a group's holder is shown while the group has children. Cards come from
 * ObjectMgr and leave through their own Remove, so clearing treats them differently from other
 * nodes.
 */
#include "screens/shop/mall/prop_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout_group.h"
#include "foundation/json/json_util.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/log.h"
#include "presentation/media/object_mgr.h"
#include "rules/records/config/config_table_load.h"
#include "rules/records/config/prop_config.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/services/material_config_mgr.h"
#include "screens/shop/mall/mall_item.h"

namespace lk {

LK_REGISTER_COMPONENT(PropPage);

namespace {

// Whether a product of the prop page can be shown: a prop or an ingredient with a row in its table.
bool Sellable(const ProductConfig& product) {
  // LayoutFor dereferences itemConfig without a check, so a product lacking one must be dropped
  // here.
  if (!product.itemConfig) {
    return false;
  }
  const ItemConfig& item = *product.itemConfig;
  if (item.type == ItemTypeEnum::PROP) {
    return PropConfigMgr::INSTANCE != nullptr && PropConfigMgr::INSTANCE->Get(item.id) != nullptr;
  }
  if (item.type == ItemTypeEnum::MATERIAL) {
    return MaterialConfigMgr::INSTANCE != nullptr && MaterialConfigMgr::INSTANCE->Get(item.id) != nullptr;
  }
  return false;
}

}  // namespace

void PropPage::Bind(Binder& bind) {
  bind.Series("propGroup", propItemParentList);
  bind("materialLayout", materialLayout);
  bind("content", propLayout);
  bind("notClassifyLayout", notClassifyLayout);
}

// Empties the list before filling it, so a second call does not double the products.
void PropPage::Init() {
  productConfigList.clear();
  for (ProductConfig& product : LoadProducts()) {
    if (!Sellable(product)) {
      Log::Warning("mall prop page product {0} is not a prop or an ingredient with a table row; not shown", product.id);
      continue;
    }
    productConfigList.push_back(std::move(product));
  }
  PanelInit();
}

std::vector<ProductConfig> PropPage::LoadProducts() {
  // The table as a list of rows: the stored copy when it is one, else the built-in one.
  const std::string key(TABLE_PATH);
  std::optional<json_detail::Json> table;
  // A missing, unparsable or non-array stored copy falls through to the built-in table. A stored
  // empty array still counts as a table, so it yields no products and PanelInit hides the page.
  for (const std::optional<std::string>& text : {LocalStorageUtil::LoadStr(key), ConfigUtil::LoadResourceText(key)}) {
    if (!text) {
      continue;
    }
    try {
      json_detail::Json json = json_detail::Parse(*text);
      if (json.is_array()) {
        table = std::move(json);
        break;
      }
    } catch (const std::exception& error) {
      Log::Warning("mall prop page table {0} cannot be read: {1}", key, error.what());
    }
  }
  std::vector<ProductConfig> products;
  if (!table) {
    Log::Error("mall prop page has no readable table {0}", key);
    return products;
  }
  // One row that does not fit a product leaves out that product only.
  for (std::size_t index = 0; index < table->size(); ++index) {
    // Made anew for each row, so values from a row that failed halfway cannot leak into the next.
    ProductConfig product;
    try {
      json_detail::Read((*table)[index], product);
    } catch (const std::exception& error) {
      Log::Error("mall prop page row {0} cannot be read, its product is not shown: {1}", index, error.what());
      continue;
    }
    products.push_back(std::move(product));
  }
  return products;
}

void PropPage::PanelInit() {
  PanelClear();
  if (productConfigList.empty()) {
    Hide();
    return;
  }
  // Sorting comes before any card is made, since cards are added in list order; being stable, it
  // keeps products that compare equal in table order.
  std::stable_sort(productConfigList.begin(), productConfigList.end(),
                   [](const ProductConfig& a, const ProductConfig& b) { return a.CompareTo(&b) < 0; });
  for (const ProductConfig& product : productConfigList) {
    // Passing false skips a rebuild per card; the one call after the loop covers them all.
    AddMallItem(product, false);
  }
  PropLayoutRefresh();
  notClassifyLayout->Parent()->SetActive(notClassifyLayout->ChildCount() > 0);
}

// Picks the node for a product's card; itemConfig must be set. Ingredients have one group, and
// props go by the sort index of their kind. With 4 groups, indexes 0 to 3 choose a group, while 4,
// or -1 for a prop without a row, falls back to the prop layout's own node.
Node* PropPage::LayoutFor(const ProductConfig& product) const {
  const ItemConfig& item = *product.itemConfig;
  if (item.type == ItemTypeEnum::MATERIAL) {
    return materialLayout.Get();
  }
  if (!needClassify) {
    return notClassifyLayout.Get();
  }
  const PropConfig* row = PropConfigMgr::INSTANCE != nullptr ? PropConfigMgr::INSTANCE->Get(item.id) : nullptr;
  const int index = row != nullptr ? PropConfigMgr::GetSortIndex(row->type) : -1;
  if (index < 0 || index >= static_cast<int>(propItemParentList.size())) {
    return &propLayout->GetNode();
  }
  return propItemParentList[static_cast<std::size_t>(index)].Get();
}

// The holder follows the child count, so this has to run after a card is added or removed.
void PropPage::ShowHolderOf(Node& layout) {
  if (Node* holder = layout.Parent()) {
    holder->SetActive(layout.ChildCount() > 0);
  }
}

void PropPage::AddMallItem(const ProductConfig& product, bool refresh) {
  if (!product.itemConfig) {
    return;
  }
  Node* layout = LayoutFor(product);
  if (layout == nullptr || ObjectMgr::INSTANCE == nullptr) {
    return;
  }
  auto* row = ObjectMgr::INSTANCE->Get<MallItem>(layout);
  if (row == nullptr) {
    return;
  }
  row->Init(&product);
  row->SetNameTextSize(PROP_MALL_FONT_SIZE);
  row->SetShineImageState(false);
  // When the card went straight into the prop layout, that layout's parent is left as it is.
  if (layout != &propLayout->GetNode()) {
    ShowHolderOf(*layout);
  }
  if (refresh) {
    PropLayoutRefresh();
  }
}

void PropPage::RemoveMallItem(const ProductConfig& product) {
  std::vector<Node*> layouts{materialLayout.Get(), notClassifyLayout.Get()};
  for (const Handle<Node>& group : propItemParentList) {
    layouts.push_back(group.Get());
  }
  for (Node* layout : layouts) {
    if (layout == nullptr) {
      continue;
    }
    for (const auto& child : layout->Children()) {
      auto* row = child->GetComponent<MallItem>();
      if (row != nullptr && row->HasConfig() && row->Config().id == product.id) {
        row->Remove();
        ShowHolderOf(*layout);
        PropLayoutRefresh();
        // Returning at once matters: Remove can change the child list this loop is walking.
        return;
      }
    }
  }
}

void PropPage::PanelClear() {
  std::vector<Node*> layouts;
  for (const Handle<Node>& group : propItemParentList) {
    layouts.push_back(group.Get());
  }
  layouts.push_back(materialLayout.Get());
  layouts.push_back(notClassifyLayout.Get());
  for (Node* layout : layouts) {
    if (layout == nullptr) {
      continue;
    }
    // The children are copied first because Remove and Destroy can change the list being walked.
    std::vector<Node*> children;
    for (const auto& child : layout->Children()) {
      children.push_back(child.get());
    }
    for (Node* child : children) {
      if (auto* row = child->GetComponent<MallItem>()) {
        row->Remove();
      } else {
        child->Destroy();
      }
    }
    if (Node* holder = layout->Parent()) {
      // Holders start hidden; AddMallItem shows a group's holder again with its first card.
      holder->SetActive(false);
    }
  }
}

void PropPage::Hide() {
  PanelClear();
  Close();
}

void PropPage::PropLayoutRefresh() {
  if (LayoutGroup* layout = propLayout.Get()) {
    layout->RebuildAfter(LAYOUT_DELAY);
  }
}

}  // namespace lk
