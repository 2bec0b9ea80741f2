/*
 * Ties one map area to its configuration and highlight: UpdateData looks the area up by id, and
 * OnClick lights it and passes it to the window.
 */
#include "screens/panels/explore/explore_area_item.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "rules/services/explore_area_config_mgr.h"
#include "screens/panels/explore/explore_window.h"

namespace lk {

LK_REGISTER_COMPONENT(ExploreAreaItem);

void ExploreAreaItem::Bind(Binder& bind) {
  bind.Field("area-id", id);
  bind("img", img);
}

void ExploreAreaItem::UpdateData(ExploreWindow* window, bool exploring) {
  parent = window;
  isExploring = exploring;
  areaData =
      ExploreAreaConfigMgr::INSTANCE != nullptr ? ExploreAreaConfigMgr::INSTANCE->GetExploreDataById(id) : nullptr;
  if (areaData == nullptr) {
    Log::Error("areaData is null");
    // An area without configuration is switched off, and OnClick then ignores its presses.
    SetEnabled(false);
    return;
  }
  // This only ever lights the highlight; ResetSelectState is what puts it out.
  if (isExploring) {
    img->SetActive(true);
  }
}

void ExploreAreaItem::OnClick() {
  if (!Enabled() || areaData == nullptr) {
    return;
  }
  img->SetActive(true);
  if (parent != nullptr) {
    parent->OnAreaItemClick(*this, *areaData);
  }
}

void ExploreAreaItem::ResetSelectState() { img->SetActive(false); }

// The handle is tested first, so an unbound item reads as not highlighted.
bool ExploreAreaItem::Highlighted() const { return img && img->ActiveSelf(); }

}  // namespace lk
