#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Image;
class Node;

// The short scan a pay bubble plays when tapped: the code grows in, a line sweeps over it inside its frame,
// and the code shrinks away; 1.32 s in all.
class QRCodeAnim : public Component {
  LK_COMPONENT(QRCodeAnim)
 public:
  static constexpr float LENGTH = 1.32f;

  void Bind(Binder& bind) override;
  void OnDisable() override;
  void Play(std::function<void()> complete);
  bool Playing() const { return seq.Active(); }

 private:
  Handle<Node> qrCodeTransform;
  Handle<Image> qrCodeKuangImg;
  Handle<Image> qrCodeLineImg;
  TweenHandle seq;
};

}  // namespace lk
