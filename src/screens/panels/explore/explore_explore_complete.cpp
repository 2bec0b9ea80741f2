/*
 * Dresses the finished-expedition bar for its record and wires the open button. Start sets the
 * light turning, while UpdateData may run repeatedly and swaps between the special box and the
 * remembered normal one.
 */
#include "screens/panels/explore/explore_explore_complete.h"

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/media/audio_mgr.h"
#include "rules/services/explore_records.h"

namespace lk {

LK_REGISTER_COMPONENT(ExploreExploreComplete);

void ExploreExploreComplete::Bind(Binder& bind) {
  bind("boxImg", boxImg);
  bind("openBtn", openBtn);
  bind("bgLight", bgLight);
  bind.Field("special-box", specialBox);
}

void ExploreExploreComplete::Start() {
  // A full turn ends at the angle it began with, so the endless linear loop shows no jump.
  Tweens::Rotate(*bgLight, bgLight->LocalRotation() + 360.0f, kLightTurnSeconds).SetEase(Ease::LINEAR).SetLoops(-1);
}

void ExploreExploreComplete::UpdateData(const ExploreAreaData& record) {
  Node& box = boxImg->GetNode();
  // Taken once only, before the first swap; a later reading could pick up the special box's sprite
  // and size.
  if (!normalBox) {
    normalBox = NormalBox{boxImg->SpriteName(), box.Size(), box.LocalScale()};
  }
  // The bar stays with the window, so a normal expedition after a special one gets its own box back.
  if (record.type == ExploreAreaTypeEnum::SPECIAL) {
    boxImg->SetSprite(specialBox);
    boxImg->SetNativeSize();
    box.SetLocalScale(kSpecialBoxScale);
  } else {
    boxImg->SetSprite(normalBox->sprite);
    box.SetSize(normalBox->size);
    box.SetLocalScale(normalBox->scale);
  }
}

void ExploreExploreComplete::AddOpenBtnClickListener(std::function<void()> callback) {
  // Clearing first keeps repeated calls from stacking callbacks, so one click opens the box once.
  openBtn->onClick.Clear();
  openBtn->onClick.Add(this, [callback = std::move(callback)] {
    if (AudioMgr::INSTANCE != nullptr) {
      AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::ExploreOpenBox, 1.0f);
    }
    if (callback) {
      callback();
    }
  });
}

}  // namespace lk
