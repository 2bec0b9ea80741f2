#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

struct AnalysisEvent;

// Lives with the home scene. A rewarded advertisement asked for in this scene grants only while it lasts, so a
// result that comes back after a logout or a restart of the scene gives nothing.
class RewardAdScene : public Component, public SingleInstance<RewardAdScene> {
  LK_COMPONENT(RewardAdScene)
};

// The advertisement path that every reward offer shares. A press sends the click events and asks the SDK for the
// placement's rewarded advertisement. The first PLAY_SUCCESS of that request runs `grant`, which owns copies of
// everything it gives, so it still pays when the offer's window or row has gone in the meantime; then, only
// while `view` still exists, `onGranted` updates what the player sees. A repeated success grants nothing more,
// and neither does any success once `settled` is set: an offer shares that flag between its requests and its
// diamond path, so it pays out once in all. Every result, success or not, is reported to analytics.
class RewardAd {
 public:
  using Action = std::function<void()>;

  static void Play(const std::string& adId, const AnalysisEvent& event, Action grant, const Handle<Component>& view,
                   Action onGranted, std::shared_ptr<bool> settled = nullptr);
  // Whether a rewarded advertisement is ready for the placement, so that its button may show.
  static bool Ready(const std::string& adId);
};

}  // namespace lk
