#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Armature;

// The pooled clip that plays over a table while it grows into its next level.
class TableUpgradeAnim : public Component {
  LK_COMPONENT(TableUpgradeAnim)
 public:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  // Plays "from-to" once on the room's layer at the depth of where it stands, then runs `complete`.
  void PlayAnim(const std::string& animName, int playTimes, const std::function<void()>& complete);

 private:
  Handle<Armature> armatureComponent;
};

}  // namespace lk
