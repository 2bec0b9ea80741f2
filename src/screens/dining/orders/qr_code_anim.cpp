/*
 * Plays the scan as one sequence of scale, fade and move tweens. Play resets the parts to their
 * hidden start, builds the timeline and keeps its handle in seq, which Playing reads and OnDisable
 * kills. When the sequence completes, the caller's callback runs, and then the node hides itself.
 */
#include "screens/dining/orders/qr_code_anim.h"

#include "engine/anim/ease.h"
#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/media/audio_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(QRCodeAnim);

namespace {
constexpr float LINE_TOP = 25.0f;
void PlaySound(EffectSoundEnum sound) {
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(sound, 1.0f);
  }
}
}  // namespace

void QRCodeAnim::Bind(Binder& bind) {
  bind("qrCodeTransform", qrCodeTransform);
  bind("qrCodeKuangImg", qrCodeKuangImg);
  bind("qrCodeLineImg", qrCodeLineImg);
}

void QRCodeAnim::OnDisable() { seq.Kill(); }

void QRCodeAnim::Play(std::function<void()> complete) {
  // A second Play drops the run before it, so two sequences never move the same parts.
  seq.Kill();
  GetNode().SetActive(true);
  Node& code = *qrCodeTransform;
  Node& line = qrCodeLineImg->GetNode();
  Image& frame = *qrCodeKuangImg;
  code.SetLocalScale(0.0f);
  line.SetLocalPosition(glm::vec2(0.0f, LINE_TOP));
  qrCodeLineImg->SetColorAlpha(0.0f);
  frame.SetColorAlpha(0.0f);
  PlaySound(EffectSoundEnum::QRScan);

  qrCodeLineImg->GetNode().SetActive(true);
  frame.GetNode().SetActive(true);
  auto eased = [](std::unique_ptr<Tween> tween, Ease ease) {
    tween->ease = ease;
    return tween;
  };
  Sequence sequence(*this);
  // Start times are absolute seconds. The code grows until 0.26; line and frame fade in from 0.36
  // to 0.59 while the line travels from 25 to -25 until 0.86; both fade out from 0.87 to 1.10; the
  // code shrinks from 1.16 to 1.32, which is LENGTH. A change here must be carried over to LENGTH
  // by hand.
  sequence.Insert(0.0f, eased(Tweens::Make::Scale(code, glm::vec2(1.0f), 0.26f), Ease::OUT_QUAD));
  sequence.Insert(0.36f, Tweens::Make::FadeGraphic(*qrCodeLineImg, 1.0f, 0.23f));
  sequence.Insert(0.36f, Tweens::Make::FadeGraphic(frame, 1.0f, 0.23f));
  sequence.Insert(0.36f, Tweens::Make::Move(line, glm::vec2(0.0f, -LINE_TOP), 0.5f));
  sequence.Insert(0.87f, Tweens::Make::FadeGraphic(*qrCodeLineImg, 0.0f, 0.23f));
  sequence.Insert(0.87f, Tweens::Make::FadeGraphic(frame, 0.0f, 0.23f));
  sequence.Insert(1.16f, eased(Tweens::Make::Scale(code, glm::vec2(0.0f), 0.16f), Ease::IN_QUAD));
  seq = sequence.Play();
  // An empty callback is allowed: the node still hides and the settle sound still plays.
  seq.OnComplete([this, complete = std::move(complete)] {
    if (complete) {
      complete();
    }
    GetNode().SetActive(false);
    PlaySound(EffectSoundEnum::Settle);
  });
}

}  // namespace lk
