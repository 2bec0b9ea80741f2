/*
 * Sets a node's rotation to zero and turns it endlessly at an even 45 degrees per second; the
 * caller keeps the returned handle to stop it.
 */
#include "screens/shop/offers/offer_light.h"

#include "engine/anim/tweens.h"
#include "engine/scene/node.h"

namespace lk {
namespace {

constexpr float LIGHT_TURN_DEGREES = -180.0f;
constexpr float LIGHT_TURN_SECONDS = 4.0f;

}  // namespace

TweenHandle StartOfferLight(Node& light) {
  light.SetLocalRotation(0.0f);
  TweenHandle tween = Tweens::Rotate(light, LIGHT_TURN_DEGREES, LIGHT_TURN_SECONDS).SetEase(Ease::LINEAR);
  tween.SetLoops(-1, false);
  return tween;
}

}  // namespace lk
