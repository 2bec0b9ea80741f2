#pragma once

#include "engine/anim/tween.h"

namespace lk {

class Node;

// The rays behind an offer's reward: half a turn backwards every four seconds, for as long as the window lives.
TweenHandle StartOfferLight(Node& light);

}  // namespace lk
