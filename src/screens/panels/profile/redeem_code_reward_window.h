#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class Image;
class LocalizationText;

// One reward of a redeemed code in the reward window: its picture and its count.
class RewardItem : public Component {
  LK_COMPONENT(RewardItem)
 public:
  void Bind(Binder& bind) override;

  Handle<Image> itemImage;
  Handle<LocalizationText> itemNumber;
};

// Shows what a redeemed code granted, one cell to a reward in the order of the template's cells; rewards beyond
// the cells were granted all the same. Its button only closes it.
class RedeemCodeRewardWindow : public WindowBase {
  LK_COMPONENT(RedeemCodeRewardWindow)
 public:
  void UpdateData(const std::vector<ItemConfig>& rewards);

  void Bind(Binder& bind) override;
  void AddEvent() override;

 private:
  Handle<Button> receiveBtn;
  Handle<Node> rewardsView;
};

}  // namespace lk
