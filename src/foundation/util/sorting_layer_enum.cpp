/*
 * Maps each drawing layer to its name.
 */
#include "foundation/util/sorting_layer_enum.h"

#include "foundation/util/log.h"

namespace lk {

std::string SortingLayerEnumUtil::GetName(SortingLayerEnum layer) {
  switch (layer) {
    case SortingLayerEnum::UI: return "UI";
    case SortingLayerEnum::WINDOW: return "Window";
    case SortingLayerEnum::UI_EFFECT: return "UIEffect";
  }
  // Reached only by a number cast to the enum that matches none of its members.
  Log::Error("unknown layer:{0}", static_cast<int>(layer));
  return "";
}

}  // namespace lk
