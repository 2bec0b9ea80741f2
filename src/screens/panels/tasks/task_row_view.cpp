/*
 * Binds the widgets of a task row and fills them from plain values, without knowing which kind of
 * task they come from. Show dereferences the handles directly, so Bind has to come first.
 */
#include "screens/panels/tasks/task_row_view.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/ui/localization_text.h"
#include "screens/panels/tasks/task_row_parts.h"

namespace lk {

void TaskRowView::Bind(Binder& bind) {
  bind("icon", icon);
  bind("titleText", titleText);
  bind("progressBarBgImg", progressBarBgImg);
  bind("progressBarFillImg", progressBarFillImg);
  bind("progressText", progressText);
  bind("actionBtn", actionBtn);
  bind("actionBtnBg", actionBtnBg);
  bind("actionBtnText", actionBtnText);
  bind("rewardGotText", rewardGotText);
  bind("rewardIcon", rewardIcon);
  bind("rewardNumText", rewardNumText);
  bind("mask", mask);
  bind.Field("red-btn", redBtnSprite);
  bind.Field("orange-btn", orangeBtnSprite);
}

void TaskRowView::Show(float ratio, std::int64_t current, std::int64_t total, const ItemConfig& reward, bool received,
                       bool claimable, std::string_view goKey) {
  TaskRowParts::SetProgress(*progressBarFillImg, *progressBarBgImg, ratio);
  // The count is not limited as the bar is: 12 of 10 reads "12/10" beside a full bar.
  progressText->SetText(std::to_string(current) + "/" + std::to_string(total));
  rewardNumText->SetText(std::to_string(reward.number));
  TaskRowParts::ShowRewardIcon(*rewardIcon, reward);
  // These three are set on each call, so a row can be shown again with another state.
  actionBtn->GetNode().SetActive(!received);
  mask->SetActive(received);
  rewardGotText->SetActive(received);
  // The button is hidden now, so its sprite and label need no update. Received therefore wins over
  // claimable.
  if (received) {
    return;
  }
  actionBtnBg->SetSprite(claimable ? orangeBtnSprite : redBtnSprite);
  actionBtnText->SetKeyWithParam(claimable ? std::string("common_get") : std::string(goKey));
}

}  // namespace lk
