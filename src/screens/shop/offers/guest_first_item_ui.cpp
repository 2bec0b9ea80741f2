/*
 * Builds one award row from a prefab, fills it from a demand line and sends an icon flying from it
 * when asked. Create instantiates the template and hands over to Init, which either fills and
 * shows the row or destroys its node, so the caller gets a usable row or null.
 */
#include "screens/shop/offers/guest_first_item_ui.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "foundation/util/log.h"
#include "foundation/util/sorting_layer_enum.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestFirstItemUI);

void GuestFirstItemUI::Bind(Binder& bind) {
  bind("demandImg", demandImg);
  bind("demandCnt", demandCnt);
}

GuestFirstItemUI* GuestFirstItemUI::Create(Node& parent, const DemandData& data) {
  Node& node = Engine::Get().Templates().Instantiate(TEMPLATE, parent);
  auto* row = node.GetComponent<GuestFirstItemUI>();
  if (row == nullptr) {
    Log::Error("{0} has no row component", TEMPLATE);
    node.Destroy();
    return nullptr;
  }
  // Init has already destroyed the node when it returns false, so the row must not be touched
  // after that.
  return row->Init(&data) ? row : nullptr;
}

bool GuestFirstItemUI::Init(const DemandData* data) {
  if (data == nullptr || data->cnt <= 0) {
    Log::Warning("GuestFirstItemUI ： 出现错误数据");
    Remove();
    return false;
  }
  // Kept as a copy, so that Data and PlayFly do not depend on the caller's list staying alive.
  line = *data;
  demandCnt->SetText(fmt::format("{0}", line.cnt));
  if (TextureMgr::INSTANCE != nullptr) {
    demandImg->SetSprite(TextureMgr::INSTANCE->GetDemandItemSprite(&line));
  }
  // The row is switched on last, with its text and picture already set.
  GetNode().SetActive(true);
  return true;
}

void GuestFirstItemUI::Remove() { GetNode().Destroy(); }

void GuestFirstItemUI::PlayFly() const {
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayItemFlyFx(static_cast<int>(line.type), line.id, glm::vec2(GetNode().WorldPosition()), 1,
                                       SortingLayerEnum::UI_EFFECT);
  }
}

}  // namespace lk
