/*
 * Shows or hides a mall page by switching the active state of its node.
 */
#include "screens/shop/mall/mall_page.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(MembersPage);

void MallPage::Open() { GetNode().SetActive(true); }

void MallPage::Close() { GetNode().SetActive(false); }

}  // namespace lk
