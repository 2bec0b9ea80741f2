/*
 * Shows a list of rewards in the cells that the window's template already holds. UpdateData fills
 * the cells in child order and hides the spare ones. The receive button just closes the window;
 * nothing is granted here.
 */
#include "screens/panels/profile/redeem_code_reward_window.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/num_util.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"

namespace lk {

LK_REGISTER_COMPONENT(RewardItem);
LK_REGISTER_COMPONENT(RedeemCodeRewardWindow);
LK_REGISTER_WINDOW(RedeemCodeRewardWindow, "Prefab/Window/User/RedeemCode/RedeemCodeRewardWindow");

void RewardItem::Bind(Binder& bind) {
  bind("itemImage", itemImage);
  bind("itemNumber", itemNumber);
}

void RedeemCodeRewardWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("receiveBtn", receiveBtn);
  bind("rewardsView", rewardsView);
}

void RedeemCodeRewardWindow::AddEvent() {
  receiveBtn->onClick.Add(this, [this] { Close(); });
}

void RedeemCodeRewardWindow::UpdateData(const std::vector<ItemConfig>& rewards) {
  std::size_t index = 0;
  for (const auto& child : rewardsView->Children()) {
    auto* cell = child->GetComponent<RewardItem>();
    // Children that aren't reward cells are passed over without advancing `index`, so they don't
    // use up a reward.
    if (cell == nullptr) {
      continue;
    }
    // With 5 cells and 3 rewards, cells 0 to 2 are filled and shown, and cells 3 and 4 are hidden,
    // whatever an earlier call left in them.
    if (index < rewards.size()) {
      const ItemConfig& reward = rewards[index];
      cell->itemNumber->SetText("X" + NumUtil::ConvertNumber(reward.number));
      if (TextureMgr::INSTANCE != nullptr) {
        cell->itemImage->SetSprite(TextureMgr::INSTANCE->GetItemSprite(&reward));
      }
      child->SetActive(true);
    } else {
      child->SetActive(false);
    }
    ++index;
  }
}

}  // namespace lk
