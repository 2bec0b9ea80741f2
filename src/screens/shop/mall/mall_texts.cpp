/*
 * Turns an item into its displayed name, preferring the localized name of the kind for props.
 */
#include "screens/shop/mall/mall_texts.h"

#include "foundation/localization/localization_mgr.h"
#include "rules/records/config/item_config.h"
#include "rules/records/config/prop_config.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/services/item_svr.h"

namespace lk {

std::string MallTexts::ItemName(const ItemConfig& item) {
  if (item.type == ItemTypeEnum::PROP && PropConfigMgr::INSTANCE != nullptr) {
    if (const PropConfig* row = PropConfigMgr::INSTANCE->Get(item.id)) {
      return LocalizationMgr::INSTANCE.GetLocalizationText(PropNameKey(row->type));
    }
  }
  // Also reached by a prop with no table row; without an item service the name is empty.
  return ItemSvr::INSTANCE != nullptr ? ItemSvr::INSTANCE->GetItemName(&item) : std::string();
}

}  // namespace lk
