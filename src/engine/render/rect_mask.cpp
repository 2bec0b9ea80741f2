/*
 * Registers RectMask as a component and maps the tag "mask" to it.
 */
#include "engine/render/rect_mask.h"

#include "engine/scene/component_registry.h"

namespace lk {

LK_REGISTER_COMPONENT(RectMask);
LK_REGISTER_TAG("mask", {"RectMask"});

}  // namespace lk
