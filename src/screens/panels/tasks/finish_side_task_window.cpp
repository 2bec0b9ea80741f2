/*
 * Presents one claimed reward and, on confirm, plays its flight and closes. UpdateView has to be
 * called with the goal's icon, title and reward; it keeps a copy of the reward for the click that
 * comes later. The light's tween is held in a handle shared by UpdateView, which starts it, and
 * OnConfirm, which stops it.
 */
#include "screens/panels/tasks/finish_side_task_window.h"

#include <glm/vec2.hpp>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/sorting_layer_enum.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "screens/panels/tasks/task_row_parts.h"

namespace lk {

LK_REGISTER_COMPONENT(FinishSideTaskWindow);
LK_REGISTER_WINDOW(FinishSideTaskWindow, "Prefab/Window/Task/FinishSideTaskWindow");

void FinishSideTaskWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("titleText", titleText);
  bind("medalIcon", medalIcon);
  bind("confirmBtn", confirmBtn);
  bind("lightImg", lightImg);
  bind("rewardIcon", rewardIcon);
  bind("rewardNumText", rewardNumText);
}

void FinishSideTaskWindow::AddEvent() { confirmBtn->onClick.Add(this, &FinishSideTaskWindow::OnConfirm); }

void FinishSideTaskWindow::UpdateView(const std::string& spriteIcon, const std::string& title,
                                      const ItemConfig& itemConfig, int startDiamondNum) {
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::NewLevel, 1.0f);
  }
  // An empty icon name leaves the medal with the sprite it already has.
  if (!spriteIcon.empty()) {
    medalIcon->SetSprite(spriteIcon);
  }
  titleText->SetText(title);
  diamondNum = startDiamondNum;
  item = itemConfig;
  TaskRowParts::ShowRewardIcon(*rewardIcon, itemConfig);
  rewardNumText->SetText("×" + std::to_string(itemConfig.number));
  // A second fill would otherwise start another endless turn on the same light while the handle to
  // the first is overwritten.
  rotateTween.Kill();
  // Linear easing keeps the speed even at 45 degrees a second, with no slowing where one loop
  // meets the next.
  rotateTween = Tweens::Rotate(*lightImg, -180.0f, kLightTurnSeconds).SetEase(Ease::LINEAR).SetLoops(-1);
}

void FinishSideTaskWindow::OnConfirm() {
  if (!Interactable()) {
    return;
  }
  // The item is empty until UpdateView has run; a confirm before that just closes the window.
  if (item) {
    if (item->type == ItemTypeEnum::DIAMOND) {
      TaskRowParts::FlyDiamonds(item->number, glm::vec2(confirmBtn->GetNode().WorldPosition()), nullptr);
    } else {
      TaskRowParts::FlyItem(*item, glm::vec2(0.0f));
    }
  }
  rotateTween.Kill();
  Close();
}

}  // namespace lk
