/*
 * Runs the dish reveal as a chain of delayed calls that Play schedules all at once, each timed
 * from the end of the box's "in" clip. Play first hides or shrinks the parts that appear later, so
 * the handles from Bind must be filled before it is called. The calls belong to the window and are
 * dropped together on a replay or on destruction. The endless light turn is held in lightTurn and
 * has to be killed by itself.
 */
#include "screens/board/open_box_window.h"

#include "engine/anim/armature.h"
#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/dish_config.h"
#include "screens/board/board_sprites.h"

namespace lk {

LK_REGISTER_COMPONENT(OpenBoxWindow);
LK_REGISTER_WINDOW(OpenBoxWindow, "Prefab/Window/OpenBoxWindow/OpenBoxWindow");

namespace {

// Start times in seconds after the "in" clip ends, not after Play. With a 1 s clip the rise starts
// at 1.26667 s.
constexpr float RISE_AT = 0.26667f;
constexpr float NAME_AT = 0.45f;
constexpr float SETTLE_AT = 0.56667f;
constexpr float LIGHT_AT = 0.71667f;
constexpr float RISE_UP = 90.0f;
constexpr float SETTLE_DOWN = 30.0f;

}  // namespace

void OpenBoxWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("boxAnim", boxAnim);
  bind("starAnim", starAnim);
  bind("lightImg", lightImg);
  bind("rotateLightImg", rotateLightImg);
  bind("dishImg", dishImg);
  bind("dishParent", dishParent);
  bind("dishName", dishName);
  bind("confirmBtn", confirmBtn);
}

void OpenBoxWindow::AddEvent() {
  confirmBtn->onClick.Add(this, [this] { Remove(); });
}

void OpenBoxWindow::OnDestroy() {
  // The turn loops without end on another node, so killing the window's own tweens is not relied
  // on to stop it.
  lightTurn.Kill();
  Tweens::Kill(*this);
  WindowBase::OnDestroy();
}

void OpenBoxWindow::Play(const DishConfig& dishConfig) {
  // Drops calls still waiting from an earlier Play, so two sequences never interleave.
  Tweens::Kill(*this);
  dishImg->SetSprite(BoardSprites::Dish(dishConfig, dishConfig.GetMaxLevel()));
  dishName->SetKeyWithParam(dishConfig.name);
  dishName->GetNode().SetActive(false);
  confirmBtn->GetNode().SetActive(false);
  rotateLightImg->SetActive(false);
  lightImg->GetNode().SetActive(false);
  starAnim->SetActive(false);
  lightImg->GetNode().SetLocalScale(0.0f);
  dishImg->GetNode().SetLocalScale(0.0f);
  boxAnim->Play("in", 1, Armature::kDefaultFade);
  animInTime = boxAnim->ClipLength("in");
  animOpenTime = boxAnim->ClipLength("open");
  const float in = animInTime;
  Tweens::DelayedCall(*this, in, [this] { boxAnim->Play("open", 1, Armature::kDefaultFade); });
  Tweens::DelayedCall(*this, in + RISE_AT, [this] {
    // The position is read when the call fires, not when it is scheduled. The rise ends at 0.26667
    // + 0.3 = 0.56667, which is SETTLE_AT, so the settle starts from the raised place and the net
    // lift is 90 - 30 = 60.
    const glm::vec2 at(dishParent->LocalPosition());
    Tweens::Move(*dishParent, at + glm::vec2(0.0f, RISE_UP), 0.3f).SetEase(Ease::OUT_CUBIC);
    Tweens::Scale(dishImg->GetNode(), 1.2f, 0.3f).SetEase(Ease::OUT_CUBIC);
  });
  Tweens::DelayedCall(*this, in + NAME_AT, [this] { dishName->GetNode().SetActive(true); });
  Tweens::DelayedCall(*this, in + SETTLE_AT, [this] {
    const glm::vec2 at(dishParent->LocalPosition());
    Tweens::Move(*dishParent, at - glm::vec2(0.0f, SETTLE_DOWN), 0.15f).SetEase(Ease::IN_CUBIC);
    Tweens::Scale(dishImg->GetNode(), 1.0f, 0.15f).SetEase(Ease::IN_CUBIC);
    // The button appears only now, so the player cannot confirm before the dish has risen.
    confirmBtn->GetNode().SetActive(true);
  });
  Tweens::DelayedCall(*this, in + LIGHT_AT, [this] {
    rotateLightImg->SetActive(true);
    lightImg->GetNode().SetActive(true);
    starAnim->SetActive(true);
    Tweens::PunchScale(*starAnim, glm::vec2(0.3f), 0.5f, 4);
    Tweens::Scale(lightImg->GetNode(), 1.0f, 0.15f);
    lightTurn.Kill();
    lightTurn = Tweens::Rotate(*rotateLightImg, -180.0f, LIGHT_TURN_SECONDS).SetEase(Ease::LINEAR).SetLoops(-1, false);
  });
  Tweens::DelayedCall(*this, in + animOpenTime, [this] {
    // The clip is optional; a box without it gets no further Play call after "open".
    if (boxAnim->HasClip("opend")) {
      boxAnim->Play("opend", -1, Armature::kDefaultFade);
    }
  });
}

}  // namespace lk
